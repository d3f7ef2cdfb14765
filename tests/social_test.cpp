// The social actions open only checked web addresses through the engine, and share on the
// desktop copies the link with a toast; the ad network's configuration reads or is refused.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/toast.h"
#include "online/social_manager.h"
#include "online/store_address.h"
#include "scenes/social_objects.h"
#include "services/ad_network_config.h"
#include "services/desktop_social.h"
#include "services/local_game_service.h"
#include "tests/recording_analytics.h"
#include "tests/world.h"
#include "analytics/analytics_utils.h"
#include "engine/ui/text.h"
#include "engine/ui/toast.h"

namespace ub {
namespace {

TEST(StoreAddressTest, OnlyPackageNamesMakeAStorePage) {
  const std::string base = "https://play.google.com/store/apps/details?id=";
  // An accepted id has two or more parts joined by dots, each starting with a letter or underscore
  // and made of ASCII letters, digits and underscores. No character that passes needs escaping, so
  // the id is appended as it is.
  struct Case {
    const char* id;
    bool ok;
  } cases[] = {
      {"com.example.game", true}, {"com.example_2.Game3", true}, {"_a.b", true},
      {"game", false},            {"com..game", false},          {"com.game.", false},
      {"com.1game", false},       {"com.game&x=1", false},       {"com.game\"; rm -rf /", false},
      {"com.game/../x", false},   {"", false},                   {"com.g\xC3\xA9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::optional<std::string> url = StorePageAddress(base, c.id);
    EXPECT_EQ(url.has_value(), c.ok);
    if (url) {
      EXPECT_EQ(*url, base + c.id);
    }
  }
  // A good package name does not make up for a base that is no web address.
  EXPECT_FALSE(StorePageAddress("file:///etc/", "com.example.game"));
  EXPECT_FALSE(StorePageAddress("javascript:alert(1)//", "com.example.game"));
  // The scheme is matched in any letter case, but a host without spaces must follow it.
  EXPECT_TRUE(IsWebAddress("HTTPS://example.com/page"));
  EXPECT_FALSE(IsWebAddress("https://"));
  EXPECT_FALSE(IsWebAddress("https://exa mple.com"));
  EXPECT_FALSE(NumericStorePageAddress("https://apps.apple.com/app/id", "12a"));
  EXPECT_EQ(PercentEncode("a b&c"), "a%20b%26c");
}

// A world with the social objects wired to a recording analytics service. The base class is built
// first, so the engine exists when social and gameService are initialised from it.
struct SocialWorld : test::World {
  SocialWorld() {
    engine.CreateObject("AnalyticsUtils").AddComponent<AnalyticsUtils>().service = &analytics;
    manager = &CreateSocialObjects(engine, &social, &gameService);
    Frames(2);
    // Drops what was recorded while the scene started, so tests see the events of their own calls
    // alone.
    analytics.events.clear();
  }
  test::RecordingAnalytics analytics;
  DesktopSocial social{engine};
  LocalGameService gameService{engine.mainQueue()};
  SocialManager* manager = nullptr;
};

TEST(SocialManagerTest, RateLikeAndOtherAppsOpenTheBrowser) {
  SocialWorld w;
  w.manager->RateApp();
  w.manager->LikeUs();
  w.manager->OpenApp("com.other.puzzle");
  // The & makes this id no package name, so nothing opens: four calls give three addresses.
  w.manager->OpenApp("com.other.puzzle&referrer=evil");
  EXPECT_EQ(w.device.openedUrls(),
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.unbroken.game",
                                      "https://www.facebook.com/unbrokengame",
                                      "https://play.google.com/store/apps/details?id=com.other.puzzle"}));
  EXPECT_EQ(w.analytics.events, std::vector<std::string>{"Rate_User_New"});
}

TEST(SocialManagerTest, ShareCopiesTheLinkAndSaysSo) {
  SocialWorld w;
  w.manager->ShareGame();
  EXPECT_EQ(w.analytics.events, std::vector<std::string>{"Share_User_New"});
  EXPECT_EQ(w.device.clipboard(), "https://play.google.com/store/apps/details?id=com.unbroken.game");
  EXPECT_TRUE(w.device.openedUrls().empty());
  GameObject* toast = w.engine.FindRoot(kToastName);
  ASSERT_TRUE(toast);
  std::vector<Text*> texts;
  toast->GetComponentsInChildren(texts);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, DesktopSocial::kCopiedText);
  // At sixty frames a second this runs the toast's full time plus two frames. The toast is then
  // looked up by name again, as the old pointer may no longer be valid.
  w.Frames(int(kToastSeconds * 60) + 2);
  EXPECT_FALSE(w.engine.FindRoot(kToastName));
}

TEST(AdNetworkConfigTest, ReadsWhatItKnowsAndRefusesTheRest) {
  AdNetworkConfigReading ok = ReadAdNetworkConfig(
      R"({"fillRate": 0.5, "videoSeconds": 3, "rewardOrder": "after_close", "showFails": true, "seed": 9})");
  ASSERT_TRUE(ok.config) << ok.error;
  EXPECT_EQ(ok.config->fillRate, 0.5);
  EXPECT_EQ(ok.config->videoSeconds, 3);
  EXPECT_EQ(ok.config->rewardOrder, RewardOrder::AfterClose);
  EXPECT_TRUE(ok.config->showFails);
  // loadSeconds is not in the text, so it keeps its default.
  EXPECT_EQ(ok.config->loadSeconds, AdNetworkConfig{}.loadSeconds);
  // One bad value refuses the whole configuration: a fillRate above 1, a negative time, a wrong
  // type, an unknown word, a root that is no object, and JSON that is cut off.
  for (const char* bad : {R"({"fillRate": 1.5})", R"({"loadSeconds": -1})", R"({"videoSeconds": "long"})",
                          R"({"rewardOrder": "sometimes"})", R"([1])", "{"}) {
    SCOPED_TRACE(bad);
    AdNetworkConfigReading r = ReadAdNetworkConfig(bad);
    EXPECT_FALSE(r.config);
    EXPECT_FALSE(r.error.empty());
  }
}

}  // namespace
}  // namespace ub
