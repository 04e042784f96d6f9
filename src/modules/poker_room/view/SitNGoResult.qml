// The end of a Sit-n-Go: the place, the prize, and another go.
import QtQuick
import Vorlix

SitNGoResultView {
    id: outcome

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.75) }
    MouseArea { anchors.fill: parent }
    Panel {
        anchors.centerIn: parent
        width: 560; height: 440; radius: 28; highlighted: true

        Rays { anchors.horizontalCenter: parent.horizontalCenter; y: -40; size: 300; opacity: 0.5 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            TitleLabel { objectName: "SitNGoPlace"; text: outcome.placeText; size: 110; color: Theme.gold }
            TitleLabel { text: outcome.placeSuffix; size: 40; color: Theme.gold; y: 20 }
        }
        PlainLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 190; text: "PLACE"; size: Theme.largeSize; color: Theme.textSoft }
        CurrencyAmount { objectName: "SitNGoPrize"; anchors.horizontalCenter: parent.horizontalCenter; y: 236; currency: "chip"; text: outcome.prizeText; size: 34 }
        PlainLabel { objectName: "SitNGoResultStakes"; anchors.horizontalCenter: parent.horizontalCenter; y: 300; text: outcome.stakesText; size: Theme.smallSize; color: Theme.textSoft }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            spacing: 16
            GlossButton { objectName: "SitNGoBack"; width: 200; height: 64; tone: "quiet"; text: "LOBBY"; onClicked: outcome.OnBackPressed() }
            GlossButton { objectName: "SitNGoPlayAgain"; width: 220; height: 64; text: "PLAY AGAIN"; onClicked: outcome.OnPlayAgain() }
        }
    }
}
