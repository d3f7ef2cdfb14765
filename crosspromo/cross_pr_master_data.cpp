/*
 * Converts the promotion document between JSON text and structs, and picks the apps to show.
 * ReadCrossPrMasterData parses the text, reads the members, with the FromJson functions handling
 * the list entries, and checks the list sizes; the result carries either the data or an error.
 * GetListPrAvailable then filters the apps of a document that was read, and ToJson writes one back
 * under the same member names.
 */
#include "crosspromo/cross_pr_master_data.h"

#include "online/store_address.h"

namespace ub {

bool FromJson(const Json& j, CrossPrDataVersion& out) {
  // Reading stops at the first member that fails, so after false the output may be partly filled
  // and must be dropped.
  return ReadOptionalMember(j, "version", out.version) && ReadOptionalMember(j, "showAllStore", out.showAllStore);
}

bool FromJson(const Json& j, CrossPrAppData& out) {
  bool ok = ReadOptionalMember(j, "storeId", out.storeId) && ReadOptionalMember(j, "appId", out.appId);
  // Each pair ties a member name to the field it fills. Once ok is false, the remaining fields are
  // skipped and keep their values.
  for (auto [name, field] : {std::pair{"title", &out.title}, std::pair{"infoText", &out.infoText},
                             std::pair{"bgColor", &out.bgColor}, std::pair{"iconBgColor", &out.iconBgColor},
                             std::pair{"titleColor", &out.titleColor}, std::pair{"infoTextColor", &out.infoTextColor},
                             std::pair{"androidPackage", &out.androidPackage}, std::pair{"iOSAppId", &out.iOSAppId}})
    ok = ok && ReadOptionalMember(j, name, *field);
  return ok;
}

std::vector<CrossPrAppData> CrossPrMasterData::GetListPrAvailable(int ignoreAppId, int dataVersionCode) const {
  bool showAll = false;
  // The first entry with the version decides: with {1, true} before {1, false}, version 1 shows
  // all stores. With no match showAll stays false, and only apps of myStoreId pass. The iOS list
  // plays no part here.
  for (const CrossPrDataVersion& v : listDataVersionAndroid)
    if (v.version == dataVersionCode) {
      showAll = v.showAllStore;
      break;
    }
  std::vector<CrossPrAppData> out;
  // The document's order is kept. With myStoreId 1 and ignoreAppId 5, an app of store 2 passes
  // only when showAll is set, and app 5 is left out either way.
  for (const CrossPrAppData& app : listAppData)
    // A package name that is not one could never make a store address: left out.
    if (app.existApp() && IsPackageId(app.androidPackage) && app.appId != ignoreAppId &&
        (showAll || app.storeId == myStoreId))
      out.push_back(app);
  return out;
}

CrossPrMasterDataReading ReadCrossPrMasterData(std::string_view text) {
  CrossPrMasterDataReading reading;
  const JsonParse parse = ParseJsonDocument(text, kMaxCrossPrDocumentBytes);
  // The comma sets the error and then returns the reading, whose data is still unset; callers tell
  // failure by that.
  if (!parse.value) return reading.error = parse.error, reading;
  const std::optional<Json>& json = parse.value;
  // Filled apart from the result, so a failure further down never hands out half a document.
  CrossPrMasterData data;
  if (!ReadOptionalMember(*json, "myStoreId", data.myStoreId))
    return reading.error = "myStoreId is not a whole number", reading;
  if (!ReadOptionalMember(*json, "listAppData", data.listAppData))
    return reading.error = "listAppData is not a list of apps", reading;
  for (auto [name, list] : {std::pair{"listDataVersionAndroid", &data.listDataVersionAndroid},
                            std::pair{"listDataVersioniOS", &data.listDataVersioniOS}})
    if (!ReadOptionalMember(*json, name, *list))
      return reading.error = std::string(name) + " is not a list of versions", reading;
  // The limit holds for each list by itself, not for their sum, and a list of exactly
  // kMaxCrossPrEntries passes.
  if (data.listAppData.size() > kMaxCrossPrEntries || data.listDataVersionAndroid.size() > kMaxCrossPrEntries ||
      data.listDataVersioniOS.size() > kMaxCrossPrEntries)
    return reading.error = "a list holds more than " + std::to_string(kMaxCrossPrEntries) + " entries", reading;
  reading.data = std::move(data);
  return reading;
}

namespace {

OrderedJson VersionsToJson(const std::vector<CrossPrDataVersion>& list) {
  // Starting from an array makes an empty list come out as [] and not null.
  OrderedJson out = OrderedJson::array();
  for (const CrossPrDataVersion& v : list) out.push_back({{"version", v.version}, {"showAllStore", v.showAllStore}});
  return out;
}

}  // namespace

OrderedJson ToJson(const CrossPrMasterData& data) {
  OrderedJson apps = OrderedJson::array();
  // The names must match those in FromJson, or a written document would not read back the same; a
  // new field needs adding in both places.
  for (const CrossPrAppData& a : data.listAppData)
    apps.push_back({{"storeId", a.storeId},
                    {"appId", a.appId},
                    {"title", a.title},
                    {"infoText", a.infoText},
                    {"bgColor", a.bgColor},
                    {"iconBgColor", a.iconBgColor},
                    {"titleColor", a.titleColor},
                    {"infoTextColor", a.infoTextColor},
                    {"androidPackage", a.androidPackage},
                    {"iOSAppId", a.iOSAppId}});
  return {{"myStoreId", data.myStoreId},
          {"listAppData", apps},
          {"listDataVersionAndroid", VersionsToJson(data.listDataVersionAndroid)},
          {"listDataVersioniOS", VersionsToJson(data.listDataVersioniOS)}};
}

}  // namespace ub
