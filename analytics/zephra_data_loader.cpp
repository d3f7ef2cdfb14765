/*
 * Runs remote-config cycles one at a time: dependency check, defaults, fetch, activation, then
 * hand-over of the two ads documents through applyAdsData. Start begins the first cycle and Update
 * asks for another once the refresh time has passed. The service answers through callbacks that
 * carry the cycle's number, so an answer to an abandoned cycle or a destroyed loader changes
 * nothing. onCheckingDependencies stays raised from the check until FetchComplete ends.
 */
#include "analytics/zephra_data_loader.h"

#include <ctime>
#include <exception>

#include "analytics/analytics_utils.h"

namespace ub {
namespace {

// Whole seconds only: the division drops the milliseconds, so 1500 becomes "1970-01-01 00:00:01
// UTC".
std::string ZephraUtcText(int64_t unixMs) {
  const std::time_t seconds = std::time_t(unixMs / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

// f, called only while owner lives: an answer may come after the loader is gone.
template <class F>
auto ZephraWhileAlive(const Object& owner, F f) {
  // The token is captured beside f because f holds a raw `this`; it has to be tested before f
  // touches any member.
  return [life = owner.LifeToken(), f = std::move(f)](auto... args) {
    if (!life.expired()) f(args...);
  };
}

}  // namespace

void ZephraDataLoader::Awake() { ClaimInstance(true); }

void ZephraDataLoader::Start() {
  // A loader that is not the claimed instance stays idle here and in Update, so two of them never
  // run cycles side by side.
  if (Instance() != this) return;
  StartCheckAndFixDependeciesAsynch();
}

void ZephraDataLoader::Update() {
  if (Instance() != this) return;
  // Counted from the last attempt, not the last success: after an attempt at second 10 the next
  // comes once the clock passes 370.
  if (RealNow() > lastFetchTime + REFRESH_SECONDS) StartCheckAndFixDependeciesAsynch();
}

double ZephraDataLoader::RealNow() const { return engine().time().unscaledTime; }

void ZephraDataLoader::StartCheckAndFixDependeciesAsynch() {
  // Keeps an exception of the service out of Start and Update. If it comes after the in-flight
  // flag was raised, the flag stays up until the give-up time lets a later attempt through.
  try {
    CheckAndFixDependeciesAsynch();
  } catch (const std::exception& e) {
    Log::Error(std::string("Zephra load remote config error: ") + e.what());
  }
}

void ZephraDataLoader::CheckAndFixDependeciesAsynch() {
  // Stamped before the early returns; otherwise a refused attempt would be repeated on every
  // frame.
  lastFetchTime = RealNow();
  if (dependenciesUnavailable || !service) return;
  if (onCheckingDependencies) {
    // Tested only when an attempt is made, so the real wait can exceed the limit: a cycle begun at
    // 0 is left alone at about 360 and given up at about 720.
    if (RealNow() - cycleStartTime < CYCLE_GIVE_UP_SECONDS) return;
    Log::Error("RemoteConfig: the last cycle had no answer in " + std::to_string(int(CYCLE_GIVE_UP_SECONDS)) +
               " s; it is given up and a new one starts");
  }
  onCheckingDependencies = true;
  cycleStartTime = RealNow();
  // Raised before the call, so the answer finds its own number current while those of earlier
  // cycles no longer match.
  const uint64_t id = ++cycle;
  service->CheckAndFixDependencies(ZephraWhileAlive(*this, [this, id](DependencyStatus status) {
    if (id != cycle) return;
    dependencyStatus = status;
    if (status == DependencyStatus::Available) {
      // The defaults go in before the fetch is asked for, and both run only for the cycle that is
      // still current.
      InitializeZephra();
      FetchDataAsync();
      Log::Error("RemoteConfig: Zephra DependencyStatus = Available");
    } else {
      // The cycle stays in flight for good: the service cannot run on this device.
      dependenciesUnavailable = true;
      AnalyticsUtils::LogServiceLoad(EventServiceLoad::Zephra_asyn_error);
      Log::Error(std::string("RemoteConfig: Could not resolve all Zephra dependencies: ") +
                 DependencyStatusName(status));
    }
  }));
}

void ZephraDataLoader::InitializeZephra() {
  service->SetDefaults({{ADS_MASTER_DATA_KEY, ""}, {ADS_PROBABILITY_KEY, ""}});
  Log::Error("RemoteConfig configured and ready!");
  isZephraInitialized = true;
}

void ZephraDataLoader::FetchDataAsync() {
  Log::Error("Fetching data...");
  // Read inside the dependency answer, which has just checked its number, so the fetch belongs to
  // the same cycle.
  const uint64_t id = cycle;
  service->Fetch(0, ZephraWhileAlive(*this, [this, id](FetchTaskState state) {
    if (id == cycle) FetchComplete(state);
  }));
}

void ZephraDataLoader::FetchComplete(FetchTaskState state) {
  // Whatever happens below, the cycle ends here, or no cycle would ever run again.
  try {
    // The task state only picks a log line; what happens next depends on the status in Info().
    switch (state) {
      case FetchTaskState::Canceled: Log::Error("Fetch canceled."); break;
      case FetchTaskState::Faulted: Log::Error("Fetch encountered an error."); break;
      case FetchTaskState::Completed: Log::Error("Fetch completed successfully!"); break;
    }
    const FetchInfo info = service->Info();
    switch (info.status) {
      case LastFetchStatus::Pending: Log::Error("Latest Fetch call still pending."); break;
      case LastFetchStatus::Failure:
        if (info.failureReason == FetchFailureReason::Throttled)
          Log::Error("Fetch throttled until " + ZephraUtcText(info.throttledEndTimeMs));
        else
          Log::Error("Fetch failed for unknown reason");
        OnFetchFailed();
        break;
      case LastFetchStatus::Success:
        // Activation comes first because OnFetchSuccess reads the values through GetString.
        service->ActivateFetched();
        Log::Error("Remote data loaded and ready (last fetch time " + ZephraUtcText(info.fetchTimeMs) + ").");
        OnFetchSuccess();
        break;
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("Zephra load remote config error: ") + e.what());
    AnalyticsUtils::LogServiceLoad(EventServiceLoad::Zephra_error);
  }
  // Placed after the catch so that an exception from the service or from applyAdsData also frees
  // the next cycle.
  onCheckingDependencies = false;
}

void ZephraDataLoader::OnFetchSuccess() {
  AnalyticsUtils::LogServiceLoad(LoadAdsData() ? EventServiceLoad::Zephra_loaded : EventServiceLoad::Zephra_error);
  TestLoadAppName();
}

void ZephraDataLoader::OnFetchFailed() { AnalyticsUtils::LogServiceLoad(EventServiceLoad::Zephra_error); }

bool ZephraDataLoader::LoadAdsData() {
  const std::string versions = service->GetString(ADS_MASTER_DATA_KEY);
  const std::string probability = service->GetString(ADS_PROBABILITY_KEY);
  // Both documents are needed: with one missing, neither is applied and the caller reports an
  // error.
  if (versions.empty() || probability.empty()) return false;
  // A document that does not read answers false, so the cycle reports an error.
  return applyAdsData && applyAdsData(versions, probability);
}

void ZephraDataLoader::TestLoadAppName() {
  Log::Error("RemoteConfig: appName = " + service->GetString(APP_NAME_KEY));
}

std::string ZephraDataLoader::JsonDataOf(const std::string& key) const {
  return service ? service->GetString(key) : std::string();
}

void ZephraDataLoader::OnABTestConfigLoaded(const ABTestData& data) {
  if (data.allow_report) AnalyticsUtils::LogABTestVersion(data.version_id);
}

}  // namespace ub
