// A scene with nothing but the screen shell, in which the scene checks open the stock dialogs.
import QtQuick
import Vorlix

Item {
    anchors.fill: parent

    ScreenShell {}
}
