/*
 * Sets up the one QML engine on first use and feeds Qt's messages to the console. While it is
 * built, the engine registers the compiled-in QML files as types and files them under their
 * lower-case names; a template is compiled when it is first looked up. Registrations must be added
 * before that first use, as they run only once.
 */
#include "platform/scene/ViewTypes.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <cstring>
#include <map>

#include "platform/runtime/Console.h"
#include "platform/scene/Properties.h"
#include "platform/scene/Sprite.h"

namespace vorlix {
namespace {

void ForwardQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // A warning counts as an exception if its source or its text points to QML; the same warning
  // from elsewhere stays a warning. Debug and info messages remain plain log lines either way.
  const bool fromQml = QByteArrayView(context.file).startsWith("qrc:") || message.contains("qrc:/vorlix/");
  const bool isChatter = type == QtDebugMsg || type == QtInfoMsg;
  const bool isFault = type == QtFatalMsg || fromQml;
  Console::Write(isChatter ? LogType::Log : isFault ? LogType::Exception : LogType::Warning, message.toStdString());
}

class ViewEngine final : public QQmlEngine {
public:
  explicit ViewEngine(QObject* parent) : QQmlEngine(parent) {
    addImageProvider(Sprite::ProviderName, Sprite::NewProvider());
    for (QDirIterator files(":/vorlix", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
      AddFile(files.nextFileInfo());
    }
  }

  ~ViewEngine() override { _templates.clear(); }

  QQmlComponent* FindTemplate(const QString& id) {
    const auto found = _templates.find(id.toLower());
    if (found == _templates.end()) return nullptr;
    auto& [url, compiled] = found->second;
    // Later lookups share this component, which the engine owns. A file with errors still gives a
    // component, so null means only that no file has that name.
    if (!compiled) compiled = std::make_unique<QQmlComponent>(this, url, QQmlComponent::PreferSynchronous);
    return compiled.get();
  }

private:
  struct Template {
    QUrl url;
    std::unique_ptr<QQmlComponent> compiled;
  };

  void AddFile(const QFileInfo& file) {
    const QUrl url("qrc" + file.filePath());
    const QByteArray name = file.completeBaseName().toUtf8();
    // Folders and case don't count: "a/Shop.qml" and "b/shop.qml" both become "shop", and the
    // second throws.
    if (!_templates.try_emplace(QString(name).toLower(), Template{url}).second) {
      throw std::logic_error("Two QML files are named " + name.toStdString());
    }
    QFile source(file.filePath());
    source.open(QIODevice::ReadOnly);
    if (source.readAll().contains("pragma Singleton")) {
      qmlRegisterSingletonType(url, "Vorlix", 1, 0, name);
    } else {
      qmlRegisterType(url, "Vorlix", 1, 0, name);
    }
  }

  std::map<QString, Template> _templates;
};

}  // namespace

QQmlEngine& ViewTypes::Engine() {
  // The application owns the engine, so it has to exist before the first call.
  static ViewEngine* const engine = [] {
    // Compiled-in files carry no dependable date, so a cache on disk could serve those of an earlier build.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qInstallMessageHandler(ForwardQtMessage);
    for (const auto registration : Registrations()) registration();
    return new ViewEngine(QCoreApplication::instance());
  }();
  return *engine;
}

QQmlComponent* ViewTypes::FindTemplate(std::string_view id) {
  return static_cast<ViewEngine&>(Engine()).FindTemplate(ToQt(id));
}

// A local static is made on the first call, so it can be filled even while other globals are still
// being initialised.
std::vector<void (*)()>& ViewTypes::Registrations() {
  static std::vector<void (*)()> registrations;
  return registrations;
}

// Turns "vorlix::Stage" into "Stage". The result points into the meta-object's own string, so
// nobody frees it.
const char* ViewTypes::PlainName(const QMetaObject& type) {
  const char* const colon = std::strrchr(type.className(), ':');
  return colon ? colon + 1 : type.className();
}

}  // namespace vorlix
