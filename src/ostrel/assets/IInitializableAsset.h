// A view that finishes setting itself up after it has been created.
#pragma once

#include "platform/runtime/Event.h"

namespace vorlix {

enum class InitializationState { Initializing, Ready };

/// A new object is handed over only when every such component among its active ones is ready.
class IInitializableAsset {
public:
  virtual ~IInitializableAsset() = default;

  virtual InitializationState State() const = 0;

  Event<IInitializableAsset&> Ready;
};

/// The usual way to be one: `class ShopView : public Component, public IInitializableAssetModel`.
class IInitializableAssetModel : public IInitializableAsset {
public:
  InitializationState State() const override { return _initializationState; }
  void SetState(InitializationState state) { _initializationState = state; }

  void BecomeReady() {
    SetState(InitializationState::Ready);
    Ready.Raise(*this);
  }

private:
  InitializationState _initializationState = InitializationState::Initializing;
};

}  // namespace vorlix
