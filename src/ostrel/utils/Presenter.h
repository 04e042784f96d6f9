// The base of every feature's presenter.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

/// Bound as a transient. Its view registers when it starts and disposes the presenter when it is destroyed.
template <class View>
class Presenter : public IDisposable {
public:
  /// An override calls this first.
  virtual void RegisterView(View& view) { _view = &view; }

  /// An override calls this too: it ends the subscriptions and silences the guarded callbacks.
  void Dispose() override {
    _subscriptions.Clear();
    _lifetime.Reset();
  }

protected:
  View* _view = nullptr;
  Subscriptions _subscriptions;
  Lifetime _lifetime;
};

}  // namespace vorlix
