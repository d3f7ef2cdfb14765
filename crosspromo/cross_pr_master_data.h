#pragma once
// The promotion document: the maker's apps that may be shown in this one, with their
// texts and colours, and per data version whether apps of every store account are shown.
// It is outside text: read whole or refused whole.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace ub {

struct CrossPrDataVersion {
  int version = 0;
  bool showAllStore = false;
  bool operator==(const CrossPrDataVersion&) const = default;
};

struct CrossPrAppData {
  int storeId = 0;
  int appId = 0;
  std::string title;
  std::string infoText;
  std::string bgColor;
  std::string iconBgColor;
  std::string titleColor;
  std::string infoTextColor;
  std::string androidPackage;  // empty: not on Android
  std::string iOSAppId;        // carried, never read

  bool existApp() const { return !androidPackage.empty(); }
  const std::string& appStoreId() const { return androidPackage; }
  bool operator==(const CrossPrAppData&) const = default;
};

struct CrossPrMasterData {
  int myStoreId = 0;
  std::vector<CrossPrAppData> listAppData;
  std::vector<CrossPrDataVersion> listDataVersionAndroid;
  std::vector<CrossPrDataVersion> listDataVersioniOS;  // carried, never read

  const std::vector<CrossPrDataVersion>& listDataVersion() const { return listDataVersionAndroid; }
  // The apps to show, in document order: on Android under a valid package name, not the
  // app `ignoreAppId`, and of this store account unless the version shows every account.
  std::vector<CrossPrAppData> GetListPrAvailable(int ignoreAppId, int dataVersionCode) const;
  bool operator==(const CrossPrMasterData&) const = default;
};

// Limits on what a document may hold; anything beyond is refused whole.
inline constexpr size_t kMaxCrossPrDocumentBytes = 1 << 20;
inline constexpr size_t kMaxCrossPrEntries = 100;

struct CrossPrMasterDataReading {
  std::optional<CrossPrMasterData> data;
  std::string error;  // why there is no data
};
// Members absent keep their defaults; a member of the wrong type refuses the document.
CrossPrMasterDataReading ReadCrossPrMasterData(std::string_view text);
OrderedJson ToJson(const CrossPrMasterData& data);

}  // namespace ub
