// Feeds arbitrary text to the JSON layer every stored or received record goes through:
// parsing, member reads of each kind and printing must never crash or throw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace {

struct Sample {
  int count = 0;
  std::string name;
  std::vector<float> values;
  bool on = false;
};

bool FromJson(const ub::Json& j, Sample& s) {
  ub::ReadMember(j, "count", s.count);
  ub::ReadMember(j, "name", s.name);
  ub::ReadMember(j, "values", s.values);
  ub::ReadMember(j, "on", s.on);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto json = ub::ParseJson(text);
  if (!json) return 0;
  Sample sample;
  ub::ReadValue(*json, sample);
  std::vector<Sample> list;
  ub::ReadValue(*json, list);
  if (json->is_object())
    for (auto& [key, value] : json->items()) {
      Sample nested;
      ub::ReadMember(*json, key, nested);
      (void)value;
    }
  std::string again = ub::DumpJson(*json);
  // What was printed parses back to the same value.
  auto reparsed = ub::ParseJson(again);
  if (!reparsed || *reparsed != *json) __builtin_trap();
  return 0;
}
