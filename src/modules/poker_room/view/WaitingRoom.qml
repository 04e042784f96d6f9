// The Sit-n-Go's waiting room: who has come, how many are missing, and what the first two places win.
import QtQuick
import Vorlix
import QtQml as Q

WaitingForPlayersView {
    id: waiting

    playerTemplate: card
    cardContainer: cards

    Q.Component {
        id: card
        SitNGoPlayerView {
            id: player
            width: 120; height: 150
            Panel { anchors.fill: parent; radius: 18; highlighted: player.filled; opacity: player.filled ? 1 : 0.45 }
            avatarParent: figure
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter; y: 14
                width: 76; height: 76; radius: 38
                color: player.filled ? Theme.raised : Theme.alpha(Theme.night, 0.5)
                border.color: Theme.line
                TitleLabel { anchors.centerIn: parent; size: 34; color: Theme.textSoft; visible: !player.hasFigure; text: player.filled ? player.nameText.charAt(0).toUpperCase() : "?" }
                Item { id: figure; anchors.fill: parent; anchors.margins: 4; visible: player.filled }
            }
            PlainLabel { x: 8; width: parent.width - 16; y: 102; align: Text.AlignHCenter; text: player.filled ? player.nameText : "Waiting..."; size: Theme.tinySize; color: player.filled ? Theme.text : Theme.textFaint }
        }
    }

    Backdrop {}
    TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 60; text: "Sit-n-Go"; size: Theme.heroSize }
    PlainLabel { objectName: "WaitingText"; anchors.horizontalCenter: parent.horizontalCenter; y: 140; text: waiting.pendingText; size: Theme.largeSize; color: Theme.textSoft }
    Flow {
        id: cards
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        width: Math.min(parent.width - 80, 5 * 136)
        spacing: 16
    }
    PlainLabel {
        objectName: "WaitingStakesText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: prizes.top
        anchors.bottomMargin: 16
        text: waiting.stakesText
        size: Theme.smallSize
        color: Theme.textSoft
    }
    Row {
        id: prizes
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        spacing: 24
        Well { width: 240; height: 64; PlainLabel { anchors.centerIn: parent; text: "1st  " + waiting.firstPrizeText; size: Theme.bodySize; weight: Font.Bold; color: Theme.gold } }
        Well { width: 240; height: 64; PlainLabel { anchors.centerIn: parent; text: "2nd  " + waiting.secondPrizeText; size: Theme.bodySize; weight: Font.Bold } }
        GlossButton { width: 200; height: 64; tone: "quiet"; text: "LEAVE"; onClicked: waiting.OnBackPressed() }
    }
}
