/*
 * Turns HTTP posts into calls on the PostgreSQL backend and the answers back into JSON. Start
 * checks the level shapes, migrates and prepares the database, binds the port and only then starts
 * the listener thread, so no request is served before the records are ready. The worker threads
 * run Handle, which charges the rate limiter, finds the player behind the session where the call
 * needs one, and wraps the outcome with its HTTP status. Handle itself does not touch the socket,
 * so it can also be called directly.
 */
#include "server/backend_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <type_traits>
#include <variant>

#include "engine/log.h"
#include "server/migrations.h"
#include "services/backend_wire.h"
#include "services/title_data_files.h"

namespace ub {
namespace {

using namespace wire;

HttpReply ErrorReply(BackendErrorCode code, std::string message) {
  return {HttpStatusOf(code), WriteWire(ToJson(BackendError{code, std::move(message)}))};
}

template <class T>
HttpReply AnswerReply(const BackendAnswer<T>& answer) {
  // A missing result is what marks a failure; the error code then picks the status and the error
  // becomes the body.
  if (!answer.result) return {HttpStatusOf(answer.error.code), WriteWire(ToJson(answer.error))};
  return {200, WriteWire(ToJson(*answer.result))};
}

constexpr size_t kMaxSessionLength = 128;

}  // namespace

int HttpStatusOf(BackendErrorCode code) {
  switch (code) {
    case BackendErrorCode::None:
      return 200;
    case BackendErrorCode::NotLoggedIn:
      return 401;
    case BackendErrorCode::TooManyRequests:
      return 429;
    case BackendErrorCode::DataTooLarge:
      return 413;
    case BackendErrorCode::NameNotAvailable:
      return 409;
    case BackendErrorCode::ScoreNotVerified:
      return 403;
    case BackendErrorCode::InternalError:
      return 500;
    case BackendErrorCode::ConnectionError:
    case BackendErrorCode::ServiceUnavailable:
      return 503;
    // Codes without a case of their own, such as InvalidRequest, StatisticNotFound or
    // StrokeNotSolved, count as faults in the request.
    default:
      return 400;
  }
}

// Members are built in the order they are declared, not the order written here. settings_ must
// stay first because the others read it after the argument has been moved from, and pool_ and
// strokes_ must come before backend_, which is given both.
BackendServer::BackendServer(BackendServerSettings settings)
    : settings_(std::move(settings)),
      pool_(settings_.database),
      strokes_(StrokeChecker::FromFolder(settings_.assetsDir / "levels")),
      backend_(pool_, strokes_, PgBackendSettings{"unbroken", settings_.checkScores}),
      limiter_(settings_.callsPerSecond, settings_.callBurst) {}

BackendServer::~BackendServer() { Stop(); }

int64_t BackendServer::NowMs() const {
  if (settings_.clockMs) return settings_.clockMs();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::unique_ptr<BackendServer> BackendServer::Start(BackendServerSettings settings, std::string& error) {
  // Every early return below destroys this half-made server, whose destructor calls Stop; that is
  // why Stop has to cope with a missing http_ and a thread that was not started.
  std::unique_ptr<BackendServer> server(new BackendServer(std::move(settings)));
  if (server->strokes_.shapeCount() == 0) {
    error = "no shapes in " + (server->settings_.assetsDir / "levels").string() + ": scores could not be checked";
    return nullptr;
  }
  try {
    // Acquire reports an unreachable database by throwing, while ApplyMigrations returns false
    // with its reason, so both ways are handled. The lease ends with this block, before Prepare
    // borrows a connection of its own.
    PgPool::Lease lease = server->pool_.Acquire();
    if (!ApplyMigrations(*lease, BuiltInMigrations(), error)) {
      error = "the database schema could not be brought up to date: " + error;
      return nullptr;
    }
  } catch (const std::exception& e) {
    error = std::string("cannot reach the database: ") + e.what();
    return nullptr;
  }
  const auto titleData =
      server->settings_.titleData ? *server->settings_.titleData : LoadTitleDataFolder(server->settings_.assetsDir / "backend");
  if (!server->backend_.Prepare(server->NowMs(), titleData, error)) {
    error = "cannot set up the records: " + error;
    return nullptr;
  }

  auto http = std::make_unique<httplib::Server>();
  // A setting of 0 or less still gives one worker, since without any no request would be answered.
  const int threads = std::max(1, server->settings_.threads);
  http->new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
  http->set_payload_max_length(kMaxRequestBytes);
  http->set_read_timeout(5, 0);
  http->set_write_timeout(5, 0);
  // A kept-alive connection holds its thread until it goes quiet: keep that short.
  http->set_keep_alive_timeout(2);
  http->set_tcp_nodelay(true);
  // A plain pointer is enough for the handlers: returning the unique_ptr does not move the object,
  // and the destructor stops and joins the listener before the members go.
  BackendServer* self = server.get();
  http->Post(R"(/v1/([A-Za-z]+))", [self](const httplib::Request& request, httplib::Response& response) {
    const HttpReply reply = self->Handle(request.matches[1].str(), request.get_header_value(kSessionHeader), request.body);
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  });
  http->Get("/health", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("ok\n", "text/plain");
  });
  http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // The library also comes here for error statuses that Handle chose; those already carry a JSON
    // body, which must be kept. An empty body means the library refused the request itself, for
    // example with 413 for an oversized payload or 404 for an unknown path.
    if (!response.body.empty()) return;
    const BackendErrorCode code =
        response.status == 413 ? BackendErrorCode::DataTooLarge : BackendErrorCode::InvalidRequest;
    const int status = response.status;
    response.set_content(WriteWire(ToJson(BackendError{code, "HTTP " + std::to_string(status)})), "application/json");
  });
  // The library listens with a backlog of 5, so a burst of new connections waits a second
  // for SYN retries; listening again on the same socket raises the backlog.
  int listening = -1;
  http->set_socket_options([&listening](socket_t sock) {
    listening = sock;
    // Setting this hook replaces the library's default socket options, so they are applied here by
    // hand.
    httplib::default_socket_options(sock);
  });
  const std::string& host = server->settings_.host;
  const int port = server->settings_.port;
  // Both kinds of bind end in one test: a failed bind_to_port is turned into -1, as
  // bind_to_any_port reports failure itself. With port 0 the number actually given is kept for
  // port().
  server->port_ = port == 0 ? http->bind_to_any_port(host) : (http->bind_to_port(host, port) ? port : -1);
  if (server->port_ <= 0) {
    error = "cannot listen on " + host + ":" + std::to_string(port);
    return nullptr;
  }
  if (listening >= 0) ::listen(listening, 1024);
  // http_ must be in place before the thread starts, because the thread reaches it through self.
  server->http_ = std::move(http);
  server->listener_ = std::thread([self] { self->http_->listen_after_bind(); });
  Log::Info("Backend server: listening on http://" + host + ":" + std::to_string(server->port_));
  return server;
}

void BackendServer::Wait() {
  if (listener_.joinable()) listener_.join();
}

void BackendServer::Stop() {
  // Stopping makes listen_after_bind return, so the join below can finish. After a join the thread
  // is no longer joinable, which lets the destructor call Stop again after an explicit one.
  if (http_) http_->stop();
  if (listener_.joinable()) listener_.join();
}

HttpReply BackendServer::Handle(std::string_view call, const std::string& session, std::string_view body) {
  // The HTTP layer applies the same limit; this check covers direct callers of Handle.
  if (body.size() > kMaxRequestBytes) return ErrorReply(BackendErrorCode::DataTooLarge, "The request is too large");
  const int64_t now = NowMs();
  auto bad = [&] { return ErrorReply(BackendErrorCode::InvalidRequest, "The body is not a " + std::string(call) + " request"); };
  auto busy = [] {
    return ErrorReply(BackendErrorCode::TooManyRequests, "Too many calls: wait a moment before the next one");
  };

  // Logins: limited per login id, since there is no player yet.
  if (call == "LoginWithDeviceId") {
    auto request = ReadWire<DeviceIdLoginRequest>(body);
    if (!request) return bad();
    // The prefix keeps device, custom and session keys apart in the one limiter. The cut at 100
    // bytes bounds the size of the key; the backend refuses longer ids anyway.
    if (!limiter_.Take("device:" + request->AndroidDeviceId.substr(0, 100))) return busy();
    return AnswerReply(backend_.LoginWithDeviceId(*request, now));
  }
  if (call == "LoginWithCustomId") {
    auto request = ReadWire<CustomIdLoginRequest>(body);
    if (!request) return bad();
    if (!limiter_.Take("custom:" + request->CustomId.substr(0, 100))) return busy();
    return AnswerReply(backend_.LoginWithCustomId(*request, now));
  }

  // Every other call acts for the player of a live session, and only for them.
  auto player = [&]() -> std::variant<std::string, HttpReply> {
    if (session.empty() || session.size() > kMaxSessionLength)
      return ErrorReply(BackendErrorCode::NotLoggedIn, "No live session: log in first");
    // Keyed on the ticket so a flood is turned away before it costs a database call.
    if (!limiter_.Take("session:" + session)) return busy();
    try {
      // An unknown or ended session comes back empty, but a database failure is thrown. The two
      // need different answers: 401 tells the client to log in again, 503 that its session may
      // still be good.
      std::optional<std::string> id = backend_.PlayerOf(session, now);
      if (!id) return ErrorReply(BackendErrorCode::NotLoggedIn, "No live session: log in first");
      return *id;
    } catch (const std::exception&) {
      return ErrorReply(BackendErrorCode::ServiceUnavailable, "The backend's database cannot be reached");
    }
  };
  // Parses the body before looking up the player, so a malformed request costs neither a limiter
  // token nor a query. type_identity only carries the request type into the lambda. Operations
  // that ignore the player, such as GetTitleData, still need a live session because it is checked
  // here.
  auto serve = [&]<class Request>(std::type_identity<Request>, auto operation) -> HttpReply {
    std::optional<Request> request = ReadWire<Request>(body);
    if (!request) return bad();
    auto who = player();
    if (auto* reply = std::get_if<HttpReply>(&who)) return *reply;
    return AnswerReply(operation(std::get<std::string>(who), *request));
  };
  using std::type_identity;
  if (call == "GetAccountInfo")
    return serve(type_identity<AccountInfoRequest>(), [&](auto& p, auto&) { return backend_.GetAccountInfo(p); });
  if (call == "UnlinkGameService")
    return serve(type_identity<UnlinkGameServiceRequest>(), [&](auto& p, auto&) { return backend_.UnlinkGameService(p); });
  if (call == "UpdateDisplayName")
    return serve(type_identity<DisplayNameRequest>(), [&](auto& p, auto& r) { return backend_.UpdateDisplayName(p, r); });
  if (call == "GetTitleData")
    return serve(type_identity<TitleDataRequest>(), [&](auto&, auto& r) { return backend_.GetTitleData(r); });
  if (call == "GetUserData")
    return serve(type_identity<UserDataRequest>(), [&](auto& p, auto& r) { return backend_.GetUserData(p, r); });
  if (call == "UpdateUserData")
    return serve(type_identity<UserDataUpdateRequest>(),
                 [&](auto& p, auto& r) { return backend_.UpdateUserData(p, r, now); });
  if (call == "ReportShapeCompletion")
    return serve(type_identity<ShapeCompletionRequest>(),
                 [&](auto& p, auto& r) { return backend_.ReportShapeCompletion(p, r, now); });
  if (call == "UpdatePlayerStatistics")
    return serve(type_identity<StatisticsUpdateRequest>(),
                 [&](auto& p, auto& r) { return backend_.UpdatePlayerStatistics(p, r, now); });
  if (call == "GetPlayerStatistics")
    return serve(type_identity<PlayerStatisticsRequest>(),
                 [&](auto& p, auto& r) { return backend_.GetPlayerStatistics(p, r, now); });
  if (call == "GetLeaderboard")
    return serve(type_identity<LeaderboardRequest>(), [&](auto&, auto& r) { return backend_.GetLeaderboard(r, now); });
  if (call == "GetLeaderboardAroundPlayer")
    return serve(type_identity<LeaderboardAroundPlayerRequest>(),
                 [&](auto& p, auto& r) { return backend_.GetLeaderboardAroundPlayer(p, r, now); });
  // The status is written out because HttpStatusOf would give 400 for InvalidRequest.
  return {404, WriteWire(ToJson(BackendError{BackendErrorCode::InvalidRequest, "No such call"}))};
}

}  // namespace ub
