/*
 * Keeps the ads settings and the player's ads record, and syncs them with the backend. A sign-in
 * loads both, with failed requests repeated after growing delays; settings may also come from
 * remote documents. IsLoaded is shared by the two sources of settings: whichever delivers first
 * raises it, and the other then no longer replaces the version data. In the other direction, the
 * record and the play data are sent with a limited number of repeats.
 */
#include "ads/ads_data_loader.h"

#include <algorithm>
#include <exception>

#include "analytics/analytics_utils.h"
#include "online/backend_client.h"
#include "online/nimbo_login.h"

namespace ub {

void AdsDataLoader::Awake() { ClaimInstance(false); }

void AdsDataLoader::Start() {
  // A second copy of the component must not subscribe, or each sign-in would load everything
  // twice.
  if (Instance() != this) return;
  if (NimboLogin* login = NimboLogin::Instance()) {
    login->AddLoginSuccessListner(*this, &AdsDataLoader::OnLoginSuccess);
  } else {
    Log::Error("AdsDataLoader: no sign-in; the configured ads settings stay in force");
  }
}

// Both counters restart, so a new sign-in gets the full number of attempts even if an earlier one
// used them up.
void AdsDataLoader::OnLoginSuccess() {
  countLoadUserData = 0;
  LoadUserBehaviorData();
  countLoadMasterData = 0;
  LoadMasterData();
}

void AdsDataLoader::ReloadMasterData() {
  countLoadMasterData = 0;
  LoadMasterData();
}

// The load is passed as a member pointer so both kinds of data share this wait. The load raises
// its own counter, which is what ends the chain of repeats.
Routine AdsDataLoader::RetryAfter(int seconds, void (AdsDataLoader::*load)()) {
  Log::Error("AdsDataLoader: Delay to re request: " + std::to_string(seconds));
  co_await WaitSeconds{double(seconds)};
  (this->*load)();
}

void AdsDataLoader::LoadMasterData() {
  // Raised before the test, so exactly MAX_LOAD_REQUESTS attempts pass and the next call reports
  // the error and stops.
  if (++countLoadMasterData > MAX_LOAD_REQUESTS) {
    AnalyticsUtils::LogServiceLoad(EventServiceLoad::Nimbo_error);
    Log::Error("AdsDataLoader: CANNOT load ads master data");
    return;
  }
  Log::Error("AdsDataLoader: load ads master data, key = " + ADS_MASTER_DATA_KEY);
  if (!backend) return;
  backend->GetTitleData(
      TitleDataRequest{{ADS_MASTER_DATA_KEY}}, WhileAlive(*this,
                                                          [this](const TitleDataResult& result) {
                                                            try {
                                                              auto it = result.Data.find(ADS_MASTER_DATA_KEY);
                                                              // A reply without the key changes nothing and is not
                                                              // asked for again; only a backend error leads to a
                                                              // repeat.
                                                              if (it != result.Data.end()) OnMasterData(it->second);
                                                            } catch (const std::exception& e) {
                                                              Log::Error(std::string("AdsDataLoader: get data error: ") +
                                                                         e.what());
                                                            }
                                                          }),
      WhileAlive(*this, [this](const BackendError&) {
        // The counter already includes the failed attempt, so the waits run 2, 4, 6 seconds and so
        // on, and would stay at 30 from the 15th attempt.
        const int delay = std::min(30, 2 * countLoadMasterData);
        Log::Error("AdsDataLoader: load ads master data, ERROR, key = " + ADS_MASTER_DATA_KEY);
        StartRoutine(RetryAfter(delay, &AdsDataLoader::LoadMasterData));
      }));
}

void AdsDataLoader::OnMasterData(const std::string& json) {
  // Reported before the IsLoaded test, so analytics hears of each delivered value, used or not.
  AnalyticsUtils::LogServiceLoad(json.empty() ? EventServiceLoad::Nimbo_error_data : EventServiceLoad::Nimbo_loaded);
  if (IsLoaded) {
    Log::Error("AdsDataLoader: Because loaded, so dont need update by Nimbo data");
    return;
  }
  if (json.empty()) {
    Log::Error("AdsDataLoader: Nimbo data is empty");
    return;
  }
  // Read into a temporary: a document that does not read leaves the settings, and the
  // chance of a later source, as they were.
  AdsMasterDataReading reading = ReadAdsMasterData(json);
  if (!reading.data) {
    Log::Error("AdsDataLoader: get data error: " + reading.error + "; the settings stay as they are");
    return;
  }
  // Replaces the whole record, probability part included, unlike the remote documents, which are
  // applied part by part.
  adsMasterData = std::move(*reading.data);
  IsLoaded = true;
  Log::Error("AdsDataLoader: load by nimbo");
}

void AdsDataLoader::LoadUserBehaviorData() {
  // Gives up without a report, and the record in memory stays in force.
  if (++countLoadUserData > MAX_LOAD_REQUESTS) return;
  if (!backend) return;
  backend->GetUserData(
      UserDataRequest{{ADS_USER_BEHAVIOR_KEY}}, WhileAlive(*this,
                                                           [this](const UserDataResult& result) {
                                                             auto it = result.Data.find(ADS_USER_BEHAVIOR_KEY);
                                                             // No stored record is a normal case, for example a
                                                             // player who has never had one sent, so the current
                                                             // values stay without an error.
                                                             if (it == result.Data.end() || it->second.Value.empty())
                                                               return;
                                                             if (auto record = ReadAdsUserBehavior(it->second.Value)) {
                                                               userBehaviorData = *record;
                                                             } else {
                                                               Log::Error(
                                                                   "AdsDataLoader: the stored behaviour record does "
                                                                   "not read; the default is kept");
                                                             }
                                                           }),
      WhileAlive(*this, [this](const BackendError&) {
        StartRoutine(RetryAfter(std::min(30, 2 * countLoadUserData), &AdsDataLoader::LoadUserBehaviorData));
      }));
}

// Does not look at IsLoaded: the probability part is taken over even when the backend's settings
// came first.
void AdsDataLoader::SetupAdsProbabilityData(const AdsMasterData& probability) {
  AdsDataLoader* self = Instance();
  if (!self) return;
  Log::Error("AdsDataLoader: setup probability data");
  self->adsMasterData.SetupProbabilityData(probability);
}

void AdsDataLoader::SetupAdsMasterVersionData(const AdsMasterData& versions) {
  AdsDataLoader* self = Instance();
  if (!self) return;
  if (self->IsLoaded) {
    Log::Error("AdsDataLoader: data loaded by nimbo, so dont need setup version data");
    return;
  }
  // From here on a backend reply is reported but no longer applied, so it cannot undo the remote
  // settings.
  self->IsLoaded = true;
  Log::Error("AdsDataLoader: setup ");
  self->adsMasterData.SetupVersionData(versions);
}

// Both texts are read before either is applied, so one bad document cannot leave new probabilities
// beside old versions. True means that both could be read: if the backend delivered first, the
// probabilities are taken, the versions are not, and the result is still true.
bool AdsDataLoader::SetupFromRemoteDocuments(const std::string& versionText, const std::string& probabilityText) {
  AdsMasterDataReading versions = ReadAdsMasterData(versionText);
  AdsMasterDataReading probability = ReadAdsMasterData(probabilityText);
  if (!versions.data || !probability.data) {
    Log::Error("AdsDataLoader: remote ads documents refused (" +
               (versions.data ? "Ads_probability_data_v2: " + probability.error
                              : ADS_MASTER_DATA_KEY + ": " + versions.error) +
               "); the settings stay as they are");
    return false;
  }
  SetupAdsProbabilityData(*probability.data);
  SetupAdsMasterVersionData(*versions.data);
  return true;
}

void AdsDataLoader::OnNoAdsReceived() {
  if (AdsDataLoader* self = Instance()) self->ProcessNoAdsReceived();
}

void AdsDataLoader::ProcessNoAdsReceived() {
  // Only the first notice is sent; once the flag is set, in memory or from the stored record,
  // further ones cost no request.
  if (userBehaviorData.no_ads_received) return;
  userBehaviorData.no_ads_received = true;
  // The flag has to be set before this, since the record is written out to text inside the call.
  StartPostUserBehaviorData();
}

void AdsDataLoader::StartPostUserBehaviorData() {
  // The count is refilled for each new post; the repeats then use it up in SendUserData.
  countPostUserData = POST_SENDS;
  SendUserData(ADS_USER_BEHAVIOR_KEY, WriteAdsUserBehavior(userBehaviorData), countPostUserData);
}

void AdsDataLoader::PostUserPlayData(const std::string& userData) {
  // An exception while sending ends here without a log, so the caller's own work goes on even if
  // the play data was not sent.
  try {
    countPostUserPlayData = POST_SENDS;
    SendUserData(USER_PLAY_KEY, userData, countPostUserPlayData);
  } catch (...) {
  }
}

// Key and value are copies, because the routine outlives the failure callback that started it. The
// counter is a pointer and must refer to something that lives as long as the component, as its two
// counters do.
Routine AdsDataLoader::SendAgainAfter(double seconds, std::string key, std::string value, int* counter) {
  co_await WaitSeconds{seconds};
  SendUserData(key, value, *counter);
}

void AdsDataLoader::SendUserData(const std::string& key, const std::string& value, int& counter) {
  // Lowered before the test, so the count is the total number of sends, the first included: with
  // 3, the sends leave 2, 1 and 0, and the fourth call gets -1 and stops.
  if (--counter < 0 || !backend) return;
  // Captured as a pointer so that each repeat lowers the same counter and not a copy, which would
  // never run out.
  int* counterOfSend = &counter;
  backend->UpdateUserData(UserDataUpdateRequest{{{key, value}}}, [](const UserDataUpdateResult&) {},
                          WhileAlive(*this, [this, key, value, counterOfSend](const BackendError&) {
                            StartRoutine(SendAgainAfter(0.25, key, value, counterOfSend));
                          }));
}

void AdsDataLoader::LogMasterData() const {
  Log::Error("Data:");
  // An indent of -1 keeps the text on one line, and the replace handler substitutes invalid UTF-8
  // where dump would otherwise throw.
  Log::Error(ToJson(adsMasterData).dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
}

}  // namespace ub
