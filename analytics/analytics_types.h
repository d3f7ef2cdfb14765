#pragma once
// The analytics catalogue's enumerations. Each is sent by its name as written here, so
// these names are what the dashboards are built on.
#include <string>

namespace ub {

enum class UserType { User_New = 0, User_Comeback = 1 };
enum class Screen { Menu = 0, MainGame = 1 };
enum class Event {
  Play = 0,
  HighScore = 1,
  Share = 2,
  Rate = 3,
  ShowBannerOk = 4,
  ShowInterOk = 5,
  ShowBannerFail = 6,
  ShowInterFail = 7,
  UseHint = 8,
  ShowRewardedVideoX2 = 9,
  ShowRewardedVideoNormal = 10,
};
enum class RewardedVideoType { UnlockPack = 0, X2_Coin = 1, Random_Coin = 2, Normal_Coin = 3 };
enum class EventInterFail {
  Unknow = 0,
  Control = 1,
  TimeThreshold = 1,  // the same value as Control, and sent as "Control"
  AdsNotAvailable = 2,
  Rd_Out = 3,
  Network_Off = 4,
  VersionNotAllow = 5,
};
enum class EventServiceLoad {
  Nimbo_loaded = 0,
  Nimbo_error = 1,
  Nimbo_error_data = 2,
  // 3 and 4 are kept for a further service and never sent.
  Zephra_loaded = 5,
  Zephra_asyn_error = 6,
  Zephra_error = 7,
};
enum class DayCount { Day_0 = 0, Day_1, Day_2, Day_3, Day_4, Day_5 };
enum class DayThreshold { In_7_Days = 1, In_14_Days, In_28_Days, In_30_Days, In_Over_30_Days };

std::string UserTypeName(UserType type);
std::string EventName(Event event);    // the sent name, which differs from the value's in places
std::string ScreenName(Screen screen);
std::string RewardedVideoTypeName(RewardedVideoType type);
std::string EventInterFailName(EventInterFail reason);
std::string EventServiceLoadName(EventServiceLoad result);

}  // namespace ub
