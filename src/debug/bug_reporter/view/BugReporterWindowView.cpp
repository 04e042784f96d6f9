#include "debug/bug_reporter/view/BugReporterWindowView.h"

#include <fmt/format.h>

#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSysInfo>

#include "debug/bug_reporter/BugReporter.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

namespace vorlix {

namespace {

std::string GraphicsApiName(QSGRendererInterface::GraphicsApi api) {
  switch (api) {
    case QSGRendererInterface::Software: return "Software";
    case QSGRendererInterface::OpenVG: return "OpenVG";
    case QSGRendererInterface::OpenGL: return "OpenGL";
    case QSGRendererInterface::Direct3D11: return "Direct3D11";
    case QSGRendererInterface::Vulkan: return "Vulkan";
    case QSGRendererInterface::Metal: return "Metal";
    case QSGRendererInterface::Null: return "Null";
    default: return "Unknown";
  }
}

}  // namespace

void BugReporterWindowView::Open(BugReporter& reporter) {
  _reporter = &reporter;
  Stage& stage = GetScene().Services().Get<Stage>();
  SetActive(false);
  reporter.SetScreenshot(stage.CaptureScreenshot());
  SetActive(true);

  const QQuickWindow& window = stage.Window();
  const QScreen* const screen = window.screen();
  reporter.SetEngineFacts({
      .Application = {{"Qt Version", 4, qVersion()},
                      {"System Language", 4, QLocale::languageToString(QLocale::system().language()).toStdString()}},
      .Display = {{"Resolution", 4, fmt::format("{}x{}", window.width(), window.height())},
                  {"DPI", 5, fmt::format("{:.0f}", screen ? screen->logicalDotsPerInch() : 0.0)},
                  {"Full Screen", 4, window.visibility() == QWindow::FullScreen ? "True" : "False"},
                  {"Orientation", 4, window.width() >= window.height() ? "Landscape" : "Portrait"}},
      .Graphics = {{"Device Type", 4, GraphicsApiName(window.rendererInterface()->graphicsApi())}},
      .OperatingSystem = QSysInfo::prettyProductName().toStdString(),
      .SceneName = GetScene().Root().objectName().toStdString(),
      .PlaySeconds = Loop().GameTime().count(),
      .ScenePlaySeconds = (Loop().GameTime() - GetScene().LoadedAt()).count(),
  });
  defaultRecipientLabel =
      reporter.QaMail().empty() ? std::string("to the QA team (no address is set)") : "to " + reporter.QaMail();
}

void BugReporterWindowView::Send(const QString& details, bool toDefault, const QString& extraRecipients) {
  if (!_reporter || (!toDefault && extraRecipients.trimmed().isEmpty())) return;
  const BugReportResult result =
      _reporter->Send(details.toStdString(), toDefault, extraRecipients.trimmed().toStdString());
  switch (result.Outcome) {
    case BugReportOutcome::Sent: Destroy(); return;
    case BugReportOutcome::NoRecipient:
      failed = true;
      status = "None of these is a mail address we can send to.";
      return;
    case BugReportOutcome::NoAccount:
      failed = true;
      status = result.Reason;
      return;
    case BugReportOutcome::Failed:
      failed = true;
      status = "The report was not sent: " + result.Reason;
      return;
  }
}

}  // namespace vorlix
