// The stake lobby, a sub-screen of the dashboard: pick the blinds, the seats and the speed, then sit down.
import QtQuick
import Vorlix

SubscreenView {
    id: lobby
    objectName: "SelectYourStakesLobby"
    anchors.fill: parent
    closeBehaviour: SubscreenView.Disable

    SelectYourStakesView {
        id: view
        optionsSlider: slider
        playButton: play
        buyChipsButton: buyChips
        playersButton: seats
        speedButton: speed
    }

    ScreenHeader {
        id: header
        title: "Cash Games"
        backButton.onClicked: lobby.SelectPreviousSubscreen()
    }

    Panel {
        id: card
        anchors.centerIn: parent
        anchors.verticalCenterOffset: header.height / 2
        width: Math.min(parent.width - 2 * Theme.margin, 880)
        height: Math.min(parent.height - header.height - 2 * Theme.gap, 470)
        highlighted: true
        opacity: view.hasStakes ? 1 : 0.35
        scale: 0.96 + 0.04 * opacity

        Behavior on opacity { NumberAnimation { duration: Theme.smooth } }

        SuitPattern { anchors.fill: parent; anchors.margins: 2; opacity: 0.05 }

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap + 4

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                ReadOut { objectName: "StakesText"; width: (card.width - 2 * Theme.margin - Theme.gap) / 2; caption: "Blinds"; text: view.stakesText }
                ReadOut { objectName: "BuyInText"; width: (card.width - 2 * Theme.margin - Theme.gap) / 2; caption: "Buy-in"; text: view.buyInText; ink: Theme.goldLight }
            }

            Item {
                width: parent.width
                height: 64

                PlainLabel { anchors.left: parent.left; anchors.top: parent.top; size: Theme.smallSize; color: Theme.textFaint; text: "Lower stakes" }
                PlainLabel { anchors.right: parent.right; anchors.top: parent.top; size: Theme.smallSize; color: Theme.textFaint; text: "Higher stakes" }
                ValueSlider {
                    id: slider
                    objectName: "StakesSlider"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    wholeNumbers: true
                    onValueChanged: if (interactable) tick.play()
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                CycleButton { id: seats; objectName: "PlayersButton"; width: 250; caption: "Seats"; icon: "users"; text: view.playersText }
                CycleButton { id: speed; objectName: "SpeedButton"; width: 250; caption: "Speed"; icon: "clock"; text: view.speedText }
                Item {
                    width: 250
                    height: 92

                    GlossButton { id: play; objectName: "PlayButton"; anchors.fill: parent; icon: "play"; text: "PLAY"; sound: "lobby_play" }
                    GlossButton { id: buyChips; objectName: "BuyChipsButton"; anchors.fill: parent; visible: false; tone: "green"; icon: "cart"; text: "GET CHIPS" }
                }
            }
        }
    }

    PlainLabel {
        anchors.centerIn: card
        visible: !view.hasStakes
        size: Theme.largeSize
        color: Theme.textSoft
        text: "Looking for open tables…"
    }

    Sound { id: tick; asset: "lobby_step"; volume: 0.5 }
}
