#pragma once
// The ads facade with its mediation and the three ad controllers, kept for the whole run
// so an ad that shows or waits is never lost to a scene change.
namespace ub {

class AdsController;
class AdsSdk;
class Engine;

// Without a network every request is refused or answered false, as with no ads at all.
AdsController& CreateAdsObjects(Engine& engine, AdsSdk* sdk);

}  // namespace ub
