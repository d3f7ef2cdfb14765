/*
 * Carries backend calls as JSON POSTs on worker threads and brings their outcomes back through the
 * main queue. The public calls are thin: they hand a name, session and request to Submit, which
 * writes the JSON on the caller's thread and queues a job. A worker takes the job in Work, Send
 * makes the exchange with its retries, and the job posts either a result or an error. One mutex
 * guards the job queue and the stop flag; Close sets the flag, wakes the threads and joins them.
 */
#include "services/http_backend.h"

#include <httplib.h>

#include <regex>

#include "engine/log.h"
#include "services/backend_wire.h"

namespace ub {
namespace {

using namespace wire;

// A readable error in the body wins over the status, unless its code is None. A bare 503 becomes
// ServiceUnavailable, and a bare 404 becomes InternalError with the number in its text.
BackendError ErrorOf(int status, const std::string& body) {
  if (std::optional<BackendError> error = ReadWire<BackendError>(body); error && error->code != BackendErrorCode::None)
    return *error;
  switch (status) {
    case 413:
      return {BackendErrorCode::DataTooLarge, "The request is too large for the backend"};
    case 429:
      return {BackendErrorCode::TooManyRequests, "Too many calls: wait a moment before the next one"};
    case 502:
    case 503:
    case 504:
      return {BackendErrorCode::ServiceUnavailable, "The backend cannot serve now (HTTP " + std::to_string(status) + ")"};
    default:
      return {BackendErrorCode::InternalError, "The backend answered HTTP " + std::to_string(status)};
  }
}

// JSON carries only UTF-8, so text that is not is refused here, with the error the server
// gives the same field when it checks it.
BackendErrorCode BadTextCode(const DisplayNameRequest&) { return BackendErrorCode::InvalidDisplayName; }
BackendErrorCode BadTextCode(const UserDataUpdateRequest&) { return BackendErrorCode::DataTooLarge; }
// Overload resolution prefers the two plain functions above for their own types; other requests
// fall to this template.
template <class Request>
BackendErrorCode BadTextCode(const Request&) {
  return BackendErrorCode::InvalidRequest;
}

std::optional<std::string> StrictText(const Json& j) {
  try {
    return j.dump();
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

// Status 0 means no answer came. 429 and 500 are left out, so a call answered with them fails at
// once, with no further attempt.
bool WorthRepeating(int status) { return status == 0 || status == 502 || status == 503 || status == 504; }

}  // namespace

bool HttpBackend::IsUsableUrl(const std::string& url) {
  // Static, so the expression is compiled once. The whole string has to match, so https, a path or
  // a query is refused.
  static const std::regex kUrl(R"(http://[A-Za-z0-9.\-]+(:[0-9]{1,5})?/?)");
  return std::regex_match(url, kUrl);
}

HttpBackend::HttpBackend(MainQueue& queue, HttpBackendSettings settings) : queue_(queue), settings_(std::move(settings)) {
  // IsUsableUrl allows one closing slash, so it is cut here. This comes before the workers start,
  // because they read settings_ without the mutex.
  if (!settings_.url.empty() && settings_.url.back() == '/') settings_.url.pop_back();
  // Zero or a negative count still starts one thread; with none, queued jobs would never run.
  for (int i = 0; i < std::max(1, settings_.workers); ++i) workers_.emplace_back([this] { Work(); });
}

HttpBackend::~HttpBackend() { Close(); }

// Waiting jobs are discarded without calling their callbacks, while a running one is waited for. A
// second call, such as the destructor's after an explicit Close, finds no thread left to join.
void HttpBackend::Close() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  changed_.notify_all();
  for (std::thread& worker : workers_)
    if (worker.joinable()) worker.join();
}

void HttpBackend::Work() {
  // Each worker has its own client, so threads do not share a connection. With two workers, calls
  // may finish in a different order from the one they were submitted in.
  httplib::Client client(settings_.url);
  client.set_connection_timeout(settings_.connectTimeout);
  client.set_read_timeout(settings_.readTimeout);
  client.set_write_timeout(settings_.readTimeout);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    std::function<void(httplib::Client&)> job = std::move(jobs_.front());
    jobs_.pop_front();
    // The job runs without the mutex: holding it would block Submit for the whole exchange, and
    // Pause, which locks the same mutex, would deadlock.
    lock.unlock();
    job(client);
    lock.lock();
  }
}

bool HttpBackend::Pause(std::chrono::milliseconds pause) {
  std::unique_lock lock(mutex_);
  // wait_for returns the value of stopping_, so a full pause gives true and Close cuts it short
  // with false.
  return !changed_.wait_for(lock, pause, [&] { return stopping_; });
}

HttpBackend::Exchange HttpBackend::Send(httplib::Client& client, const std::string& call, const std::string& session,
                                        const std::string& body, bool repeatable) {
  httplib::Headers headers;
  if (!session.empty()) headers.emplace(kSessionHeader, session);
  std::chrono::milliseconds pause = settings_.firstBackoff;
  Exchange exchange;
  for (int attempt = 1;; ++attempt) {
    httplib::Result result = client.Post(CallPath(call), headers, body, "application/json");
    // Cleared on each attempt, so the status and body of an earlier 503 do not survive when this
    // attempt gets no answer.
    exchange = {};
    if (result) {
      exchange.status = result->status;
      exchange.body = result->body;
      exchange.reached = true;
    } else {
      // A request that could not even connect was never sent, so any call may go again.
      exchange.reached = result.error() != httplib::Error::Connection;
    }
    // A call that is not repeatable goes again only when its connection was never made; after a
    // 503 or a lost answer the server may already have acted on it.
    const bool again = WorthRepeating(exchange.status) && (repeatable || !exchange.reached);
    // With 3 attempts and a first pause of 200 ms: send, wait 200, send, wait 400, send, return.
    // The last exchange is returned even when it failed.
    if (!again || attempt >= settings_.attempts || !Pause(pause)) return exchange;
    pause *= 2;
  }
}

template <class Result, class Request>
void HttpBackend::Submit(const char* call, const std::string& session, const Request& request, bool repeatable,
                         ResultCallback<Result> onResult, ErrorCallback onError) {
  // Written out now rather than in the job, so the caller's request need not outlive this call.
  std::optional<std::string> text = StrictText(ToJson(request));
  const BackendErrorCode badText = BadTextCode(request);
  // The job keeps call as a bare pointer, so it has to outlive the job; the callers below pass
  // string literals.
  auto job = [this, call, session, body = text.value_or(""), valid = text.has_value(), badText, repeatable,
              onResult = std::move(onResult), onError = std::move(onError)](httplib::Client& client) {
    const Exchange exchange = valid ? Send(client, call, session, body, repeatable) : Exchange{};
    std::optional<Result> result;
    BackendError error;
    // Text that cannot be sent still takes the way through the worker, so its error arrives from
    // the main queue like the others and not inside Submit.
    if (!valid) {
      error = {badText, "The request holds text that is not valid UTF-8"};
    } else if (exchange.status == 0) {
      error = {BackendErrorCode::ConnectionError, "The backend cannot be reached at " + settings_.url};
    } else if (exchange.status == 200) {
      result = ReadWire<Result>(exchange.body);
      if (!result) error = {BackendErrorCode::InternalError, std::string("The backend's answer to ") + call + " is unreadable"};
    } else {
      error = ErrorOf(exchange.status, exchange.body);
    }
    if (result) {
      // The closure holds copies and no pointer to the backend, so it can still run after the
      // backend is destroyed.
      queue_.Post([onResult, result = std::move(*result)] {
        if (onResult) onResult(result);
      });
    } else {
      queue_.Post([onError, error = std::move(error)] {
        if (onError) onError(error);
      });
    }
  };
  {
    std::lock_guard lock(mutex_);
    // After Close neither callback is called, so a caller must not depend on one to continue.
    if (stopping_) return;
    jobs_.push_back(std::move(job));
  }
  changed_.notify_one();
}

// Every call of the contract may be repeated: the server keys accounts by their login id,
// keeps the best value of a statistic, writes player data and names as given and records a
// completion once, so a call that arrives twice leaves what one would.
void HttpBackend::LoginWithDeviceId(const DeviceIdLoginRequest& request, ResultCallback<LoginResult> onResult,
                                    ErrorCallback onError) {
  // There is no session before login; the empty string makes Send leave the session header out.
  Submit<LoginResult>("LoginWithDeviceId", "", request, true, std::move(onResult), std::move(onError));
}
void HttpBackend::LoginWithCustomId(const CustomIdLoginRequest& request, ResultCallback<LoginResult> onResult,
                                    ErrorCallback onError) {
  Submit<LoginResult>("LoginWithCustomId", "", request, true, std::move(onResult), std::move(onError));
}
void HttpBackend::GetAccountInfo(const std::string& session, const AccountInfoRequest& request,
                                 ResultCallback<AccountInfoResult> onResult, ErrorCallback onError) {
  Submit<AccountInfoResult>("GetAccountInfo", session, request, true, std::move(onResult), std::move(onError));
}
void HttpBackend::UnlinkGameService(const std::string& session, const UnlinkGameServiceRequest& request,
                                    ResultCallback<UnlinkResult> onResult, ErrorCallback onError) {
  Submit<UnlinkResult>("UnlinkGameService", session, request, true, std::move(onResult), std::move(onError));
}
void HttpBackend::UpdateDisplayName(const std::string& session, const DisplayNameRequest& request,
                                    ResultCallback<DisplayNameResult> onResult, ErrorCallback onError) {
  Submit<DisplayNameResult>("UpdateDisplayName", session, request, true, std::move(onResult), std::move(onError));
}
void HttpBackend::GetTitleData(const std::string& session, const TitleDataRequest& request,
                               ResultCallback<TitleDataResult> onResult, ErrorCallback onError) {
  Submit<TitleDataResult>("GetTitleData", session, request, true, std::move(onResult), std::move(onError));
}
void HttpBackend::GetUserData(const std::string& session, const UserDataRequest& request,
                              ResultCallback<UserDataResult> onResult, ErrorCallback onError) {
  Submit<UserDataResult>("GetUserData", session, request, true, std::move(onResult), std::move(onError));
}
void HttpBackend::UpdateUserData(const std::string& session, const UserDataUpdateRequest& request,
                                 ResultCallback<UserDataUpdateResult> onResult, ErrorCallback onError) {
  Submit<UserDataUpdateResult>("UpdateUserData", session, request, true, std::move(onResult), std::move(onError));
}
void HttpBackend::UpdatePlayerStatistics(const std::string& session, const StatisticsUpdateRequest& request,
                                         ResultCallback<StatisticsUpdateResult> onResult, ErrorCallback onError) {
  Submit<StatisticsUpdateResult>("UpdatePlayerStatistics", session, request, true, std::move(onResult),
                                 std::move(onError));
}
void HttpBackend::ReportShapeCompletion(const std::string& session, const ShapeCompletionRequest& request,
                                        ResultCallback<ShapeCompletionResult> onResult, ErrorCallback onError) {
  Submit<ShapeCompletionResult>("ReportShapeCompletion", session, request, true, std::move(onResult),
                                std::move(onError));
}
void HttpBackend::GetPlayerStatistics(const std::string& session, const PlayerStatisticsRequest& request,
                                      ResultCallback<PlayerStatisticsResult> onResult, ErrorCallback onError) {
  Submit<PlayerStatisticsResult>("GetPlayerStatistics", session, request, true, std::move(onResult),
                                 std::move(onError));
}
void HttpBackend::GetLeaderboard(const std::string& session, const LeaderboardRequest& request,
                                 ResultCallback<LeaderboardResult> onResult, ErrorCallback onError) {
  Submit<LeaderboardResult>("GetLeaderboard", session, request, true, std::move(onResult), std::move(onError));
}
void HttpBackend::GetLeaderboardAroundPlayer(const std::string& session, const LeaderboardAroundPlayerRequest& request,
                                             ResultCallback<LeaderboardResult> onResult, ErrorCallback onError) {
  // Reads the same LeaderboardResult as GetLeaderboard, so a change to that type affects both
  // calls.
  Submit<LeaderboardResult>("GetLeaderboardAroundPlayer", session, request, true, std::move(onResult),
                            std::move(onError));
}

}  // namespace ub
