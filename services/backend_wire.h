#pragma once
// The backend's records as JSON, the same on both ends of the HTTP backend: each request
// and result is an object whose members are named as the record's fields. Readers refuse a
// member of the wrong type and leave missing ones at their defaults.
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/json.h"

namespace ub {

// The path of a call: "/v1/" and the contract's method name.
inline std::string CallPath(std::string_view call) { return "/v1/" + std::string(call); }
// The header that carries the session ticket.
inline constexpr const char* kSessionHeader = "X-Session-Ticket";

}  // namespace ub

// Apart from the log's JSON of the same records, which is of another form.
namespace ub::wire {

#define UB_WIRE(T)                  \
  Json ToJson(const T& value);      \
  bool FromJson(const Json& j, T& out);
UB_WIRE(BackendError)
UB_WIRE(DeviceIdLoginRequest)
UB_WIRE(CustomIdLoginRequest)
UB_WIRE(LoginResult)
UB_WIRE(AccountInfoRequest)
UB_WIRE(AccountInfoResult)
UB_WIRE(UnlinkGameServiceRequest)
UB_WIRE(UnlinkResult)
UB_WIRE(DisplayNameRequest)
UB_WIRE(DisplayNameResult)
UB_WIRE(TitleDataRequest)
UB_WIRE(TitleDataResult)
UB_WIRE(UserDataRequest)
UB_WIRE(UserDataResult)
UB_WIRE(UserDataUpdateRequest)
UB_WIRE(UserDataUpdateResult)
UB_WIRE(StatisticsUpdateRequest)
UB_WIRE(StatisticsUpdateResult)
UB_WIRE(ShapeCompletionRequest)
UB_WIRE(ShapeCompletionResult)
UB_WIRE(PlayerStatisticsRequest)
UB_WIRE(PlayerStatisticsResult)
UB_WIRE(LeaderboardRequest)
UB_WIRE(LeaderboardAroundPlayerRequest)
UB_WIRE(LeaderboardResult)
#undef UB_WIRE

// A record read from text; nullopt when the text is not JSON or not the record.
template <class T>
std::optional<T> ReadWire(std::string_view text) {
  std::optional<Json> j = ParseJson(text);
  T out{};
  if (!j || !j->is_object() || !FromJson(*j, out)) return std::nullopt;
  return out;
}

inline std::string WriteWire(const Json& j) { return DumpJson(j); }

}  // namespace ub::wire
