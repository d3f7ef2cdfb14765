#pragma once
// The social network as the game sees it: start-up, the app-activation event and the
// share-link dialog. Fire and forget: no result reaches the game.
#include <functional>
#include <string>

namespace ub {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  // `initialized` is told later, on the main thread; `hidden` when the SDK covers the game.
  virtual void Init(std::function<void()> initialized, std::function<void(bool shown)> hidden) = 0;
  virtual void ActivateApp() = 0;
  virtual void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                         const std::string& pictureUrl) = 0;
};

}  // namespace ub
