import QtQuick
import Vorlix

Item {
    anchors.fill: parent

    ScreenShell {}
}
