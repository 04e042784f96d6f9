/*
 * Fetches the legal documents with the player's status for each, notes new answers in memory and
 * posts them to the backend. A successful retrieval fills the document list that the queries by
 * type read, and an answer can be noted just for a document in that list, so retrieval has to come
 * first. OptIn stamps the noted answers with one user id, posts them and, on success, stores that
 * id in the preferences. LegalUserId falls back on the stored id when no player is logged in.
 */
#include "ostrel/legal/LegalService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ostrel/authentication/User.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/DorrixUtil.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Preferences.h"

namespace vorlix {
namespace {

// Neither type adds data; the type alone tells a failed retrieval from a failed post in the log.
struct ValidateAndRetrieveHandlerException : HandledException {};
struct OptInHandlerException : HandledException {};

constexpr char LegalInfo[] = "LEGAL_INFO";
constexpr char LegalMarks[] = "LEGAL_MARKS";

// Entries are upper case to match what Country() returns. Greece and the United Kingdom are listed
// under two codes each, EL and GR, UK and GB, so either form is found.
constexpr std::string_view EUCountries[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL", "ES", "FI",
                                            "FR", "HR", "HU", "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL",
                                            "PT", "RO", "SE", "SI", "SK", "UK", "GB", "GR", ""};

/// A member of a stored record, in any letter case; null when the record is absent or does not parse.
Json StoredMember(const Preferences& preferences, std::string_view key, std::string_view name) {
  // With exceptions off, broken text parses to a discarded value, which is not an object and so
  // leads to null on the next line.
  const Json record = Json::parse(preferences.GetString(key), nullptr, /*allow_exceptions=*/false);
  if (!record.is_object()) return nullptr;
  // The members are walked one by one because a lookup by name would respect letter case: a stored
  // "userid" has to match "UserId". The first match wins.
  for (const auto& [member, value] : record.get_ref<const Json::object_t&>()) {
    if (text::EqualsIgnoringCase(member, name)) return value;
  }
  return nullptr;
}

}  // namespace

LegalService::LegalService(const dorrix::DorrixContext& backend, DORRIXTools& tools, DorrixUtil& util,
                           IDeviceInfoService& deviceInfo, IUserModel& userModel, Preferences& preferences)
    : Feature("legal.isEnabled"),
      _client(backend),
      _tools(tools),
      _util(util),
      _deviceInfo(deviceInfo),
      _userModel(userModel),
      _preferences(preferences) {}

bool LegalService::IsEU() const {
  return std::ranges::count(EUCountries, Country()) > 0;
}

void LegalService::RetrieveTermsAcceptance(Action callback, ErrorCallback errorCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  // The callbacks are captured by value, since the reply can arrive after this method has
  // returned.
  const auto retrieved = [=, this](const auto& result) {
    OrlundLog::LogDebug("Dorrix Legal documents retrieved sucessfully");
    // The list is replaced as a whole: a reply without a model leaves it empty, and pointers
    // obtained earlier from GetDocumentInfo no longer hold.
    _availableDocuments = result.Model.value_or({}).data;
    Call(callback);
  };
  const auto failed = [=](const dorrix::DorrixBaseResult& result) {
    OrlundLog::LogError("Dorrix Legal error: {0}", result.DorrixError().message.value_or(""));
    OrlundLog::LogHandledException(ValidateAndRetrieveHandlerException());
    Call(errorCallback, result.getResponseJson());
  };
  _client.getLegalDocumentValidateRetrieve({{"userId", LegalUserId()}}, _tools.Judged(retrieved, failed));
}

const dorrix::LegalDocumentModel* LegalService::GetDocumentInfo(std::string_view documentType) const {
  const auto* const available = Find(documentType);
  // The inner document can be dereferenced without a check because Find skips entries that have
  // none.
  return available ? &*available->legalDocument : nullptr;
}

void LegalService::UpdateLegalDocumentStatus(std::string_view documentType, bool acceptDocument) {
  const dorrix::LegalDocumentModel* const document = GetDocumentInfo(documentType);
  if (!document) return;
  // Type and version are taken from the retrieved document, so the answer applies to the version
  // that was fetched. The user id stays blank until OptIn fills it in.
  _optInModel.push_back({.type = document->type,
                         .version = document->version,
                         .status = acceptDocument ? OptinStatus : OptoutStatus,
                         .userId = ""});
}

bool LegalService::IsDocumentLocallyAccepted(std::string_view documentType) const {
  const auto answer = std::ranges::find_if(_optInModel, [&](const auto& opt) { return opt.type == documentType; });
  return DocumentExists(documentType) && answer != _optInModel.end() && answer->status == OptinStatus;
}

std::vector<std::string> LegalService::GetOptInDocumentIds() const {
  std::vector<std::string> ids;
  // An answer without an id yields an empty string instead of being left out, so the result has
  // one element per noted answer.
  for (const dorrix::OptModel& answer : _optInModel) ids.push_back(answer._id.value_or(""));
  return ids;
}

void LegalService::OptIn(Action successCallback, ErrorCallback errorCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  // With nothing to post, success is reported within this call and no request is sent.
  if (_optInModel.empty()) return Call(successCallback);

  const std::string userId = LegalUserId();
  // The id is set at each post, not when the answer is noted, so answers given before a login go
  // out under the player's own id when posted again.
  for (dorrix::OptModel& answer : _optInModel) answer.userId = userId;
  // The captured userId is the one that was posted, so that id is stored even if the player
  // changes before the reply.
  const auto posted = [=, this] {
    OrlundLog::LogDebug("Dorrix Legal terms stored on server.");
    StoreLegalInfo(userId, _userModel.User().HasFacebook() ? LegalUserIdType::facebook : LegalUserIdType::guest);
    Call(successCallback);
  };
  const auto failed = [=](const dorrix::DorrixBaseResult& result) {
    OrlundLog::LogError("Dorrix Legal Opt error: {0}", result.DorrixError().message.value_or(""));
    OrlundLog::LogHandledException(OptInHandlerException());
    Call(errorCallback, result.getResponseJson());
  };
  _client.postOpt(_optInModel, _tools.Judged(posted, failed));
}

void LegalService::StoreOptInLocally(const std::string& fbId, const std::string& guestId) {
  OrlundLog::LeaveBreadcrumbTrail();
  // A Facebook id takes precedence over a guest id. When both are empty, the stored record is left
  // as it was.
  if (!fbId.empty()) return StoreLegalInfo(fbId, LegalUserIdType::facebook);
  if (!guestId.empty()) StoreLegalInfo(guestId, LegalUserIdType::guest);
}

void LegalService::RemoveLocalOptInAndTerms() {
  _optInModel.clear();
  // The empty id makes StoreLegalInfo delete the record without writing a new one; the type passed
  // here has no effect.
  StoreLegalInfo("", LegalUserIdType::guest);
}

std::optional<LegalMarksVO> LegalService::GetLegalMarks() const {
  const Json mark = StoredMember(_preferences, LegalMarks, "IsFromCalifornia");
  // A missing or non-boolean member gives no value, which callers can tell apart from a stored
  // false.
  return mark.is_boolean() ? std::optional(LegalMarksVO{mark.get<bool>()}) : std::nullopt;
}

void LegalService::StoreLegalMarks(const LegalMarksVO& legalMarks) {
  _preferences.SetString(LegalMarks, Json{{"IsFromCalifornia", legalMarks.IsFromCalifornia}}.dump());
  _preferences.Save();
}

std::string LegalService::Country() const {
  return text::ToUpper(_deviceInfo.GetDeviceInfo().Country);
}

std::string LegalService::LegalUserId() const {
  // An id made up of blanks counts as no login.
  if (const std::string& id = _userModel.User().Id(); !text::Trim(id).empty()) return id;
  const Json stored = StoredMember(_preferences, LegalInfo, "UserId");
  return stored.is_string() ? stored.get<std::string>() : _util.GetDeviceId();
}

const dorrix::LegalDocRetrieveModelItemSearch* LegalService::Find(std::string_view documentType) const {
  const auto found = std::ranges::find_if(_availableDocuments, [&](const auto& available) {
    return available.legalDocument && available.legalDocument->type == documentType;
  });
  return found == _availableDocuments.end() ? nullptr : &*found;
}

bool LegalService::HasStatus(std::string_view documentType, std::string_view status) const {
  // A document that was not retrieved has no status, so it is neither new, accepted nor rejected.
  const auto* const available = Find(documentType);
  return available && available->status == status;
}

void LegalService::StoreLegalInfo(const std::string& userId, LegalUserIdType type) {
  // Deleting first lets an empty id end with no record at all. The type is stored as its number,
  // so a Facebook player "fb-1" becomes {"UserId": "fb-1", "UserIdType": 1}.
  _preferences.DeleteKey(LegalInfo);
  if (!userId.empty()) _preferences.SetString(LegalInfo, Json{{"UserId", userId}, {"UserIdType", type}}.dump());
  _preferences.Save();
}

}  // namespace vorlix
