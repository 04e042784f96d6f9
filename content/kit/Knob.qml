// The round handle of a switch or a slider.
import QtQuick
import Vorlix

Rectangle {
    property real size: 32

    width: size
    height: size
    radius: size / 2
    border.width: 1
    border.color: "#8d9cc9"
    gradient: Gradient {
        GradientStop { position: 0; color: "#ffffff" }
        GradientStop { position: 1; color: "#c3cdec" }
    }

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    Glow { z: -1; anchors.fill: parent; anchors.margins: -10; anchors.topMargin: -4; color: Theme.night }
}
