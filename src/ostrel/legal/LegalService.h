// The legal service over the backend's client and the player's preferences.
#pragma once

#include "dorrix/legal/DorrixLegalClient.h"
#include "ostrel/legal/ILegalService.h"

namespace vorlix {

class DORRIXTools;
class DorrixUtil;
class IDeviceInfoService;
class IUserModel;
class Preferences;

// Keeps what the backend last reported apart from what the player has answered since. Noting or
// posting an answer does not alter the retrieved statuses, so IsDocumentAccepted changes with the
// next successful retrieval, while IsDocumentLocallyAccepted reflects the noted answers.
class LegalService final : public ILegalService, public Feature {
public:
  LegalService(const dorrix::DorrixContext& backend, DORRIXTools& tools, DorrixUtil& util,
               IDeviceInfoService& deviceInfo, IUserModel& userModel, Preferences& preferences);

  bool IsEU() const override;
  bool IsUSA() const override { return Country() == "US"; }

  void RetrieveTermsAcceptance(Action callback, ErrorCallback errorCallback) override;
  bool DocumentExists(std::string_view documentType) const override { return Find(documentType) != nullptr; }
  const dorrix::LegalDocumentModel* GetDocumentInfo(std::string_view documentType) const override;
  bool IsNewDocument(std::string_view documentType) const override { return HasStatus(documentType, RequiredStatus); }
  bool IsDocumentAccepted(std::string_view documentType) const override { return HasStatus(documentType, OptinStatus); }
  bool IsDocumentRejected(std::string_view documentType) const override {
    return HasStatus(documentType, OptoutStatus);
  }

  void UpdateLegalDocumentStatus(std::string_view documentType, bool acceptDocument) override;
  bool IsDocumentLocallyAccepted(std::string_view documentType) const override;
  std::vector<std::string> GetOptInDocumentIds() const override;
  void OptIn(Action successCallback, ErrorCallback errorCallback) override;

  void StoreOptInLocally(const std::string& fbId, const std::string& guestId) override;
  void RemoveLocalOptInAndTerms() override;
  std::optional<LegalMarksVO> GetLegalMarks() const override;
  void StoreLegalMarks(const LegalMarksVO& legalMarks) override;

private:
  // The numeric values end up in the preferences, guest as 0 and facebook as 1, so reordering
  // would change the meaning of records already stored.
  enum class LegalUserIdType { guest, facebook };

  // These words are compared with the statuses the backend returns, and the first two are also
  // sent back in posted answers, so they must match its spelling exactly.
  static constexpr char OptinStatus[] = "optin";
  static constexpr char OptoutStatus[] = "optout";
  static constexpr char RequiredStatus[] = "required";

  std::string Country() const;
  /// The player's id; before a login the one whose answers were last posted, or else the device's.
  std::string LegalUserId() const;
  // Null when nothing matches; otherwise a pointer into _availableDocuments, good until the next
  // successful retrieval.
  const dorrix::LegalDocRetrieveModelItemSearch* Find(std::string_view documentType) const;
  bool HasStatus(std::string_view documentType, std::string_view status) const;
  void StoreLegalInfo(const std::string& userId, LegalUserIdType type);

  dorrix::DorrixLegalClient _client;
  // The collaborators are held by reference and must outlive the service.
  DORRIXTools& _tools;
  DorrixUtil& _util;
  IDeviceInfoService& _deviceInfo;
  IUserModel& _userModel;
  Preferences& _preferences;
  std::vector<dorrix::LegalDocRetrieveModelItemSearch> _availableDocuments;
  // Stays filled after a successful post; RemoveLocalOptInAndTerms is what empties it.
  dorrix::OptModelList _optInModel;
};

}  // namespace vorlix
