// A component that writes its hooks into a journal.
#pragma once

#include "platform/scene/Widgets.h"

namespace vorlix {

// One journal serves all probes of a scene, so its lines also show the order between components.
struct HookJournal {
  std::vector<std::string> lines;
};

class Probe : public Component {
  Q_OBJECT
  WIRED(QString, label)
  WIRED_LIST(vorlix::Button, buttons)
  SHOWN(int, copies, 0)

protected:
  void Inject(Container& container) override {
    // Injection comes before the other hooks, which use this pointer unchecked. The journal must
    // outlive the probe, since OnDestroy still writes to it.
    _journal = &container.Get<HookJournal>();
    Note("inject");
  }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

private:
  void Note(const std::string& hook) { _journal->lines.push_back(hook + " " + label.toStdString()); }

  HookJournal* _journal = nullptr;
};

}  // namespace vorlix
