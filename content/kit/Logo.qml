// The game's logo. Its height follows its width.
import QtQuick
import Vorlix

SharpImage {
    implicitWidth: 480
    implicitHeight: width * 380 / 640
    source: Qt.resolvedUrl("art/logo.svg")
}
