/*
 * Reads the ads settings from JSON text, writes them back, and answers which ad kinds an app
 * version may use. Reading runs top down: the document reader parses the text and hands each
 * platform block to the platform reader, which calls the entry and probability readers. They share
 * one error string, and the first problem found ends the reading. The two setup methods let
 * probability blocks and version lists come from different documents.
 */
#include "ads/ads_master_data.h"

#include <cmath>

namespace ub {

// The pointer leads into versionEnable itself, so it must not be kept once that list is replaced
// or changed.
const AdsVersionEnableData* AdsPlatformData::GetVersionData(int versionCode) const {
  for (const AdsVersionEnableData& entry : versionEnable)
    if (entry.versionCode == versionCode) return &entry;
  return nullptr;
}

// A version code with no entry gets no ads of this kind: the null entry already makes the result
// false, and enableBanner is not looked at.
bool AdsPlatformData::VersionAllowBanner(int versionCode) const {
  const AdsVersionEnableData* entry = GetVersionData(versionCode);
  return entry && entry->enableBanner;
}

bool AdsPlatformData::VersionAllowInter(int versionCode) const {
  const AdsVersionEnableData* entry = GetVersionData(versionCode);
  return entry && entry->enableInter;
}

bool AdsPlatformData::VersionAllowRewardedVideo(int versionCode) const {
  const AdsVersionEnableData* entry = GetVersionData(versionCode);
  return entry && entry->enableReward;
}

// Each block is replaced as a whole, including members the other document left out. If that
// document gave only inter_probability 0.5, the thresholds here go back to the defaults, 30 and
// 450.
void AdsMasterData::SetupProbabilityData(const AdsMasterData& other) {
  android.probability = other.android.probability;
  iOS.probability = other.iOS.probability;
}

// The lists are replaced, not merged. An empty list from the other document therefore leaves every
// version without ads.
void AdsMasterData::SetupVersionData(const AdsMasterData& other) {
  android.versionEnable = other.android.versionEnable;
  iOS.versionEnable = other.iOS.versionEnable;
}

namespace {

// Each reader says which member it could not take, so the one log line names it.
bool ReadAdsVersionEntry(const Json& j, AdsVersionEnableData& out, std::string& error) {
  // The comma expression stores the message and then returns false, here and in the readers below.
  if (!j.is_object()) return error = "a versionEnable entry is not an object", false;
  for (auto [name, field] : {std::pair{"enableBanner", &out.enableBanner}, std::pair{"enableInter", &out.enableInter},
                             std::pair{"enableReward", &out.enableReward}})
    if (!ReadOptionalMember(j, name, *field)) return error = std::string(name) + " is not true or false", false;
  // An entry without a versionCode keeps 0, so it is accepted but applies to version 0 only.
  if (!ReadOptionalMember(j, "versionCode", out.versionCode)) return error = "versionCode is not a whole number", false;
  return true;
}

bool ReadAdsProbability(const Json& j, AdsProbabilityData& out, std::string& error) {
  if (!j.is_object()) return error = "probability is not an object", false;
  // Written as !(x >= 0) rather than x < 0 so that a NaN is refused too, since comparisons with
  // NaN are false. Both ends, 0 and 1, are accepted.
  if (!ReadOptionalMember(j, "inter_probability", out.inter_probability) || !(out.inter_probability >= 0) ||
      out.inter_probability > 1)
    return error = "inter_probability is not a number from 0 to 1", false;
  // Both thresholds share one range check; the upper limit is 7 * 24 * 3600 = 604800 seconds,
  // itself still accepted.
  for (auto [name, field] : {std::pair{"inter_game_duration_threshold", &out.inter_game_duration_threshold},
                             std::pair{"inter_sleep_threshold", &out.inter_sleep_threshold}})
    if (!ReadOptionalMember(j, name, *field) || !(*field >= 0) || *field > kMaxAdsThresholdSeconds)
      return error = std::string(name) + " is not a number of seconds from 0 to a week", false;
  return true;
}

bool ReadAdsPlatform(const Json& j, AdsPlatformData& out, std::string& error) {
  if (!j.is_object()) return error = "not an object", false;
  if (auto it = j.find("versionEnable"); it != j.end()) {
    if (!it->is_array()) return error = "versionEnable is not a list", false;
    // The size is checked before any entry is read, so an over-long list costs no further work.
    // 100 entries pass, 101 do not.
    if (it->size() > kMaxAdsVersionEntries)
      return error = "versionEnable has " + std::to_string(it->size()) + " entries, more than " +
                     std::to_string(kMaxAdsVersionEntries),
             false;
    // Entries are gathered aside and moved into place once all of them have been read, so a bad
    // entry never leaves a half-filled list in out.
    std::vector<AdsVersionEnableData> list;
    for (const Json& element : *it) {
      AdsVersionEnableData entry;
      if (!ReadAdsVersionEntry(element, entry, error)) return false;
      list.push_back(entry);
    }
    out.versionEnable = std::move(list);
  }
  if (auto it = j.find("probability"); it != j.end() && !ReadAdsProbability(*it, out.probability, error)) return false;
  return true;
}

}  // namespace

AdsMasterDataReading ReadAdsMasterData(std::string_view text) {
  AdsMasterDataReading reading;
  const JsonParse parse = ParseJsonDocument(text, kMaxAdsDocumentBytes);
  if (!parse.value) return reading.error = parse.error, reading;
  const std::optional<Json>& json = parse.value;
  // Both platforms are read into this local value, which reaches reading.data only at the end. A
  // refusal in the second block thus also drops what the first one gave.
  AdsMasterData data;
  for (auto [name, block] : {std::pair{"android", &data.android}, std::pair{"iOS", &data.iOS}}) {
    auto it = json->find(name);
    // A platform the document does not mention keeps its defaults: an empty version list, which
    // allows no ads, and the default pacing numbers.
    if (it == json->end()) continue;
    std::string error;
    if (!ReadAdsPlatform(*it, *block, error)) {
      // The platform name goes in front of the reader's message, as in "iOS: versionCode is not a
      // whole number".
      reading.error = std::string(name) + ": " + error;
      return reading;
    }
  }
  reading.data = std::move(data);
  return reading;
}

namespace {

OrderedJson AdsPlatformToJson(const AdsPlatformData& p) {
  // Created as an array explicitly so that an empty list is written as [] and not as null, which
  // ReadAdsPlatform would refuse as not a list.
  OrderedJson list = OrderedJson::array();
  for (const AdsVersionEnableData& e : p.versionEnable)
    list.push_back({{"versionCode", e.versionCode},
                    {"enableBanner", e.enableBanner},
                    {"enableInter", e.enableInter},
                    {"enableReward", e.enableReward}});
  return {{"versionEnable", list},
          {"probability",
           {{"inter_probability", p.probability.inter_probability},
            {"inter_game_duration_threshold", p.probability.inter_game_duration_threshold},
            {"inter_sleep_threshold", p.probability.inter_sleep_threshold}}}};
}

}  // namespace

OrderedJson ToJson(const AdsMasterData& data) {
  return {{"android", AdsPlatformToJson(data.android)}, {"iOS", AdsPlatformToJson(data.iOS)}};
}

}  // namespace ub
