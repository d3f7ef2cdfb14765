#pragma once
// One page of the promotion list: an app's banner, icon, title and description, in the
// colours the document gives it.
#include "crosspromo/cross_pr_master_data.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class CrossPrCell : public Component {
 public:
  Ref<Image> banner, icon, iconBg, bg;
  Ref<Text> title, infoText;

  const CrossPrAppData& appData() const { return data; }
  // Texts fall back to black and backgrounds to white where a colour does not read.
  void SetupData(const CrossPrAppData& appData);
  void SetupSprite(SpriteRef bannerSprite, SpriteRef iconSprite);

 private:
  CrossPrAppData data;
};

}  // namespace ub
