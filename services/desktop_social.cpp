/*
 * Answers the social calls locally: Init completes through the main queue, and a share ends in a
 * toast that tells whether the clipboard took the link.
 */
#include "services/desktop_social.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/toast.h"

namespace ub {

void DesktopSocial::Init(std::function<void()> initialized, std::function<void(bool)>) {
  initialised_ = true;
  if (initialized) engine_.mainQueue().Post(std::move(initialized));
}

void DesktopSocial::ActivateApp() { Log::Info("DesktopSocial: app activated"); }

void DesktopSocial::ShareLink(const std::string& contentUrl, const std::string&, const std::string&,
                              const std::string&) {
  // An empty link skips the clipboard call, so its content stays, and counts as not copied.
  const bool copied = !contentUrl.empty() && engine_.device().SetClipboardText(contentUrl);
  if (!copied) Log::Error("DesktopSocial: the link to share could not be put on the clipboard");
  ShowToast(engine_, copied ? kCopiedText : kNotCopiedText);
}

}  // namespace ub
