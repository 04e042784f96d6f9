// The properties through which a view and its QML file meet. Put them right after Q_OBJECT; they end in a public
// section.
#pragma once

#include <QList>
#include <QQmlListProperty>
#include <QString>
#include <functional>
#include <string_view>

/// A reference or value that the QML file must set: a template without it fails at creation, with file and line.
#define WIRED(Type, name)                                         \
  Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed REQUIRED) \
public:                                                           \
  Q_SIGNAL void name##Changed();                                  \
  Type name{};

/// A list of references that the QML file sets; `name` is a QList<Type*>.
#define WIRED_LIST(Type, name)                            \
  Q_PROPERTY(QQmlListProperty<Type> name READ name##List) \
public:                                                   \
  QQmlListProperty<Type> name##List() {                   \
    return {this, &name};                                 \
  }                                                       \
  QList<Type*> name;

/// A reference or value that the QML file may set.
#define TUNED(Type, name, initial)                       \
  Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed) \
public:                                                  \
  Q_SIGNAL void name##Changed();                         \
  Type name = initial;

/// A value that C++ assigns (`title = "Gigs"`) and QML binds to (`text: view.title`).
#define SHOWN(Type, name, initial)                                               \
  Q_PROPERTY(Type name READ name##Value WRITE name##Assign NOTIFY name##Changed) \
public:                                                                          \
  Q_SIGNAL void name##Changed();                                                 \
  Type name##Value() const {                                                     \
    return name;                                                                 \
  }                                                                              \
  void name##Assign(Type const& assigned) {                                      \
    name = assigned;                                                             \
  }                                                                              \
  vorlix::Shown<Type> name = vorlix::Shown<Type>(initial, [this] { name##Changed(); });

namespace vorlix {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

/// The member behind SHOWN: it tells QML when it changes.
template <class T>
class Shown {
public:
  Shown(T initial, std::function<void()> changed) : _value(std::move(initial)), _changed(std::move(changed)) {}
  Shown(const Shown&) = delete;

  Shown& operator=(const Shown& other) { return *this = other._value; }

  Shown& operator=(T value) {
    if (std::exchange(_value, value) != value) _changed();
    return *this;
  }

  template <std::convertible_to<std::string_view> Text>
    requires std::same_as<T, QString>
  Shown& operator=(const Text& text) {
    return *this = ToQt(text);
  }

  operator const T&() const { return _value; }
  const T& operator*() const { return _value; }
  const T* operator->() const { return &_value; }

private:
  T _value;
  std::function<void()> _changed;
};

}  // namespace vorlix
