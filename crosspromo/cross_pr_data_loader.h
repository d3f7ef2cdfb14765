#pragma once
// Reads the promotion document from the backend's title data once the player is signed
// in, retrying a failed request a few times, and tells its listeners each document read.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "crosspromo/cross_pr_app_id.h"
#include "crosspromo/cross_pr_master_data.h"
#include "platform/engine.h"

namespace ub {

class BackendClient;

class CrossPrDataLoader : public Component {
 public:
  static constexpr int DATA_VERSION_CODE = 1;
  static inline const std::string CROSS_PR_MASTER_DATA_KEY = "CROSS_PR_MASTER_DATA_KEY";
  static constexpr int MAX_LOAD_REQUESTS = 5;
  static constexpr double RETRY_SECONDS = 0.25;

  CrossPrAppId MY_APP_ID = CrossPrAppId::Unbroken;
  BackendClient* backend = nullptr;  // wired by the scene
  Listeners<> OnDataLoadedListener;
  std::optional<CrossPrMasterData> masterData;  // the last document read
  int countLoadMasterData = 0;                   // requests left

  // The same key added again replaces the listener.
  void AddDataLoadedListener(const void* key, std::function<void()> listener) {
    OnDataLoadedListener.Add(key, std::move(listener));
  }
  void AddDataLoadedListener(const Object& owner, const void* key, std::function<void()> listener) {
    OnDataLoadedListener.Add(owner, key, std::move(listener));
  }
  // The apps to show from the last document; none before one arrives.
  std::vector<CrossPrAppData> listPrAppData() const;
  void ReloadMasterData();
  void LoadMasterData();
  void LogMasterData() const;
  // What a title-data answer does: a missing key changes nothing, a document that does
  // not read is logged and leaves the last one in place.
  void OnMasterDataText(const std::string& text);

 protected:
  void Start() override;

 private:
  void OnLoginSuccess();
  Routine RetryLater();
};

}  // namespace ub
