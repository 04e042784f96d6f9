// A large card that leads to a game: its `art`, its `text` and a line of `caption`.
import QtQuick
import Vorlix

BareButton {
    id: tile
    property string tone: "blue"
    property alias art: picture.asset
    property alias caption: caption.text
    // A button along the foot, for the tile that matters most.
    property alias callToAction: action.text
    readonly property var colors: Theme.tones[tone]

    implicitWidth: 250
    implicitHeight: 380
    swell: 0.025

    Panel {
        anchors.fill: parent
        radius: 26
        elevation: 22
        topColor: tile.colors.bottom
        bottomColor: Qt.darker(tile.colors.lip, 1.7)
        edge: tile.hovered || action.visible ? Theme.gold : Theme.alpha(Qt.lighter(tile.colors.top, 1.15), 0.75)
        edgeWidth: action.visible ? 3.5 : 2
    }
    SuitPattern { anchors.fill: parent; anchors.margins: 10; tile: 84; opacity: 0.05 }
    Glow { anchors.centerIn: picture; width: parent.width; height: picture.height * 1.1; color: tile.colors.top }
    Picture {
        id: picture
        x: 8
        y: 18
        width: parent.width - 2 * x
        height: heading.y - y - 6
        scale: tile.hovered ? 1.05 : 1

        Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }
    }
    TitleLabel { id: heading; x: 14; y: parent.height - (action.visible ? 134 : 98); width: parent.width - 2 * x; size: 30; text: tile.text }
    PlainLabel {
        id: caption
        anchors.top: heading.bottom
        anchors.topMargin: 4
        x: 14
        width: parent.width - 2 * x
        align: Text.AlignHCenter
        size: Theme.smallSize
        fit: true
        color: Theme.alpha(Theme.text, 0.8)
    }
    Gloss {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 20
        width: parent.width - 64
        height: 68
        visible: action.text !== ""
        tone: "gold"
        radius: 18
        sunk: tile.pressed
        lit: tile.hovered

        TitleLabel { id: action; anchors.fill: parent; size: 28; color: Theme.tones.gold.ink; shadow: Theme.tones.gold.inkShadow }
    }
}
