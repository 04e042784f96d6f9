#include "platform/desktop/DesktopPlatform.h"

#include <fmt/format.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "platform/audio/AudioOutput.h"
#include "platform/desktop/internal/DesktopDevice.h"
#include "platform/desktop/internal/Drawing.h"
#include "platform/desktop/internal/FolderLock.h"
#include "platform/desktop/internal/WindowPlacement.h"
#include "platform/desktop/internal/WindowSummons.h"
#include "platform/keyring/SecretServiceKeyring.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/tcp/MainLoop.h"
#include "platform/tcp/TcpNetwork.h"

namespace vorlix {
namespace {

/// Qt aborts the process when it finds no way to show a window; this turns that into a message and an exit status.
void ReportQtStartUp(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) return Console::LogWarning(message.toStdString());
  fmt::print(stderr, "Cannot open a window: there is no display to use (is DISPLAY set?)\n");
  std::_Exit(EXIT_FAILURE);
}

/// The name of the OpenGL renderer, or nothing where there is no OpenGL to draw with.
std::optional<std::string> OpenGLRenderer() {
  QOpenGLContext context;
  if (!context.create()) return std::nullopt;
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  if (!context.makeCurrent(&surface)) return "";
  const auto* const name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  std::string renderer = name ? name : "";
  context.doneCurrent();
  return renderer;
}

class QtApplication {
public:
  QtApplication() {
    qInstallMessageHandler(ReportQtStartUp);
    // Game code, animations and drawing share one thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    _application.emplace(_argc, _argv);

    const Drawing drawing = ChooseDrawing(OpenGLRenderer(), qgetenv("QT_QUICK_BACKEND").toStdString());
    if (drawing.SceneGraphInSoftware) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    drawsInSoftware = drawing.OnTheProcessor;
    QSurfaceFormat format;
    format.setSamples(drawing.Samples);
    QSurfaceFormat::setDefaultFormat(format);
  }

  /// The processor draws every pixel, with no display's beat to wait for: a frame can take longer than the game's.
  bool drawsInSoftware = false;

private:
  int _argc = 1;
  char _name[16] = "vorlix-poker";
  char* _argv[2] = {_name, nullptr};
  std::optional<QGuiApplication> _application;
};

}  // namespace

struct DesktopPlatform::Parts {
  DataFolders folders;
  FolderLock lock{folders.Persistent};
  QtApplication qt;
  SystemClock clock;
  SecureRandom random;
  FrameLoop loop{clock};
  Application application{loop};
  TcpNetwork network{loop};
  DesktopDevice device{loop};
  std::unique_ptr<IAudioOutput> audio = OpenAudioDevice();
  Preferences preferences{folders.Persistent / "preferences.json"};
  // Each data folder is a player of its own, with keys of its own.
  SecretServiceKeyring keyring{loop, std::filesystem::absolute(folders.Persistent).string()};
  Stage stage{application};
  WindowSummons summons{folders.Persistent, [this] { BringToFront(stage.Window()); }};
  Container services{nullptr};

  static void BringToFront(QQuickWindow& window) {
    Console::Log("Another launch on this data folder brought the window to the front");
    if (window.windowStates() & Qt::WindowMinimized) window.showNormal();
    window.raise();
    window.requestActivate();
  }
};

namespace {

/// A game started from a menu has nobody to read its refusal: the game that has the folder shows itself instead.
std::unique_ptr<DesktopPlatform::Parts> OpenParts(DataFolders folders) {
  const std::filesystem::path folder = folders.Persistent;
  try {
    return std::unique_ptr<DesktopPlatform::Parts>(new DesktopPlatform::Parts{std::move(folders)});
  } catch (const UsageError& refusal) {
    if (!WindowSummons::Summon(folder)) throw;
    throw UsageError(std::string(refusal.what()) + ". Its window has been brought to the front");
  }
}

}  // namespace

DesktopPlatform::DesktopPlatform(DataFolders folders) : _parts(OpenParts(std::move(folders))) {
  Container& services = _parts->services;
  services.BindInstance(_parts->clock).As<IClock>();
  services.BindInstance(_parts->random).As<IRandom>();
  services.BindInstance(_parts->loop);
  services.BindInstance(_parts->application);
  services.BindInstance(_parts->network).As<IHttpClient, IWebSocketClient>();
  services.BindInstance(_parts->device).As<IDevice>();
  services.BindInstance(*_parts->audio);
  services.BindInstance(_parts->folders);
  services.BindInstance(_parts->preferences);
  services.BindInstance(_parts->keyring).As<IKeyring>();
  services.BindInstance(_parts->stage);
  // Drawing in software can take all the main thread's time, and the game's frames, requests and start with it.
  if (_parts->qt.drawsInSoftware) {
    _parts->stage.LimitDrawingShare(2.0 / 3);
    // With no display's beat to wait for, a frame that draws little would follow the last at once.
    _parts->stage.LimitFrameRate(60);
  }
}

DesktopPlatform::~DesktopPlatform() = default;

Container& DesktopPlatform::Services() {
  return _parts->services;
}

int DesktopPlatform::Run() {
  const Subscription saving = _parts->loop.On(Phase::EndOfFrame, [this] { _parts->preferences.Save(); });
  const Subscription quitting = _parts->application.QuitRequested.Subscribe([] { QCoreApplication::exit(); });
  QQuickWindow& window = _parts->stage.Window();
  if (const QRect placed = PlaceWindow(window.size(), window.screen()->availableGeometry()); !placed.isNull())
    window.setGeometry(placed);
  window.show();
  return RunMainLoop(_parts->loop);
}

}  // namespace vorlix
