/*
 * Converts the progress record to JSON text and back, keeping what it can of a damaged record.
 * ReadUserData parses the text and either explains through WhyNotJson why it cannot be used or
 * hands the object to a RecordReader, which fills the UserData member by member and adds a line to
 * the shared repairs list for what it changes or drops. Writing goes from WriteUserData through
 * the two ToJson functions. Nothing is logged or stored here; the caller acts on the error and the
 * repairs.
 */
#include "player/user_data_json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace ub {
namespace {

// Builds nothing: it only collects the parser's message, so even a hostile text costs no
// memory or recursion.
class ParseErrorOnly : public nlohmann::json_sax<Json> {
 public:
  std::string message;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    message = e.what();
    return false;
  }
};

// Runs only after ParseJson has refused the text, as a second pass that finds the reason; a
// grammatical text leaves the message empty, and then only the depth is left to blame.
std::string WhyNotJson(std::string_view text) {
  ParseErrorOnly sax;
  try {
    Json::sax_parse(text.begin(), text.end(), &sax);
  } catch (...) {
    return "the text is not valid JSON";
  }
  if (!sax.message.empty()) return sax.message;
  return "the text is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
}

// A member's text for a repair line, cut short.
std::string Shown(const Json& value) {
  std::string text = DumpJson(value);
  // 37 characters plus the three dots make 40, the same limit as for a text shown whole.
  return text.size() <= 40 ? text : text.substr(0, 37) + "...";
}

// A whole number at any size; huge ones come back at the int64 limits.
std::optional<int64_t> WholeNumber(const Json& value) {
  int64_t n = 0;
  if (ReadValue(value, n)) return n;
  if (value.is_number_unsigned()) return std::numeric_limits<int64_t>::max();
  // 1e300 comes back as the int64 maximum and -1e300 as the minimum, while 2.5 gives nothing. The
  // exact size does not matter, since Count clamps at both ends.
  if (value.is_number_float()) {
    double d = value.get<double>();
    if (std::isfinite(d) && std::trunc(d) == d)
      return d > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return std::nullopt;
}

// Reads one record into fields the caller owns. Missing members are passed over silently, so the
// fields must hold their defaults beforehand.
class RecordReader {
 public:
  explicit RecordReader(std::vector<std::string>& repairs) : repairs_(repairs) {}

  // Counts are never negative; a wrong one reads as 0 and a huge one as the int32 maximum.
  void Count(const Json& j, const char* name, int32_t& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    std::optional<int64_t> n = WholeNumber(*it);
    // Here and for a negative number out is not written: it already holds 0, the default of the
    // UserData members read this way.
    if (!n) return Repair(std::string("\"") + name + "\" is " + Shown(*it) + ", not a whole number: read as 0");
    if (*n < 0) return Repair(std::string("\"") + name + "\" is negative (" + Shown(*it) + "): read as 0");
    // 3000000000 becomes 2147483647 here; past this check the cast below is within range.
    if (*n > std::numeric_limits<int32_t>::max()) {
      out = std::numeric_limits<int32_t>::max();
      return Repair(std::string("\"") + name + "\" is too large (" + Shown(*it) + "): read as " + std::to_string(out));
    }
    out = int32_t(*n);
  }

  void Packs(const Json& j, std::vector<PackState>& out) {
    auto it = j.find("listPacks");
    if (it == j.end()) return;
    if (!it->is_array()) return Repair("\"listPacks\" is " + Shown(*it) + ", not a list: no pack read");
    for (size_t i = 0; i < it->size(); ++i) {
      std::optional<PackState> state = Pack((*it)[i], i);
      if (!state) continue;
      // Each pack id keeps one state, as UserData lookups use only the first. Shapes 1, 2 in the
      // first copy and 2, 3 in the second merge to 1, 2, 3, since CompleteShape passes over
      // repeats.
      auto same = std::find_if(out.begin(), out.end(), [&](const PackState& s) { return s.packId == state->packId; });
      if (same == out.end()) {
        out.push_back(std::move(*state));
        continue;
      }
      // Nothing of either copy is lost: the pack stays unlocked if either says so.
      Repair("pack " + std::to_string(state->packId) + " has two states: merged into the first");
      same->isUnlocked = same->isUnlocked || state->isUnlocked;
      for (int32_t shapeId : state->listCompletedShape) same->CompleteShape(shapeId);
    }
  }

 private:
  std::optional<PackState> Pack(const Json& j, size_t index) {
    const std::string entry = "pack state #" + std::to_string(index + 1);
    if (!j.is_object()) {
      Repair(entry + " is " + Shown(j) + ", not an object: dropped");
      return std::nullopt;
    }
    PackState state;
    // Without an id the shapes cannot be assigned to any pack, so the entry is given up; the later
    // members have a usable fallback instead.
    if (!ReadMember(j, "packId", state.packId)) {
      Repair(entry + " has no usable \"packId\": dropped");
      return std::nullopt;
    }
    const std::string pack = "pack " + std::to_string(state.packId);
    if (!ReadOptionalMember(j, "isUnlocked", state.isUnlocked))
      Repair(pack + ": \"isUnlocked\" is " + Shown(*j.find("isUnlocked")) + ", not true or false: read as false");
    auto shapes = j.find("listCompletedShape");
    if (shapes == j.end()) return state;
    if (!shapes->is_array()) {
      Repair(pack + ": \"listCompletedShape\" is " + Shown(*shapes) + ", not a list: no shape read");
      return state;
    }
    for (const Json& item : *shapes) {
      int32_t shapeId = 0;
      if (!ReadValue(item, shapeId)) {
        Repair(pack + ": completed shape " + Shown(item) + " is not a shape id: dropped");
      } else if (state.IsCompletedShape(shapeId)) {
        Repair(pack + ": shape " + std::to_string(shapeId) + " is listed twice: kept once");
      } else {
        // The check above keeps the list free of repeats, on which nCompletedShape and the
        // unlocking of the next pack rely.
        state.listCompletedShape.push_back(shapeId);
      }
    }
    return state;
  }

  void Repair(std::string line) { repairs_.push_back(std::move(line)); }

  // Belongs to the UserDataReading being built, which has to outlive the reader.
  std::vector<std::string>& repairs_;
};

}  // namespace

UserDataReading ReadUserData(std::string_view text) {
  UserDataReading reading;
  std::optional<Json> j = ParseJson(text);
  if (!j) {
    reading.error = WhyNotJson(text);
    return reading;
  }
  if (!j->is_object()) {
    reading.error = "the record is " + Shown(*j) + ", not a JSON object";
    return reading;
  }
  reading.readable = true;
  try {
    RecordReader read(reading.repairs);
    UserData& data = reading.userData;
    read.Count(*j, "coin", data.coin);
    read.Packs(*j, data.listPacks);
    read.Count(*j, "chestLevel", data.chestLevel);
    read.Count(*j, "currentChestProgress", data.currentChestProgress);
  } catch (...) {  // only running out of memory gets here
    // Starting over also sets readable back to false, so that a half-filled record is not taken
    // for the player's progress.
    reading = {};
    reading.error = "out of memory while reading the record";
  }
  return reading;
}

OrderedJson ToJson(const PackState& state) {
  // OrderedJson keeps members in the order they are added, so the stored text follows this
  // sequence.
  OrderedJson j = OrderedJson::object();
  j["canOpen"] = state.canOpen();
  j["nCompletedShape"] = state.nCompletedShape();
  j["packId"] = state.packId;
  j["isUnlocked"] = state.isUnlocked;
  j["listCompletedShape"] = state.listCompletedShape;
  return j;
}

OrderedJson ToJson(const UserData& data) {
  OrderedJson packs = OrderedJson::array();
  for (const PackState& state : data.listPacks) packs.push_back(ToJson(state));
  OrderedJson j = OrderedJson::object();
  j["coin"] = data.coin;
  j["listPacks"] = std::move(packs);
  j["chestLevel"] = data.chestLevel;
  j["currentChestProgress"] = data.currentChestProgress;
  return j;
}

std::string WriteUserData(const UserData& data) {
  // Only numbers and booleans: dumping cannot meet invalid text.
  return ToJson(data).dump();
}

}  // namespace ub
