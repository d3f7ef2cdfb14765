#pragma once
// The one way the game reports to the analytics service: the event catalogue, the new or
// returning player from the stored play days, and when a return from the background
// counts as a new opening. The operations are static so any part of the game can report;
// they act on the single instance, and do nothing without one. No call ever lets an
// error of the service reach its caller.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/analytics_types.h"
#include "platform/analytics_service.h"
#include "platform/engine.h"

namespace ub {

class AnalyticsUtils : public SingleInstance<AnalyticsUtils> {
 public:
  static inline const std::string LAST_DAY_PLAY_KEY = "LAST_TIME_PLAY_KEY";
  static inline const std::string FIRST_DAY_PLAY_KEY = "FIRST_DAY_PLAY_KEY";
  static inline const std::string FIRST_SECOND_PLAY_KEY = "FIRST_SECOND_PLAY_KEY";
  static inline const std::string N_PLAY_KEY = "N_PLAY_KEY";
  static inline const std::string RATED_KEY = "RATED_KEY";
  // A return after this long away counts as a new opening.
  static constexpr double REOPEN_MINUTES = 30;

  // Wired by the scene. The sign-in test and the ads reload come from layers above this
  // one, so they are handed in.
  AnalyticsService* service = nullptr;
  std::function<bool()> isSignedIn;
  std::function<void()> reloadAdsData;

  // --- The catalogue ---
  static void LogScreen(Screen screen);
  static void LogEvent(Event event);
  static void LogLevel(int packId, int shapeId);
  static void LogRewardedVideo(RewardedVideoType type);
  static void LogInterShow();
  static void LogInterFail(EventInterFail reason);
  static void LogServiceLoad(EventServiceLoad result);
  static void LogABTestVersion(int versionId);
  // The app started or came back from the background / went to the background.
  static void LogOpen();
  static void LogPause();
  static void ProcessLogOpen();

  static bool IsOnline();
  static UserType userType();

  // --- Play history ---
  static int nGamePlay();
  static void UpdateNGamePlay();
  static bool isAllowRate();
  static bool IsShownRatePopup();
  static void NoteRated();
  static bool IsOnMenu();
  static int DayPlayCount();
  static DayCount ToDayCount();
  static DayCount DayCountLabelOf(int days);

  // --- Local calendar days, as yyyymmdd ---
  static int Today_YYYYMMDD();
  static int GetLastDayPlay_YYYYMMDD();
  static void SaveDayPlay(int yyyymmdd);
  static int GetFirstDayPlay_YYYYMMDD();
  static void SaveFirstDayPlay(int yyyymmdd);
  static int GetFirstSecondPlay();
  static void SaveFirstSecondPlay(int seconds);
  static void CheckFirstSecondPlay();

 protected:
  void Awake() override;

 private:
  // Runs one call of the service; whatever it throws is logged, never passed on.
  void Send(const std::function<void(AnalyticsService&)>& call);
  void SendString(const std::string& name, const std::string& parameter, const std::string& value);
  void SendList(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  void SendPlain(const std::string& name);
  LocalDateTime Now() const;
  KeyValueStore& Store() const;
  static std::string OnlineText();

  // When the app last went to the background after a counted opening, in seconds of the
  // device's monotonic clock: a change of zone or of daylight-saving time does not move it.
  std::optional<double> pausedRealSeconds;
  bool opened = false;
  UserType userType_ = UserType::User_New;
  Screen currentScreen = Screen::Menu;
  int firstDayPlayValue = -1;
};

}  // namespace ub
