// The QML module Vorlix: every view class and every compiled-in QML file, by its plain name.
#pragma once

#include <QQmlEngine>
#include <string_view>

namespace vorlix {

class ViewTypes {
public:
  /// Called before main by the code that the build writes for each module.
  template <class... Views>
  static bool Add() {
    (Registrations().push_back(&Register<Views>), ...);
    return true;
  }

  /// The process's one engine, which lives as long as the Qt application. From its creation on, Qt's messages go to
  /// the console, where a QML warning counts as a fault.
  static QQmlEngine& Engine();

  /// The QML file of that name, in any letter case and without its ending; null when there is none.
  static QQmlComponent* FindTemplate(std::string_view id);

private:
  static std::vector<void (*)()>& Registrations();
  static const char* PlainName(const QMetaObject& type);

  template <class View>
  static void Register() {
    if constexpr (std::is_default_constructible_v<View>) {
      qmlRegisterType<View>("Vorlix", 1, 0, PlainName(View::staticMetaObject));
    } else {
      qmlRegisterUncreatableType<View>("Vorlix", 1, 0, PlainName(View::staticMetaObject), "Only C++ creates this type");
    }
  }
};

}  // namespace vorlix
