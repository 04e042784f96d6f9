// The tasks that ask for the player's consent to the legal documents, and post the answers.
#pragma once

#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/device/INativeInterface.h"
#include "ostrel/legal/ILegalService.h"
#include "ostrel/orchestration/AbstractTask.h"
#include "ostrel/screens/IPopupService.h"

namespace vorlix {

/// Retrieves the documents, for as long as that takes, and then lets its subclass judge them.
class EvaluateConsentTask : public TimedAbstractTask {
public:
  EvaluateConsentTask(ILegalService& legal, IPopupService& popups, INativeInterface& nativeInterface,
                      IFeatureConfigModel& featureConfig)
      : _legal(legal), _popups(popups), _nativeInterface(nativeInterface), _featureConfig(featureConfig) {}

  void Execute() override;

protected:
  virtual bool Applies() const = 0;
  virtual void Evaluate() = 0;

  bool NeedsAnswer(std::string_view documentType) const;
  std::string TextOf(std::string_view documentType) const;

  ILegalService& _legal;
  IPopupService& _popups;
  INativeInterface& _nativeInterface;
  IFeatureConfigModel& _featureConfig;
};

class EvaluateGDPRTask final : public EvaluateConsentTask {
public:
  using EvaluateConsentTask::EvaluateConsentTask;

private:
  bool Applies() const override;
  void Evaluate() override;
};

class EvaluateTermsOfServiceTask final : public EvaluateConsentTask {
public:
  using EvaluateConsentTask::EvaluateConsentTask;

private:
  bool Applies() const override;
  void Evaluate() override;
  void Complete() override;
  void Accept();
};

/// Completes only when the answers have been posted.
class LegalOptTask final : public TimedAbstractTask {
public:
  LegalOptTask(ILegalService& legal, IPopupService& popups, IAuthenticationService& authentication,
               IUserModel& userModel)
      : _legal(legal), _popups(popups), _authentication(authentication), _userModel(userModel) {}

  void Execute() override;

private:
  void Complete() override;
  void AttemptOptIn();

  ILegalService& _legal;
  IPopupService& _popups;
  IAuthenticationService& _authentication;
  IUserModel& _userModel;
};

}  // namespace vorlix
