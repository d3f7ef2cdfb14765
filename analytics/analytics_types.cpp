/*
 * Turns the analytics enumerations into the text that is sent. The switches have no default
 * branch, so a compiler can warn when a new value lacks a case. A value outside the cases falls
 * through to the last return: "Unknow" for an event, the plain number for the other switches.
 */
#include "analytics/analytics_types.h"

namespace ub {

// Anything other than User_Comeback is named as a new user.
std::string UserTypeName(UserType type) {
  return type == UserType::User_Comeback ? "User_Comeback" : "User_New";
}

std::string EventName(Event event) {
  switch (event) {
    case Event::Play: return "Play";
    case Event::HighScore: return "HighScore";
    case Event::Share: return "Share";
    case Event::Rate: return "Rate";
    // The sent text is not always the enumerator's spelling: this one ends in "OK", and
    // ShowRewardedVideoNormal is sent as "ShowRewardVideoNormal". Correcting the text would start
    // a separate event on the receiving side.
    case Event::ShowBannerOk: return "ShowBannerOK";
    case Event::ShowInterOk: return "ShowInterOK";
    case Event::ShowBannerFail: return "ShowBannerFail";
    case Event::ShowInterFail: return "ShowInterFail";
    case Event::UseHint: return "UseHint";
    case Event::ShowRewardedVideoX2: return "ShowRewardedVideoX2";
    case Event::ShowRewardedVideoNormal: return "ShowRewardVideoNormal";
  }
  return "Unknow";
}

std::string ScreenName(Screen screen) { return screen == Screen::MainGame ? "MainGame" : "Menu"; }

std::string RewardedVideoTypeName(RewardedVideoType type) {
  switch (type) {
    case RewardedVideoType::UnlockPack: return "UnlockPack";
    case RewardedVideoType::X2_Coin: return "X2_Coin";
    case RewardedVideoType::Random_Coin: return "Random_Coin";
    case RewardedVideoType::Normal_Coin: return "Normal_Coin";
  }
  return std::to_string(int(type));
}

std::string EventInterFailName(EventInterFail reason) {
  switch (reason) {
    case EventInterFail::Unknow: return "Unknow";
    // TimeThreshold has the same value and so is handled here; a case of its own would be a
    // duplicate and would not compile.
    case EventInterFail::Control: return "Control";
    case EventInterFail::AdsNotAvailable: return "AdsNotAvailable";
    case EventInterFail::Rd_Out: return "Rd_Out";
    case EventInterFail::Network_Off: return "Network_Off";
    case EventInterFail::VersionNotAllow: return "VersionNotAllow";
  }
  return std::to_string(int(reason));
}

std::string EventServiceLoadName(EventServiceLoad result) {
  switch (result) {
    case EventServiceLoad::Nimbo_loaded: return "Nimbo_loaded";
    case EventServiceLoad::Nimbo_error: return "Nimbo_error";
    case EventServiceLoad::Nimbo_error_data: return "Nimbo_error_data";
    case EventServiceLoad::Zephra_loaded: return "Zephra_loaded";
    case EventServiceLoad::Zephra_asyn_error: return "Zephra_asyn_error";
    case EventServiceLoad::Zephra_error: return "Zephra_error";
  }
  // The reserved values 3 and 4 would come out as "3" and "4".
  return std::to_string(int(result));
}

}  // namespace ub
