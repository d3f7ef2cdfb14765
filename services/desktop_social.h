#pragma once
// The social network on the desktop: there is no share dialog, so a share copies the
// link to the clipboard and says so with a toast.
#include "platform/social_sdk.h"

namespace ub {

class Engine;

class DesktopSocial : public SocialSdk {
 public:
  static constexpr const char* kCopiedText = "Link copied to the clipboard";
  static constexpr const char* kNotCopiedText = "The link could not be copied";

  explicit DesktopSocial(Engine& engine) : engine_(engine) {}

  bool IsInitialized() const override { return initialised_; }
  void Init(std::function<void()> initialized, std::function<void(bool)> hidden) override;
  void ActivateApp() override;
  void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                 const std::string& pictureUrl) override;

 private:
  Engine& engine_;
  bool initialised_ = false;
};

}  // namespace ub
