// A round button that shows only its `icon`.
import QtQuick
import Vorlix

GlossButton {
    property real diameter: 56

    implicitWidth: diameter
    implicitHeight: diameter + 4
    tone: "quiet"
    radius: width / 2
    iconSize: Math.round(width * 0.5)
    swell: 0.06
}
