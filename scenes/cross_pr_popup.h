#pragma once
// The promotion popup with its data loader, made once and kept for the whole run: a fog,
// a panel that slides up with the paged list of the maker's other apps, arrows to page,
// a play button and a close button.
namespace ub {

class BackendClient;
class CrossPrController;
class Engine;

CrossPrController& CreateCrossPrObjects(Engine& engine, BackendClient* backend);

}  // namespace ub
