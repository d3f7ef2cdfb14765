/*
 * Turns the backend's records into JSON and back through pairs of overloads, which the templates
 * in the header pick by record type. Writers build a whole JSON value; readers fill the record
 * member by member and return false at the first one they refuse. A refused record may be half
 * filled, so its contents must not be used; ReadWire discards it. Parts shared by several records,
 * such as accounts, login options and string maps, have their own helpers here.
 */
#include "services/backend_wire.h"

namespace ub::wire {
namespace {

// Returns a bool so that readers can chain members with && and stop at the first one refused.
template <class T>
bool Opt(const Json& j, std::string_view name, T& out) {
  return ReadOptionalMember(j, name, out);
}

// An object of strings; a missing member leaves out empty.
bool ReadStringMap(const Json& j, std::string_view name, std::map<std::string, std::string>& out) {
  auto it = j.find(name);
  if (it == j.end()) return true;
  // Null is refused here, unlike in ReadOptionalInt: only a missing member stands for an empty
  // map.
  if (!it->is_object()) return false;
  for (auto& [key, value] : it->items()) {
    if (!value.is_string()) return false;
    // Entries are added to what out already holds, and those read before a refused value stay in
    // it.
    out[key] = value.get<std::string>();
  }
  return true;
}

// Missing and null both leave out as it was, so the caller should pass an empty optional. The
// number is read into a local first, so a refused value never reaches out.
bool ReadOptionalInt(const Json& j, std::string_view name, std::optional<int>& out) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return true;
  int value = 0;
  if (!ReadValue(*it, value)) return false;
  out = value;
  return true;
}

// Unset options are written as an explicit null, which InfoFromJson reads back as unset.
Json InfoToJson(const std::optional<LoginInfoRequest>& info) {
  return info ? Json{{"GetUserAccountInfo", info->GetUserAccountInfo}} : Json(nullptr);
}

// An empty object is not the same as null: it yields options that are present, with their default
// flag. The local copy keeps out untouched when the member is refused.
bool InfoFromJson(const Json& j, std::optional<LoginInfoRequest>& out) {
  auto it = j.find("InfoRequestParameters");
  if (it == j.end() || it->is_null()) return true;
  LoginInfoRequest info;
  if (!it->is_object() || !Opt(*it, "GetUserAccountInfo", info.GetUserAccountInfo)) return false;
  out = info;
  return true;
}

Json AccountToJson(const AccountRecord& a) {
  Json j = {{"PlayerId", a.PlayerId}, {"Created", a.Created}};
  // The member is left out when the account has no title info; AccountFromJson takes a missing
  // member and null alike.
  if (a.TitleInfo) j["TitleInfo"] = {{"DisplayName", a.TitleInfo->DisplayName}, {"Created", a.TitleInfo->Created}};
  return j;
}

bool AccountFromJson(const Json& j, AccountRecord& a) {
  // The object check belongs here because callers pass on a nested member without looking at its
  // type.
  if (!j.is_object() || !Opt(j, "PlayerId", a.PlayerId) || !Opt(j, "Created", a.Created)) return false;
  auto it = j.find("TitleInfo");
  if (it == j.end() || it->is_null()) return true;
  TitleInfoRecord info;
  if (!it->is_object() || !Opt(*it, "DisplayName", info.DisplayName) || !Opt(*it, "Created", info.Created))
    return false;
  a.TitleInfo = info;
  return true;
}

}  // namespace

// The code travels as the enum's integer, so renumbering BackendErrorCode changes the wire format
// for both ends.
Json ToJson(const BackendError& e) { return {{"code", int(e.code)}, {"ErrorMessage", e.ErrorMessage}}; }
bool FromJson(const Json& j, BackendError& out) {
  // A reply without a code reads as code 0.
  int code = 0;
  if (!Opt(j, "code", code) || !Opt(j, "ErrorMessage", out.ErrorMessage)) return false;
  out.code = BackendErrorCode(code);
  return true;
}

// The member names are the contract between both ends: a name changed only here would not be
// refused by the reader, just left at its default.
Json ToJson(const DeviceIdLoginRequest& r) {
  return {{"TitleId", r.TitleId}, {"AndroidDeviceId", r.AndroidDeviceId}, {"CreateAccount", r.CreateAccount},
          {"InfoRequestParameters", InfoToJson(r.InfoRequestParameters)}};
}
bool FromJson(const Json& j, DeviceIdLoginRequest& r) {
  return Opt(j, "TitleId", r.TitleId) && Opt(j, "AndroidDeviceId", r.AndroidDeviceId) &&
         Opt(j, "CreateAccount", r.CreateAccount) && InfoFromJson(j, r.InfoRequestParameters);
}

Json ToJson(const CustomIdLoginRequest& r) {
  return {{"TitleId", r.TitleId}, {"CustomId", r.CustomId}, {"CreateAccount", r.CreateAccount},
          {"InfoRequestParameters", InfoToJson(r.InfoRequestParameters)}};
}
// InfoFromJson comes last and runs only when the plain members were accepted.
bool FromJson(const Json& j, CustomIdLoginRequest& r) {
  return Opt(j, "TitleId", r.TitleId) && Opt(j, "CustomId", r.CustomId) && Opt(j, "CreateAccount", r.CreateAccount) &&
         InfoFromJson(j, r.InfoRequestParameters);
}

Json ToJson(const LoginResult& r) {
  Json j = {{"SessionTicket", r.SessionTicket}, {"PlayerId", r.PlayerId}, {"NewlyCreated", r.NewlyCreated}};
  if (r.InfoResultPayload) {
    // Started as an object so that a payload without an account is written as {} and not as null,
    // which would read back as no payload at all.
    Json payload = Json::object();
    if (r.InfoResultPayload->AccountInfo) payload["AccountInfo"] = AccountToJson(*r.InfoResultPayload->AccountInfo);
    j["InfoResultPayload"] = payload;
  }
  return j;
}
bool FromJson(const Json& j, LoginResult& r) {
  if (!Opt(j, "SessionTicket", r.SessionTicket) || !Opt(j, "PlayerId", r.PlayerId) ||
      !Opt(j, "NewlyCreated", r.NewlyCreated))
    return false;
  auto it = j.find("InfoResultPayload");
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_object()) return false;
  LoginInfoPayload payload;
  // A missing AccountInfo is fine, but a null one is refused, since AccountFromJson insists on an
  // object.
  if (auto account = it->find("AccountInfo"); account != it->end()) {
    AccountRecord record;
    if (!AccountFromJson(*account, record)) return false;
    payload.AccountInfo = record;
  }
  // Set only after the nested account was accepted, so a refused account leaves the result without
  // a payload.
  r.InfoResultPayload = payload;
  return true;
}

// A record without fields is still written as {}, because ReadWire accepts nothing but an object.
// Its reader ignores whatever members it is given.
Json ToJson(const AccountInfoRequest&) { return Json::object(); }
bool FromJson(const Json&, AccountInfoRequest&) { return true; }
Json ToJson(const AccountInfoResult& r) { return {{"AccountInfo", AccountToJson(r.AccountInfo)}}; }
bool FromJson(const Json& j, AccountInfoResult& r) {
  auto it = j.find("AccountInfo");
  // Here the member is required: a reply without AccountInfo is refused rather than read as a
  // blank account.
  return it != j.end() && AccountFromJson(*it, r.AccountInfo);
}

Json ToJson(const UnlinkGameServiceRequest&) { return Json::object(); }
bool FromJson(const Json&, UnlinkGameServiceRequest&) { return true; }
Json ToJson(const UnlinkResult&) { return Json::object(); }
bool FromJson(const Json&, UnlinkResult&) { return true; }

Json ToJson(const DisplayNameRequest& r) { return {{"DisplayName", r.DisplayName}}; }
bool FromJson(const Json& j, DisplayNameRequest& r) { return Opt(j, "DisplayName", r.DisplayName); }
Json ToJson(const DisplayNameResult& r) { return {{"DisplayName", r.DisplayName}}; }
bool FromJson(const Json& j, DisplayNameResult& r) { return Opt(j, "DisplayName", r.DisplayName); }

Json ToJson(const TitleDataRequest& r) { return {{"Keys", r.Keys}}; }
bool FromJson(const Json& j, TitleDataRequest& r) { return Opt(j, "Keys", r.Keys); }
Json ToJson(const TitleDataResult& r) { return {{"Data", r.Data}}; }
bool FromJson(const Json& j, TitleDataResult& r) { return ReadStringMap(j, "Data", r.Data); }

Json ToJson(const UserDataRequest& r) { return {{"Keys", r.Keys}}; }
bool FromJson(const Json& j, UserDataRequest& r) { return Opt(j, "Keys", r.Keys); }
Json ToJson(const UserDataResult& r) {
  // Begins as an object so that a player without data gives {}; the reader below refuses null.
  Json data = Json::object();
  for (const auto& [key, record] : r.Data) data[key] = {{"Value", record.Value}, {"LastUpdated", record.LastUpdated}};
  return {{"Data", data}};
}
bool FromJson(const Json& j, UserDataResult& r) {
  auto it = j.find("Data");
  if (it == j.end()) return true;
  if (!it->is_object()) return false;
  for (auto& [key, value] : it->items()) {
    // A fresh record for each key, so a missing Value or LastUpdated gets the default and not the
    // previous entry's value.
    PlayerDataRecord record;
    if (!value.is_object() || !Opt(value, "Value", record.Value) || !Opt(value, "LastUpdated", record.LastUpdated))
      return false;
    r.Data[key] = record;
  }
  return true;
}

Json ToJson(const UserDataUpdateRequest& r) { return {{"Data", r.Data}}; }
// One value that is not a string, null included, refuses the whole update.
bool FromJson(const Json& j, UserDataUpdateRequest& r) { return ReadStringMap(j, "Data", r.Data); }
Json ToJson(const UserDataUpdateResult&) { return Json::object(); }
bool FromJson(const Json&, UserDataUpdateResult&) { return true; }

Json ToJson(const StatisticsUpdateRequest& r) {
  // An explicit array makes an empty list come out as [], the form the reader checks for.
  Json list = Json::array();
  for (const StatisticUpdate& u : r.Statistics) list.push_back({{"StatisticName", u.StatisticName}, {"Value", u.Value}});
  return {{"Statistics", list}};
}
// A missing list reads as no updates, while one bad element refuses the request. Order and
// repeated names are kept as sent.
bool FromJson(const Json& j, StatisticsUpdateRequest& r) {
  auto it = j.find("Statistics");
  if (it == j.end()) return true;
  if (!it->is_array()) return false;
  for (const Json& u : *it) {
    StatisticUpdate update;
    if (!u.is_object() || !Opt(u, "StatisticName", update.StatisticName) || !Opt(u, "Value", update.Value))
      return false;
    r.Statistics.push_back(update);
  }
  return true;
}
Json ToJson(const StatisticsUpdateResult&) { return Json::object(); }
bool FromJson(const Json&, StatisticsUpdateResult&) { return true; }

// Stroke is handed to Json as it is, so its type must be one that converts both ways.
Json ToJson(const ShapeCompletionRequest& r) {
  return {{"PackId", r.PackId}, {"ShapeId", r.ShapeId}, {"Stroke", r.Stroke}};
}
bool FromJson(const Json& j, ShapeCompletionRequest& r) {
  return Opt(j, "PackId", r.PackId) && Opt(j, "ShapeId", r.ShapeId) && Opt(j, "Stroke", r.Stroke);
}
Json ToJson(const ShapeCompletionResult& r) { return {{"VerifiedShapes", r.VerifiedShapes}}; }
bool FromJson(const Json& j, ShapeCompletionResult& r) { return Opt(j, "VerifiedShapes", r.VerifiedShapes); }

Json ToJson(const PlayerStatisticsRequest& r) { return {{"StatisticNames", r.StatisticNames}}; }
bool FromJson(const Json& j, PlayerStatisticsRequest& r) { return Opt(j, "StatisticNames", r.StatisticNames); }
Json ToJson(const PlayerStatisticsResult& r) {
  Json list = Json::array();
  for (const StatisticValue& v : r.Statistics)
    list.push_back({{"StatisticName", v.StatisticName}, {"Value", v.Value}, {"Version", v.Version}});
  return {{"Statistics", list}};
}
// The same pattern as for updates, with the version beside each value. Results are appended, so r
// should start out empty.
bool FromJson(const Json& j, PlayerStatisticsResult& r) {
  auto it = j.find("Statistics");
  if (it == j.end()) return true;
  if (!it->is_array()) return false;
  for (const Json& v : *it) {
    StatisticValue value;
    if (!v.is_object() || !Opt(v, "StatisticName", value.StatisticName) || !Opt(v, "Value", value.Value) ||
        !Opt(v, "Version", value.Version))
      return false;
    r.Statistics.push_back(value);
  }
  return true;
}

Json ToJson(const LeaderboardRequest& r) {
  Json j = {{"StatisticName", r.StatisticName}, {"StartPosition", r.StartPosition},
            {"MaxResultsCount", r.MaxResultsCount}};
  // The test is for presence, not for a nonzero number: version 0 is written, and only an unset
  // version is left out.
  if (r.Version) j["Version"] = *r.Version;
  return j;
}
bool FromJson(const Json& j, LeaderboardRequest& r) {
  // An unset version stays unset on the other end, whether the member is missing or null, so it is
  // never mistaken for version 0.
  return Opt(j, "StatisticName", r.StatisticName) && Opt(j, "StartPosition", r.StartPosition) &&
         Opt(j, "MaxResultsCount", r.MaxResultsCount) && ReadOptionalInt(j, "Version", r.Version);
}
// Has no StartPosition; one that is sent anyway is not looked at.
Json ToJson(const LeaderboardAroundPlayerRequest& r) {
  Json j = {{"StatisticName", r.StatisticName}, {"MaxResultsCount", r.MaxResultsCount}};
  if (r.Version) j["Version"] = *r.Version;
  return j;
}
bool FromJson(const Json& j, LeaderboardAroundPlayerRequest& r) {
  return Opt(j, "StatisticName", r.StatisticName) && Opt(j, "MaxResultsCount", r.MaxResultsCount) &&
         ReadOptionalInt(j, "Version", r.Version);
}
Json ToJson(const LeaderboardResult& r) {
  Json rows = Json::array();
  for (const LeaderboardEntry& e : r.Leaderboard)
    rows.push_back({{"PlayerId", e.PlayerId}, {"DisplayName", e.DisplayName}, {"Position", e.Position},
                    {"StatValue", e.StatValue}});
  // Version is a plain number in the result, so it is written even when there are no rows.
  return {{"Leaderboard", rows}, {"Version", r.Version}};
}
bool FromJson(const Json& j, LeaderboardResult& r) {
  // Read before the rows, so a reply without a Leaderboard member still delivers its version along
  // with an empty page.
  if (!Opt(j, "Version", r.Version)) return false;
  auto it = j.find("Leaderboard");
  if (it == j.end()) return true;
  if (!it->is_array()) return false;
  for (const Json& e : *it) {
    LeaderboardEntry entry;
    if (!e.is_object() || !Opt(e, "PlayerId", entry.PlayerId) || !Opt(e, "DisplayName", entry.DisplayName) ||
        !Opt(e, "Position", entry.Position) || !Opt(e, "StatValue", entry.StatValue))
      return false;
    // Rows keep the order of the array; Position is taken as sent and not checked against it.
    r.Leaderboard.push_back(entry);
  }
  return true;
}

}  // namespace ub::wire
