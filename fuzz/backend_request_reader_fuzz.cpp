// The backend server's request reader: any body, for any call, is read into its record or
// refused, without a crash, and a record read back from its own JSON is the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "services/backend_wire.h"

namespace {

template <class T>
void Read(std::string_view text) {
  std::optional<T> record = ub::wire::ReadWire<T>(text);
  if (!record) return;
  const std::string again = ub::wire::WriteWire(ub::wire::ToJson(*record));
  std::optional<T> reread = ub::wire::ReadWire<T>(again);
  UB_FUZZ_CHECK(reread.has_value());
  UB_FUZZ_CHECK(ub::wire::WriteWire(ub::wire::ToJson(*reread)) == again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Read<ub::DeviceIdLoginRequest>(text);
  Read<ub::CustomIdLoginRequest>(text);
  Read<ub::DisplayNameRequest>(text);
  Read<ub::TitleDataRequest>(text);
  Read<ub::UserDataRequest>(text);
  Read<ub::UserDataUpdateRequest>(text);
  Read<ub::StatisticsUpdateRequest>(text);
  Read<ub::ShapeCompletionRequest>(text);
  Read<ub::PlayerStatisticsRequest>(text);
  Read<ub::LeaderboardRequest>(text);
  Read<ub::LeaderboardAroundPlayerRequest>(text);
  Read<ub::BackendError>(text);
  return 0;
}
