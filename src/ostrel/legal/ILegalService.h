// The player's consent to the game's legal documents.
#pragma once

#include <vector>

#include "ostrel/feature_config/Feature.h"

namespace vorlix {

namespace dorrix {
struct LegalDocumentModel;
}

struct LegalMarksVO {
  bool IsFromCalifornia = false;
};

/// Documents are named by their type, such as "GDPR". Every callback may be absent.
class ILegalService : public virtual IFeatureModel {
public:
  using ErrorCallback = Callback<const std::string&>;

  /// A device without a known country counts as European.
  virtual bool IsEU() const = 0;
  virtual bool IsUSA() const = 0;

  /// Fetches the documents, with what the player has answered to each.
  virtual void RetrieveTermsAcceptance(Action callback, ErrorCallback errorCallback) = 0;
  virtual bool DocumentExists(std::string_view documentType) const = 0;
  /// Null for a document that does not exist.
  virtual const dorrix::LegalDocumentModel* GetDocumentInfo(std::string_view documentType) const = 0;
  virtual bool IsNewDocument(std::string_view documentType) const = 0;
  virtual bool IsDocumentAccepted(std::string_view documentType) const = 0;
  virtual bool IsDocumentRejected(std::string_view documentType) const = 0;

  /// Notes an answer, for `OptIn` to post.
  virtual void UpdateLegalDocumentStatus(std::string_view documentType, bool acceptDocument) = 0;
  virtual bool IsDocumentLocallyAccepted(std::string_view documentType) const = 0;
  virtual std::vector<std::string> GetOptInDocumentIds() const = 0;
  /// The answers stay noted, so that they are posted again for the player who logs in after giving them.
  virtual void OptIn(Action successCallback, ErrorCallback errorCallback) = 0;

  virtual void StoreOptInLocally(const std::string& fbId, const std::string& guestId) = 0;
  virtual void RemoveLocalOptInAndTerms() = 0;
  virtual std::optional<LegalMarksVO> GetLegalMarks() const = 0;
  virtual void StoreLegalMarks(const LegalMarksVO& legalMarks) = 0;
};

}  // namespace vorlix
