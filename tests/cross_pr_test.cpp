// The promotion document read and filtered, its loading after the sign-in, and the popup
// as a player uses it: paging, play, close and back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "crosspromo/cross_pr_controller.h"
#include "engine/render/surface_renderer.h"
#include "framework/back_press_event.h"
#include "framework/scroll_rect_controller.h"
#include "online/backend_client.h"
#include "scenes/cross_pr_popup.h"
#include "scenes/online_objects.h"
#include "tests/scripted_backend.h"
#include "tests/world.h"

namespace ub {
namespace {

// PromoBackend queues a request only when its key list is exactly this one key.
const std::string kKey = "CROSS_PR_MASTER_DATA_KEY";

// One app of a document, as JSON.
std::string App(int appId, int storeId, const std::string& package, const std::string& title = "") {
  // The background colour does not read and no info text colour is given, so one app exercises
  // both colour fallbacks of a cell.
  return R"({"appId": )" + std::to_string(appId) + R"(, "storeId": )" + std::to_string(storeId) +
         R"(, "androidPackage": ")" + package + R"(", "title": ")" + title + R"(", "titleColor": "#102030",
            "bgColor": "not a colour", "iconBgColor": "#FF0000"})";
}
// By default the document belongs to store 1 and lets version 1 show the apps of every store, so
// an app of store 2 is listed unless a test passes other versions.
std::string Document(const std::vector<std::string>& apps, const std::string& versions = R"([{"version": 1, "showAllStore": true}])") {
  std::string list;
  for (const std::string& a : apps) list += (list.empty() ? "" : ",") + a;
  return R"({"myStoreId": 1, "listAppData": [)" + list + R"(], "listDataVersionAndroid": )" + versions + "}";
}

std::vector<int> Ids(const std::vector<CrossPrAppData>& apps) {
  std::vector<int> ids;
  for (const CrossPrAppData& a : apps) ids.push_back(a.appId);
  return ids;
}

// The query is made as app 5 at version 1. App 5 is therefore left out as the game itself, while
// 3, 4 and 6 fall to their package names: empty, holding "&" and "=", and holding ":" and
// brackets. Of the remaining 1, 2 and 7, app 2 belongs to store 2, so it appears only where the
// version's entry shows all stores.
TEST(CrossPrMasterDataTest, ListsOnlyOtherAppsOnAndroidUnderAValidPackageOfTheShownStores) {
  const std::vector<std::string> apps = {
      App(1, 1, "com.maker.one"),   App(5, 1, "com.unbroken.game"),     App(2, 2, "com.maker.two"),
      App(3, 1, ""),                App(4, 1, "com.x&id=evil.app"),     App(6, 1, "javascript:alert(1)"),
      App(7, 1, "com.maker.seven"),
  };
  struct Case {
    const char* what;
    std::string versions;
    std::vector<int> ids;
  };
  // In the second case the first entry for version 1 has no showAllStore, which counts as false;
  // the later entry that says true is not consulted, so app 2 drops out and 1 and 7 remain.
  const Case cases[] = {
      {"every store for version 1", R"([{"version": 2, "showAllStore": false}, {"version": 1, "showAllStore": true}])", {1, 2, 7}},
      {"only the first entry of the version counts", R"([{"version": 1}, {"version": 1, "showAllStore": true}])", {1, 7}},
      {"no entry for version 1: this store only", R"([{"version": 2, "showAllStore": true}])", {1, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrossPrMasterDataReading reading = ReadCrossPrMasterData(Document(apps, c.versions));
    ASSERT_TRUE(reading.data) << reading.error;
    EXPECT_EQ(Ids(reading.data->GetListPrAvailable(5, 1)), c.ids);
  }
}

// Missing members take defaults and unknown ones such as "extra" are ignored, but a member of the
// wrong type, even deep inside a list, refuses the whole document with an error text. That way no
// half-read list can reach the popup.
TEST(CrossPrMasterDataTest, ADocumentIsReadWholeOrRefusedWhole) {
  CrossPrMasterDataReading sparse = ReadCrossPrMasterData(R"({"listAppData": [{"appId": 2}], "extra": 1})");
  ASSERT_TRUE(sparse.data);
  EXPECT_EQ(sparse.data->myStoreId, 0);
  EXPECT_EQ(sparse.data->listAppData[0].title, "");
  EXPECT_FALSE(sparse.data->listAppData[0].existApp());
  // Writing the data out and reading it again must give an equal value, defaults included.
  EXPECT_EQ(ReadCrossPrMasterData(ToJson(*sparse.data).dump()).data, sparse.data);

  for (const char* text : {"", "{", "[]", R"({"myStoreId": "1"})", R"({"myStoreId": 1.5})", R"({"listAppData": {}})",
                           R"({"listAppData": [{"title": 3}]})", R"({"listDataVersionAndroid": [{"showAllStore": 1}]})"}) {
    SCOPED_TRACE(text);
    CrossPrMasterDataReading reading = ReadCrossPrMasterData(text);
    EXPECT_FALSE(reading.data);
    EXPECT_FALSE(reading.error.empty());
  }
}

// A backend whose promotion title data the test answers; the other title data is left unanswered.
class PromoBackend : public test::ScriptedBackend {
 public:
  using ScriptedBackend::ScriptedBackend;
  // Requests wait here in the order they were made, and the oldest is answered first. Answer and
  // Fail both need at least one waiting.
  std::deque<std::pair<ResultCallback<TitleDataResult>, ErrorCallback>> calls;
  int requests = 0;
  void GetTitleData(const std::string&, const TitleDataRequest& request, ResultCallback<TitleDataResult> ok,
                    ErrorCallback fail) override {
    if (request.Keys != std::vector<std::string>{kKey}) return;
    ++requests;
    calls.emplace_back(std::move(ok), std::move(fail));
  }
  // No document means a successful answer that lacks the key, which is a different case from Fail.
  // The call is taken off the queue before it runs, since its callback may make a new request that
  // is appended to the same queue.
  void Answer(std::optional<std::string> document) {
    auto call = std::move(calls.front());
    calls.pop_front();
    TitleDataResult result;
    if (document) result.Data[kKey] = *document;
    call.first(result);
  }
  void Fail() {
    auto call = std::move(calls.front());
    calls.pop_front();
    call.second({BackendErrorCode::ConnectionError, "no network"});
  }
};

class CrossPrPopupTest : public testing::Test {
 protected:
  CrossPrPopupTest() {
    // Lets the sign-in succeed. The promotion request follows it, so after the three frames at the
    // end of this constructor exactly one request is waiting and each test starts from there.
    backend.answerNextFrame = LoginResult{"ticket", "player", false, std::nullopt};
    world.engine.BeginBuild();
    GameObject& backObject = world.engine.CreateObject("BackPressEvent");
    back = &backObject.AddComponent<BackPressEvent>();
    world.engine.EndBuild();
    CreateOnlineObjects(world.engine, client);
    controller = &CreateCrossPrObjects(world.engine, &client);
    world.Frames(3);
  }
  CrossPrScroller& scroller() { return *controller->scroller; }
  // Cells are kept for reuse and switched off when surplus, so only the active children stand for
  // the current list.
  std::vector<CrossPrCell*> ShownCells() {
    std::vector<CrossPrCell*> out;
    for (auto& child : scroller().contentRoot->children())
      if (child->activeSelf()) out.push_back(child->GetComponent<CrossPrCell>());
    return out;
  }
  Vec2 CentreOf(const char* name) {
    GameObject* o = Find(controller->gameObject(), name);
    EXPECT_NE(o, nullptr) << name;
    // Corners 0 and 2 are diagonal opposites, so half their sum is the centre, the point a tap
    // should hit.
    Vec2 c[4];
    o->rectTransform()->GetWorldCorners(c);
    return (c[0] + c[2]) * 0.5f;
  }
  // Searches depth first and accepts only objects active in the hierarchy. A null result therefore
  // also means "present but hidden", which is how the paging test checks the arrows.
  static GameObject* Find(GameObject& from, const std::string& name) {
    if (from.name() == name && from.activeInHierarchy()) return &from;
    for (auto& child : from.children())
      if (GameObject* f = Find(*child, name)) return f;
    return nullptr;
  }
  int CurrentPage() { return controller->scroller->scrollEditor->controller()->CurrentId(); }
  // Writes a picture only when UB_SHOTS names a folder; in an ordinary run it does nothing.
  void Shot(const char* name) {
    if (!std::getenv("UB_SHOTS")) return;
    SurfaceRenderer renderer(world.device.ScreenSize());
    renderer.Draw(world.engine);
    renderer.SavePng(std::string(std::getenv("UB_SHOTS")) + "/" + name + ".png");
  }

  // Declaration order matters: the backend takes the world's main queue and the client takes the
  // backend, so each must be built after the one it refers to and destroyed before it.
  test::World world;
  PromoBackend backend{world.engine.mainQueue()};
  BackendClient client{backend};
  BackPressEvent* back = nullptr;
  CrossPrController* controller = nullptr;
};

TEST_F(CrossPrPopupTest, TheDocumentIsAskedAfterTheSignInAndAFailedRequestIsRetriedFiveTimesInAll) {
  EXPECT_FALSE(CrossPrController::IsAvailable());
  EXPECT_FALSE(CrossPrController::OpenIfAvailable());
  ASSERT_EQ(backend.requests, 1);
  // The loop offers six failures, one more than should be needed. The request from the fixture
  // plus four retries make five, after which the queue stays empty and the loop breaks.
  for (int i = 0; i < 6; ++i) {
    if (backend.calls.empty()) break;
    backend.Fail();
    world.Frames(20);  // a third of a second
  }
  EXPECT_EQ(backend.requests, 5);
  EXPECT_TRUE(backend.calls.empty());

  // An explicit reload asks again even after the retries are used up, which makes this the sixth
  // request.
  controller->dataLoader->ReloadMasterData();
  backend.Answer(std::nullopt);  // no such key: nothing, and no retry
  world.Frames(30);
  EXPECT_EQ(backend.requests, 6);
  EXPECT_FALSE(CrossPrController::IsAvailable());
}

TEST_F(CrossPrPopupTest, AppsWithoutPicturesAreLeftOutAndCellsAreReusedForTheNextDocument) {
  // Without its pictures app 2 cannot be shown, although the document lists it validly, so cells
  // are expected for 1 and 3 only.
  std::erase_if(scroller().listAppRes, [](const CrossPrScroller::AppRes& r) { return r.appId == 2; });
  backend.Answer(Document({App(1, 1, "com.maker.one", "One"), App(2, 1, "com.maker.two", "Two"),
                           App(3, 1, "com.maker.three", "Three")}));
  ASSERT_TRUE(CrossPrController::IsAvailable());
  std::vector<CrossPrCell*> cells = ShownCells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->title->text, "One");
  EXPECT_EQ(cells[1]->title->text, "Three");
  EXPECT_EQ(cells[1]->title->color, Color::Bytes(0x10, 0x20, 0x30));
  EXPECT_EQ(cells[1]->infoText->color, Color::Black()) << "no colour given: black text";
  EXPECT_EQ(cells[1]->bg->color, Color::White()) << "a colour that does not read: a white background";
  EXPECT_EQ(cells[1]->iconBg->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(cells[1]->icon->sprite, scroller().GetAppRes(3)->iconSprite);
  EXPECT_NE(cells[0]->banner->sprite, cells[1]->banner->sprite);

  // A document that does not read leaves the list as it was.
  controller->dataLoader->ReloadMasterData();
  backend.Answer("{not json");
  EXPECT_TRUE(world.log.ContainsError("AdsDataLoader: get data error: "));
  EXPECT_EQ(ShownCells().size(), 2u);

  controller->dataLoader->ReloadMasterData();
  backend.Answer(Document({App(3, 1, "com.maker.three", "Three")}));
  ASSERT_EQ(ShownCells().size(), 1u);
  EXPECT_EQ(ShownCells()[0], cells[0]) << "the first cell is reused, the surplus one switched off";
  EXPECT_FALSE(cells[1]->gameObject().activeSelf());

  controller->dataLoader->ReloadMasterData();
  // Both apps are filtered out: 5 is the game's own id and 4 has a package name that is not valid.
  backend.Answer(Document({App(5, 1, "com.unbroken.game"), App(4, 1, "not a package")}));
  EXPECT_FALSE(CrossPrController::IsAvailable()) << "nothing left to show: the more-games button goes off";
}

TEST_F(CrossPrPopupTest, ThePopupPagesThroughTheAppsAndPlayOpensTheStorePageOfTheOneInView) {
  backend.Answer(Document({App(1, 1, "com.maker.one", "Pipe Flow"), App(3, 2, "com.maker.three", "Ring Sort"),
                           App(7, 1, "com.maker.seven", "Hex Paint")}));
  std::vector<int> played;
  // Only the address is used, as the identity under which the listener is registered.
  static const char key = 0;
  controller->AddPlayClickListener(&key, [&](int id) { played.push_back(id); });
  ASSERT_TRUE(CrossPrController::OpenIfAvailable());
  world.Frames(20);
  Shot("cross_pr_open");
  EXPECT_EQ(Find(controller->gameObject(), "BackArrow"), nullptr) << "no page before the first";

  world.Tap(CentreOf("NextArrow"));
  world.Frames(40);
  // Page ids start at 0, so one step from the opening page gives 1.
  EXPECT_EQ(CurrentPage(), 1);
  const Vec2 list = CentreOf("CrossPrScroller");
  world.Drag(list, list - Vec2{120, 0}, 4);  // a flick to the left: the next page
  world.Frames(40);
  EXPECT_EQ(CurrentPage(), 2);
  EXPECT_EQ(Find(controller->gameObject(), "NextArrow"), nullptr) << "no page after the last";
  Shot("cross_pr_last");

  world.Tap(CentreOf("PlayGameBtn"));
  // The whole list is compared, so one tap must open exactly one page, that of app 7 on the last
  // page.
  EXPECT_EQ(world.device.openedUrls(),
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.maker.seven"});
  EXPECT_EQ(played, std::vector<int>{7});
  world.Tap(CentreOf("BackArrow"));
  world.Frames(40);
  // Back on page 1 the button must follow the view to app 3. That app belongs to store 2 and is
  // listed because the default document shows all stores.
  world.Tap(CentreOf("PlayGameBtn"));
  EXPECT_EQ(world.device.openedUrls().back(), "https://play.google.com/store/apps/details?id=com.maker.three");

  world.Tap(CentreOf("CloseBtn"));
  world.Frames(20);
  EXPECT_FALSE(controller->root->activeSelf());
  EXPECT_FALSE(controller->fog->gameObject().activeSelf());
}

TEST_F(CrossPrPopupTest, BackClosesTheOpenPopupAndThenReachesTheScreenBelowAgain) {
  backend.Answer(Document({App(1, 1, "com.maker.one")}));
  struct Screen : Component {
    int backs = 0;
    void OnBack() { ++backs; }
  };
  Screen& screen = world.Object("Screen").AddComponent<Screen>();
  // The screen registers before the popup opens. The popup's later listener has to take the first
  // press, and the screen hears one only after the popup has closed.
  back->AddSwallowBackPressListener(screen, &Screen::OnBack);
  controller->OpenPopup();
  world.Frames(20);
  world.device.PressBack();
  world.Frames(40);
  EXPECT_FALSE(controller->root->activeSelf());
  EXPECT_EQ(screen.backs, 0);
  world.device.PressBack();
  world.Frames(2);
  EXPECT_EQ(screen.backs, 1);
}

// Opening and closing each stop the other's tweens.
TEST_F(CrossPrPopupTest, AReopenDuringACloseStaysOpenAndACloseDuringTheOpeningLeavesNoBackListener) {
  backend.Answer(Document({App(1, 1, "com.maker.one")}));
  // The baseline before any opening; a listener leaked by an interrupted opening would show as a
  // higher count at the end.
  const size_t listeners = back->onSwallowBackPressListener.Size();
  controller->OpenPopup();
  world.Frames(20);
  controller->ClosePopup();
  // Five frames leave the close unfinished. The 60 frames after the reopening are long enough for
  // a leftover closing tween to hide the popup or leave it off its place at y 0.
  world.Frames(5);
  controller->OpenPopup();
  world.Frames(60);
  EXPECT_TRUE(controller->root->activeSelf());
  EXPECT_TRUE(controller->fog->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(controller->root->transform().localPosition().y, 0);

  controller->ClosePopup();
  world.Frames(20);
  controller->OpenPopup();
  world.Frames(5);
  controller->ClosePopup();
  world.Frames(60);
  EXPECT_FALSE(controller->root->activeSelf());
  EXPECT_EQ(back->onSwallowBackPressListener.Size(), listeners);
}

}  // namespace
}  // namespace ub
