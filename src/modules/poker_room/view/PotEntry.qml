// One row of the pot list.
import QtQuick
import Vorlix

PotPanelEntryView {
    width: 200
    height: 30

    Rectangle { anchors.fill: parent; radius: 15; color: Theme.alpha(Theme.night, 0.7); border.color: Theme.alpha(Theme.gold, 0.3) }
    PlainLabel { x: 12; anchors.verticalCenter: parent.verticalCenter; text: parent.label; size: Theme.tinySize; color: Theme.textSoft }
    PlainLabel { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; text: parent.value; size: Theme.tinySize; weight: Font.Bold; color: Theme.goldLight }
}
