/*
 * Builds the analytics events, sends them through one guarded path, and keeps the play history in
 * the key-value store. The static calls look up the live instance first; without one they do
 * nothing or return a neutral answer. An opening compares the stored days with today to settle the
 * user type, which later events carry in their names or parameters. Going to the background notes
 * the time, and the next return uses it to decide whether it counts as an opening.
 */
#include "analytics/analytics_utils.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "framework/udate_time_utils.h"

namespace ub {
namespace {

// 5 March 2024 becomes 20240305. Such numbers sort in calendar order, which lets ProcessLogOpen
// compare days with a plain less-than.
int YyyymmddOf(const LocalDateTime& t) { return t.year * 10000 + t.month * 100 + t.day; }

// The local date a yyyymmdd value names; none when it is not a calendar date.
std::optional<LocalDateTime> AnalyticsDateOf(int yyyymmdd) {
  if (yyyymmdd <= 0) return std::nullopt;
  // 20240305 splits into 2024, 3 and 5. The ok() test then refuses days that do not exist, such as
  // 20230230.
  const std::chrono::year_month_day date{std::chrono::year(yyyymmdd / 10000),
                                         std::chrono::month(unsigned(yyyymmdd / 100 % 100)),
                                         std::chrono::day(unsigned(yyyymmdd % 100))};
  if (!date.ok()) return std::nullopt;
  return LocalDateTime{yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100, 0, 0, 0};
}

std::string TwoDigits(int n) {
  char text[16];
  // The width is a minimum: 5 gives "05", while 123 stays "123".
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

}  // namespace

void AnalyticsUtils::Awake() { ClaimInstance(true); }

LocalDateTime AnalyticsUtils::Now() const { return engine().device().LocalNow(); }
KeyValueStore& AnalyticsUtils::Store() const { return engine().store(); }

// The call runs before this returns, which is why callers may pass lambdas that capture their
// locals by reference. Without a service the event is dropped, and an exception from the service
// is logged and goes no further, so analytics cannot interrupt the game.
void AnalyticsUtils::Send(const std::function<void(AnalyticsService&)>& call) {
  if (!service) return;
  try {
    call(*service);
  } catch (const std::exception& e) {
    Log::Error(std::string("Zephra Exception: ") + e.what());
  } catch (...) {
    Log::Error("Zephra Exception: unknown");
  }
}

void AnalyticsUtils::SendString(const std::string& name, const std::string& parameter, const std::string& value) {
  Send([&](AnalyticsService& s) { s.LogEvent(name, parameter, value); });
}

void AnalyticsUtils::SendList(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Send([&](AnalyticsService& s) { s.LogEvent(name, parameters); });
}

void AnalyticsUtils::SendPlain(const std::string& name) {
  Send([&](AnalyticsService& s) { s.LogEvent(name); });
}

bool AnalyticsUtils::IsOnline() {
  AnalyticsUtils* self = Instance();
  return self && self->engine().device().InternetReachable();
}

std::string AnalyticsUtils::OnlineText() { return IsOnline() ? "Onl" : "Off"; }

UserType AnalyticsUtils::userType() {
  AnalyticsUtils* self = Instance();
  return self ? self->userType_ : UserType::User_New;
}

// --- The catalogue ---

void AnalyticsUtils::LogScreen(Screen screen) {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  // The two names are joined without a separator, as in "MenuUser_New", whereas LogEvent puts an
  // underscore between them, as in "Play_User_New".
  const std::string name = ScreenName(screen) + UserTypeName(self->userType_);
  self->Send([&](AnalyticsService& s) { s.SetCurrentScreen(name, name); });
}

void AnalyticsUtils::LogEvent(Event event) {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  self->SendPlain(EventName(event) + "_" + UserTypeName(self->userType_));
}

void AnalyticsUtils::LogLevel(int packId, int shapeId) {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  // The pack is part of the event name and the shape is its parameter: pack 3 is sent as
  // "Play_03".
  const std::string name = "Play_" + TwoDigits(packId);
  Log::Error("Log Level Event: " + name);
  self->SendString(name, "shape", std::to_string(shapeId));
}

void AnalyticsUtils::LogRewardedVideo(RewardedVideoType type) {
  if (AnalyticsUtils* self = Instance()) self->SendString("Rewarded_Video", "type", RewardedVideoTypeName(type));
}

void AnalyticsUtils::LogInterShow() {
  if (AnalyticsUtils* self = Instance()) self->SendString("Inter_Show", "user_type", UserTypeName(self->userType_));
}

void AnalyticsUtils::LogInterFail(EventInterFail reason) {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  // The failure reason is prefixed with the connection state at the time of this call, for example
  // "Off_AdsNotAvailable".
  self->SendList("Inter_Fail", {{"fail_type", OnlineText() + "_" + EventInterFailName(reason)},
                                {"user_type", UserTypeName(self->userType_)}});
}

void AnalyticsUtils::LogServiceLoad(EventServiceLoad result) {
  if (AnalyticsUtils* self = Instance())
    self->SendString("Service_load", "load_result", OnlineText() + "_" + EventServiceLoadName(result));
}

void AnalyticsUtils::LogABTestVersion(int versionId) {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  char text[24];
  // Pads to three digits, so version 7 is sent as "v_007". The buffer has room for any int.
  std::snprintf(text, sizeof text, "v_%03d", versionId);
  self->SendString("AB_Test", "Version", text);
}

// --- Openings ---

void AnalyticsUtils::LogPause() {
  AnalyticsUtils* self = Instance();
  // A pause is noted only once an opening has been processed. One that arrives earlier is ignored,
  // so the first opening of the run is not mistaken for a return from the background.
  if (self && self->opened) self->pausedRealSeconds = self->engine().device().RealSeconds();
}

void AnalyticsUtils::LogOpen() {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  // Never paused since the run began: the opening counts, and nothing is reloaded.
  if (!self->pausedRealSeconds) {
    ProcessLogOpen();
    return;
  }
  // This is the time away beyond REOPEN_MINUTES, not the whole absence. An absence of exactly
  // REOPEN_MINUTES gives 0 and does not count as an opening.
  const double minutes = (self->engine().device().RealSeconds() - *self->pausedRealSeconds) / 60.0 - REOPEN_MINUTES;
  if (minutes <= 0) return;
  ProcessLogOpen();
  // The ads data is reloaded only for a signed-in player. Both hooks are tested first because
  // calling an empty std::function throws.
  if (minutes < 10000 && self->isSignedIn && self->isSignedIn() && self->reloadAdsData) self->reloadAdsData();
}

void AnalyticsUtils::ProcessLogOpen() {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  try {
    self->opened = true;
    CheckFirstSecondPlay();
    // All three days are read before anything is saved, since SaveDayPlay below would otherwise
    // make the last day equal to today.
    const int last = GetLastDayPlay_YYYYMMDD();
    const int today = Today_YYYYMMDD();
    const int first = GetFirstDayPlay_YYYYMMDD();
    std::string event;
    // This must be tested before the first-day comparison. With nothing stored,
    // GetFirstDayPlay_YYYYMMDD also answers today, so a brand-new player would match the next
    // branch and the first day would never be saved.
    if (last == 0) {
      self->userType_ = UserType::User_New;
      SaveDayPlay(today);
      SaveFirstDayPlay(today);
      Log::Error("User_New: first time");
      event = "OpenGame_NewUser";
    } else if (today == first) {
      self->userType_ = UserType::User_New;
      Log::Error("User_New: on day");
      event = "OpenGame_NewUser_Onday";
    } else if (last < today) {
      self->userType_ = UserType::User_Comeback;
      SaveDayPlay(today);
      Log::Error("User_Comeback: first time of day");
      event = "OpenGame_ComebackUser";
    } else {
      self->userType_ = UserType::User_Comeback;
      Log::Error("User_Comeback: on day");
      event = "OpenGame_ComebackUser_Onday";
    }
    self->SendPlain(event);
    std::string login;
    // The name is fetched through Send as well, so with no service, or one that throws, it stays
    // empty and no login event follows.
    self->Send([&](AnalyticsService& s) { login = s.LoginEventName(); });
    if (!login.empty()) self->SendPlain(login);
  } catch (const std::exception& e) {
    Log::Error(std::string("Zephra Exception: ") + e.what());
  }
}

// --- Play history ---

int AnalyticsUtils::nGamePlay() {
  AnalyticsUtils* self = Instance();
  return self ? self->Store().GetInt(N_PLAY_KEY, 0) : 0;
}

void AnalyticsUtils::UpdateNGamePlay() {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  self->Store().SetInt(N_PLAY_KEY, nGamePlay() + 1);
  self->Store().Save();
}

bool AnalyticsUtils::isAllowRate() {
  AnalyticsUtils* self = Instance();
  // A missing key reads as 0, meaning not rated yet. Without an instance rating is allowed too,
  // and IsShownRatePopup, the exact opposite, is then false.
  return !self || self->Store().GetInt(RATED_KEY, 0) == 0;
}

bool AnalyticsUtils::IsShownRatePopup() { return !isAllowRate(); }

void AnalyticsUtils::NoteRated() {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  self->Store().SetInt(RATED_KEY, 1);
  self->Store().Save();
}

bool AnalyticsUtils::IsOnMenu() {
  AnalyticsUtils* self = Instance();
  return !self || self->currentScreen == Screen::Menu;
}

int AnalyticsUtils::DayPlayCount() {
  AnalyticsUtils* self = Instance();
  if (!self) return 0;
  const std::optional<LocalDateTime> first = AnalyticsDateOf(GetFirstDayPlay_YYYYMMDD());
  if (!first) return 0;
  // Counts calendar days, not spans of 24 hours: the first day is 0 and the next day is 1, even if
  // only minutes lie between. A clock set back before the first day gives a negative difference,
  // returned as 0.
  const int days = UDateTimeUtils::nDayFrom1970(self->Now()) - UDateTimeUtils::nDayFrom1970(*first);
  return days < 0 ? 0 : days;
}

DayCount AnalyticsUtils::ToDayCount() { return DayCountLabelOf(DayPlayCount()); }

DayCount AnalyticsUtils::DayCountLabelOf(int days) {
  // Day_5 stands for five days or more, so 12 days also gives Day_5.
  return DayCount(days < 0 ? 0 : days > 5 ? 5 : days);
}

// --- Local calendar days ---

int AnalyticsUtils::Today_YYYYMMDD() {
  AnalyticsUtils* self = Instance();
  return self ? YyyymmddOf(self->Now()) : 0;
}

int AnalyticsUtils::GetLastDayPlay_YYYYMMDD() {
  AnalyticsUtils* self = Instance();
  return self ? self->Store().GetInt(LAST_DAY_PLAY_KEY, 0) : 0;
}

void AnalyticsUtils::SaveDayPlay(int yyyymmdd) {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  self->Store().SetInt(LAST_DAY_PLAY_KEY, yyyymmdd);
  self->Store().Save();
}

int AnalyticsUtils::GetFirstDayPlay_YYYYMMDD() {
  AnalyticsUtils* self = Instance();
  if (!self) return 0;
  // A value of 0 or more is the answer cached by an earlier call, so the store is read once per
  // run.
  if (self->firstDayPlayValue >= 0) return self->firstDayPlayValue;
  int value = self->Store().GetInt(FIRST_DAY_PLAY_KEY, 0);
  Log::Error("First day play = " + std::to_string(value));
  if (value <= 19699999) value = Today_YYYYMMDD();  // missing or not a plausible date
  // The fallback to today is cached but not stored; writing it is left to SaveFirstDayPlay, which
  // ProcessLogOpen calls on a first opening.
  self->firstDayPlayValue = value;
  return value;
}

void AnalyticsUtils::SaveFirstDayPlay(int yyyymmdd) {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  self->Store().SetInt(FIRST_DAY_PLAY_KEY, yyyymmdd);
  self->Store().Save();
}

int AnalyticsUtils::GetFirstSecondPlay() {
  AnalyticsUtils* self = Instance();
  if (!self) return 0;
  // The default is -1 because 0 is a valid stored value, midnight.
  const int stored = self->Store().GetInt(FIRST_SECOND_PLAY_KEY, -1);
  if (stored >= 0) return stored;
  const LocalDateTime now = self->Now();
  return now.hour * 3600 + now.minute * 60 + now.second;
}

void AnalyticsUtils::SaveFirstSecondPlay(int seconds) {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  self->Store().SetInt(FIRST_SECOND_PLAY_KEY, seconds);
  self->Store().Save();
}

void AnalyticsUtils::CheckFirstSecondPlay() {
  AnalyticsUtils* self = Instance();
  if (!self) return;
  const LocalDateTime now = self->Now();
  // Only openings from 07:00:00 to 21:59:59 local time are recorded, and each one overwrites the
  // stored second. An opening at 22:00 leaves the earlier value in place.
  if (now.hour >= 7 && now.hour <= 21) SaveFirstSecondPlay(now.hour * 3600 + now.minute * 60 + now.second);
}

}  // namespace ub
