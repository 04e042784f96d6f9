// The player's level in a star, and the way to the next one.
import QtQuick
import Vorlix

LevelView {
    id: widget
    objectName: "LevelWidget"
    implicitWidth: 190
    implicitHeight: 36

    ProgressBar { visible: widget.known; x: 22; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x; height: 18; tone: "blue"; value: widget.experience; duration: Theme.slow }
    Icon {
        visible: widget.known
        anchors.verticalCenter: parent.verticalCenter
        x: -4
        name: "star"
        size: 44
        color: Theme.gold

        TitleLabel { anchors.centerIn: parent; anchors.verticalCenterOffset: 1; width: 22; size: 15; color: Theme.tones.gold.ink; shadow: "transparent"; text: widget.levelText }
    }
}
