// The dashboard's ways into the scratch cards and the gift codes.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class IFeatureConfigModel;
class IPopupService;

class BonusEntriesView : public Component {
  Q_OBJECT
  TUNED(QString, scratchersKey, QStringLiteral("scratchers.isEnabled"))

public:
  Q_INVOKABLE void OpenScratchers();
  Q_INVOKABLE void OpenGiftCode();

protected:
  void Inject(Container& container) override;

private:
  bool IsOn(const QString& key) const;

  IFeatureConfigModel* _featureConfig = nullptr;
  IPopupService* _popups = nullptr;
};

}  // namespace vorlix
