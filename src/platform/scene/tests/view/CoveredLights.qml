// A screen with a light, and a popup over it with a light of its own.
import QtQuick
import Vorlix

Item {
    width: 1280
    height: 720

    Item {
        objectName: "screen"
        anchors.fill: parent

        Item {
            objectName: "light"
            property bool resting: Motion.resting
            property bool covered: Motion.covered
        }
    }
    Item {
        objectName: "popup"
        anchors.fill: parent
        visible: false
        Motion.covers: true

        Item {
            objectName: "popupLight"
            property bool resting: Motion.resting
        }
    }
}
