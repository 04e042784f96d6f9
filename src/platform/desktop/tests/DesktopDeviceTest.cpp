// What the desktop does for the game that a test can watch offscreen: the clipboard, and addresses handed to the
// desktop's opener. Vibration has nothing on a desktop to watch; the device only records it. The screen kept awake is
// the session bus's concern, which the inhibitor's own tests watch.
#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>

#include "platform/desktop/internal/DesktopDevice.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

class DesktopDeviceTest : public PlatformTest {
protected:
  QtForTests qt{loop};
  DesktopDevice device{loop};
};

TEST_F(DesktopDeviceTest, TheClipboardGivesBackWhatWasCopiedLast) {
  for (const std::string text : {"WELCOME", "Gift code: ♠ AKQJ ♥ — 10 000 chips", ""}) {
    device.SetClipboard(text);
    EXPECT_EQ(device.Clipboard(), text);
  }
}

TEST_F(DesktopDeviceTest, TheOpenerIsHandedTheAddressByteForByte) {
  // A handler in place of the desktop's own, which would start a browser.
  QQmlEngine engine;
  QQmlComponent catcher(&engine);
  catcher.setData(
      "import QtQml\nQtObject { property var opened: []\n"
      "function open(address: url) { opened = opened.concat([address.toString()]) } }",
      QUrl::fromLocalFile("Catcher.qml"));
  const std::unique_ptr<QObject> handler(catcher.create());
  ASSERT_TRUE(handler) << catcher.errorString().toStdString();
  QDesktopServices::setUrlHandler("https", handler.get(), "open");

  const std::string address = "https://forms.vorlix.example/support?name=A%20B&note=%26%3D%23&code=%E2%99%A0";
  device.OpenUrl(address);
  QDesktopServices::unsetUrlHandler("https");

  const QStringList opened = handler->property("opened").toStringList();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(QUrl(opened.front()).toEncoded().toStdString(), address);
}

}  // namespace
}  // namespace vorlix
