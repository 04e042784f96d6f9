// Holds the desktop session's screen saver off, through its own inhibition on the session bus.
#pragma once

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>

namespace vorlix {

/// Speaks `org.freedesktop.ScreenSaver`: `Inhibit` when it is first held, `UnInhibit` with the cookie when let go or
/// destroyed. The calls do not wait for an answer; a session without a bus or a screen saver is logged once.
class ScreenSaverInhibitor {
public:
  static constexpr char Service[] = "org.freedesktop.ScreenSaver";
  static constexpr char Path[] = "/org/freedesktop/ScreenSaver";

  /// An empty address is the session's bus.
  explicit ScreenSaverInhibitor(std::string busAddress = {});
  ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
  ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;
  ~ScreenSaverInhibitor();

  void Hold(bool hold);
  /// Whether the session has granted the hold and not yet been asked to end it.
  bool Granted() const { return _cookie.has_value(); }

private:
  void Ask();
  void Release();
  void Unavailable(std::string_view why);

  std::string _busAddress;
  std::string _connectionName;
  bool _wanted = false;
  bool _asking = false;
  bool _warned = false;
  std::optional<std::uint32_t> _cookie;
  /// Answers that come after this object has gone die with it.
  QObject _answers;
};

}  // namespace vorlix
