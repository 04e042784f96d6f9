// What surrounds a portrait: a `ring`, and a blank disc for as long as there is no figure.
import QtQuick
import Vorlix

Item {
    id: frame
    required property AvatarPortraitView portrait
    required property color ring

    anchors.fill: parent
    z: 1

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.raised
        opacity: frame.portrait.loaded ? 0 : 1
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Theme.smooth } }

        Icon { anchors.centerIn: parent; name: "user"; size: parent.width * 0.6; color: Theme.textFaint }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        radius: width / 2
        color: "transparent"
        border { color: frame.ring; width: Math.max(2, frame.width / 30) }
    }
}
