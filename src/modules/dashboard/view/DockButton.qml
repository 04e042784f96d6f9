// An entry of the dock along the dashboard's foot: an `icon` on a glossy plate, above its `text`.
import QtQuick
import Vorlix

BareButton {
    id: entry
    property alias icon: mark.name
    property alias tone: plate.tone
    readonly property alias plate: plate

    implicitWidth: 112
    implicitHeight: 96
    swell: 0.06

    Gloss {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        width: 68
        height: 68
        radius: 20
        tone: "blue"
        sunk: entry.pressed
        lit: entry.hovered

        Icon { id: mark; anchors.centerIn: parent; size: 38; color: plate.colors.ink }
    }
    TitleLabel { anchors.bottom: parent.bottom; width: parent.width; size: Theme.smallSize; text: entry.text }
}
