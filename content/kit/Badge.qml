// A small pill for a count or a word such as "NEW". It pops up when it appears.
import QtQuick
import Vorlix

Gloss {
    id: badge

    property alias text: label.text

    implicitWidth: Math.max(height, label.implicitWidth + height * 0.6)
    implicitHeight: 28
    tone: "red"
    radius: height / 2
    depth: 2
    scale: visible ? 1 : 0

    Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }

    PlainLabel {
        id: label

        anchors.centerIn: parent
        size: Math.round(badge.height * 0.53)
        weight: Font.ExtraBold
        color: badge.colors.ink
    }
}
