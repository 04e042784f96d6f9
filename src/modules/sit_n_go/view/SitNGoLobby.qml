// The Sit-n-Go lobby, a sub-screen of the dashboard: pick the buy-in and its prizes, the players and the speed.
import QtQuick
import Vorlix

SubscreenView {
    id: lobby
    objectName: "SitNGoLobby"
    anchors.fill: parent
    closeBehaviour: SubscreenView.Disable

    SitNGoView {
        id: view
        optionsSlider: slider
        playButton: play
        buyChipsButton: buyChips
        playersButton: seats
        speedButton: speed
    }

    ScreenHeader {
        id: header
        title: "Sit-n-Go"
        backButton.onClicked: lobby.SelectPreviousSubscreen()
    }

    Panel {
        id: card
        anchors.centerIn: parent
        anchors.verticalCenterOffset: header.height / 2
        width: Math.min(parent.width - 2 * Theme.margin, 880)
        height: Math.min(parent.height - header.height - 2 * Theme.gap, 470)
        highlighted: true
        opacity: view.hasTournaments ? 1 : 0.35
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

                ReadOut { objectName: "BuyInText"; width: (card.width - 2 * Theme.margin - 2 * Theme.gap) / 3; caption: "Buy-in"; text: view.buyInText }
                ReadOut { objectName: "FirstPrizeText"; width: (card.width - 2 * Theme.margin - 2 * Theme.gap) / 3; caption: "1st prize"; text: view.firstPrizeText; ink: Theme.goldLight }
                ReadOut { objectName: "SecondPrizeText"; width: (card.width - 2 * Theme.margin - 2 * Theme.gap) / 3; caption: "2nd prize"; text: view.secondPrizeText; ink: Theme.textSoft }
            }

            PlainLabel {
                objectName: "SitNGoStakesText"
                width: parent.width
                align: Text.AlignHCenter
                size: Theme.smallSize
                color: Theme.textSoft
                text: view.stakesText
            }

            Item {
                width: parent.width
                height: 64

                PlainLabel { anchors.left: parent.left; anchors.top: parent.top; size: Theme.smallSize; color: Theme.textFaint; text: "Smaller buy-in" }
                PlainLabel { anchors.right: parent.right; anchors.top: parent.top; size: Theme.smallSize; color: Theme.textFaint; text: "Bigger prizes" }
                ValueSlider {
                    id: slider
                    objectName: "BuyInSlider"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    wholeNumbers: true
                    onValueChanged: if (interactable) tick.play()
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                CycleButton { id: seats; objectName: "PlayersButton"; width: 250; caption: "Players"; icon: "users"; text: view.playersText }
                CycleButton { id: speed; objectName: "SpeedButton"; width: 250; caption: "Speed"; icon: "clock"; text: view.speedText }
                Item {
                    width: 250
                    height: 92

                    GlossButton { id: play; objectName: "PlayButton"; anchors.fill: parent; icon: "trophy"; text: "REGISTER"; sound: "lobby_play" }
                    GlossButton { id: buyChips; objectName: "BuyChipsButton"; anchors.fill: parent; visible: false; tone: "green"; icon: "cart"; text: "GET CHIPS" }
                }
            }
        }
    }

    PlainLabel {
        anchors.centerIn: card
        visible: !view.hasTournaments
        size: Theme.largeSize
        color: Theme.textSoft
        text: "Looking for tournaments…"
    }

    Sound { id: tick; asset: "lobby_step"; volume: 0.5 }
}
