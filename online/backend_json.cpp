/*
 * Turns account records and backend errors into JSON, giving an error both as readable text and as
 * its plain number.
 */
#include "online/backend_json.h"

namespace ub {

std::string ErrorCodeText(BackendErrorCode code) {
  // The enum's int value is the index, so the names must stay in the order of BackendErrorCode and
  // a new code needs its name at the same place.
  static constexpr const char* kNames[] = {
      "None",           "ConnectionError",   "ServiceUnavailable", "NotLoggedIn",      "AccountNotFound",
      "InvalidTitleId", "InvalidRequest",    "StatisticNotFound",  "VersionNotFound",  "DataTooLarge",
      "InvalidDisplayName", "NameNotAvailable", "AccountNotLinked", "InternalError",
      "TooManyRequests", "StrokeNotSolved", "ScoreNotVerified"};
  const int value = int(code);
  // The 17 names cover 0 to 16; a value outside, such as 17, gives "Unknown (17)" and does not
  // read past the table.
  const char* name = value >= 0 && value < int(std::size(kNames)) ? kNames[value] : "Unknown";
  return std::string(name) + " (" + std::to_string(value) + ")";
}

Json ToJson(const AccountRecord& account) {
  Json j = {{"PlayerId", account.PlayerId}, {"Created", account.Created}};
  // An account without title info gets no "TitleInfo" key at all, rather than an empty one.
  if (account.TitleInfo)
    j["TitleInfo"] = {{"DisplayName", account.TitleInfo->DisplayName}, {"Created", account.TitleInfo->Created}};
  return j;
}

Json ToJson(const BackendError& error) {
  return {{"Error", ErrorCodeText(error.code)}, {"ErrorCode", int(error.code)}, {"ErrorMessage", error.ErrorMessage}};
}

}  // namespace ub
