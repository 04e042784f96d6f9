import QtQuick
import Vorlix

LevelUpPopupView {
    id: popup
    animator: frame.animator
    closeButton: frame.closeButton
    defaultButton: awesome

    component Reward: Well {
        property alias currency: amount.currency
        property alias text: amount.text

        visible: text !== "0"
        width: Math.max(170, amount.width + 48)
        height: 68

        CurrencyAmount { id: amount; anchors.centerIn: parent; size: 30 }
    }

    Sound { id: fanfare; asset: "ui_fanfare" }
    Animator {
        id: reveal
        AnimatorState { name: "Growing"; duration: 0.7; onEntered: fanfare.play() }
    }

    // Its own dark overlay, which comes and goes with it.
    Rectangle {
        anchors.fill: parent
        color: Theme.night
        opacity: 0.72 * frame.openness
    }

    PopupFrame {
        id: frame
        title: "Level up!"
        panelWidth: 600
        bodyHeight: 410

        Rays { anchors.centerIn: star; size: 330 }
        Glow { anchors.centerIn: star; width: 340; height: 300; opacity: 0.45 }
        Icon {
            id: star
            anchors.horizontalCenter: parent.horizontalCenter
            name: "star"
            size: 220
            color: Theme.gold
            scale: Theme.spring(reveal.progress)
            rotation: -90 * (1 - Theme.easeOut(reveal.progress))

            TitleLabel { anchors.centerIn: parent; anchors.verticalCenterOffset: 6; width: 100; size: 72; color: Theme.tones.gold.ink; shadow: Theme.goldLight; text: popup.level }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 244
            spacing: Theme.gap

            Reward { currency: "chip"; text: popup.chipReward }
            Reward { currency: "gold"; text: popup.goldReward }
        }
        GlossButton {
            id: awesome
            objectName: "ContinueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            height: 70
            text: "AWESOME!"
            onClicked: popup.StartClosePopup()
        }
    }
}
