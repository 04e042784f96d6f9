// The friends card of a menu.
#pragma once

#include "ostrel/utils/Presenter.h"
#include "platform/scene/Component.h"

namespace vorlix {

// Makes its presenter in Inject and registers with it in Start, which uses the pointer unchecked,
// so Inject has to run first.
class MenuFriendsCardView : public Component {
  Q_OBJECT

protected:
  void Inject(Container& container) override { _presenter = container.Make<Presenter<MenuFriendsCardView>>(); }
  void Start() override { _presenter->RegisterView(*this); }

private:
  std::shared_ptr<Presenter<MenuFriendsCardView>> _presenter;
};

}  // namespace vorlix
