// The Sit-n-Go's blind level and the time to the next one.
import QtQuick
import Vorlix

SitNGoInfoView {
    id: info

    timer: countdown
    width: 300
    height: 84
    opacity: panelShown ? 1 : 0

    TimerView { id: countdown }
    Panel { anchors.fill: parent; radius: 18; elevation: 6 }
    Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 34; color: Theme.gold }
    Column {
        x: 60; anchors.verticalCenter: parent.verticalCenter
        PlainLabel { objectName: "LevelTitle"; text: info.title; size: Theme.tinySize; color: Theme.textSoft }
        PlainLabel { objectName: "CurrentLevel"; text: info.currentLevel + "   " + (info.clockNote !== "" ? info.clockNote : countdown.text); size: Theme.smallSize; weight: Font.Bold }
        PlainLabel { text: "Next" + info.nextLevel; size: Theme.tinySize; color: Theme.textFaint }
    }
}
