/*
 * Fetches the promotion document and keeps the last one that read well. A login starts
 * ReloadMasterData, which refills the request count; LoadMasterData spends one per request, and a
 * backend error comes back to it through RetryLater. An answer goes to OnMasterDataText, which
 * stores the document and then tells the listeners.
 */
#include "crosspromo/cross_pr_data_loader.h"

#include "online/backend_client.h"
#include "online/nimbo_login.h"

namespace ub {

void CrossPrDataLoader::Start() {
  if (NimboLogin* login = NimboLogin::Instance()) login->AddLoginSuccessListner(*this, &CrossPrDataLoader::OnLoginSuccess);
}

void CrossPrDataLoader::OnLoginSuccess() { ReloadMasterData(); }

void CrossPrDataLoader::ReloadMasterData() {
  countLoadMasterData = MAX_LOAD_REQUESTS;
  LoadMasterData();
}

std::vector<CrossPrAppData> CrossPrDataLoader::listPrAppData() const {
  if (!masterData) return {};
  // Filtered anew at each call, leaving out this game's own app.
  return masterData->GetListPrAvailable(int(MY_APP_ID), DATA_VERSION_CODE);
}

Routine CrossPrDataLoader::RetryLater() {
  co_await WaitSeconds{RETRY_SECONDS};
  LoadMasterData();
}

void CrossPrDataLoader::LoadMasterData() {
  // Counted before sending: from 5, five calls go out as the count falls to 0, and the sixth stops
  // at -1. A direct call with no requests left sends nothing, so start with ReloadMasterData.
  if (--countLoadMasterData < 0) return;
  if (!backend) return;
  backend->GetTitleData(TitleDataRequest{{CROSS_PR_MASTER_DATA_KEY}}, WhileAlive(*this,
                                                                                [this](const TitleDataResult& result) {
                                                                                  auto it = result.Data.find(
                                                                                      CROSS_PR_MASTER_DATA_KEY);
                                                                                  // Only a backend error leads to a retry; an answer
                                                                                  // without the key is final for this load.
                                                                                  if (it != result.Data.end())
                                                                                    OnMasterDataText(it->second);
                                                                                }),
                        WhileAlive(*this, [this](const BackendError&) { StartRoutine(RetryLater()); }));
}

void CrossPrDataLoader::OnMasterDataText(const std::string& text) {
  CrossPrMasterDataReading reading = ReadCrossPrMasterData(text);
  if (!reading.data) {
    Log::Error("AdsDataLoader: get data error: " + reading.error);
    return;
  }
  // Stored before the event is raised, because listeners read the apps back through
  // listPrAppData().
  masterData = std::move(*reading.data);
  OnDataLoadedListener.Raise();
}

void CrossPrDataLoader::LogMasterData() const {
  Log::Info(masterData ? ToJson(*masterData).dump() : std::string("null"));
}

}  // namespace ub
