// The daily bonus: a week of cards along the streak, today's glowing, and one button to collect.
import QtQuick
import Vorlix

DailyBonusView {
    id: popup
    animator: frame.animator
    closeButton: collect
    itemsContainer: days

    component Day: DailyBonusItemView {
        id: item
        readonly property bool today: state === 2
        readonly property bool passed: state === 1

        width: 112
        height: 170
        scale: today ? 1.08 + 0.03 * Math.sin(pulse.progress * 2 * Math.PI) : 1

        Glow { anchors.centerIn: parent; width: 200; height: 240; visible: item.today; color: Theme.gold; opacity: 0.55 }
        Panel {
            anchors.fill: parent
            radius: 18
            elevation: item.today ? 14 : 6
            topColor: item.today ? Theme.tones.gold.top : item.passed ? Theme.feltDark : Theme.raised
            bottomColor: item.today ? Theme.tones.gold.bottom : item.passed ? Qt.darker(Theme.feltDark, 1.4) : Theme.surface
            edge: item.today ? Theme.goldLight : Theme.alpha(Theme.line, 0.8)
            edgeWidth: item.today ? 3 : 1.5
        }
        TitleLabel {
            y: 10
            width: parent.width
            size: Theme.smallSize
            color: item.today ? Theme.tones.gold.ink : Theme.textSoft
            shadow: "transparent"
            text: item.today ? "TODAY" : "DAY " + item.day
        }
        CurrencyMark {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            currency: "chip"
            size: 58
            opacity: item.passed ? 0.45 : 1
        }
        Icon {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            visible: item.passed
            name: "check"
            size: 48
            color: Theme.green
        }
        TitleLabel {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: parent.width - 12
            x: 6
            size: 20
            color: item.today ? Theme.tones.gold.ink : Theme.text
            shadow: item.today ? Theme.tones.gold.inkShadow : Theme.night
            text: item.reward
        }
    }

    Sound { id: fanfare; asset: "ui_fanfare" }
    Animator {
        id: pulse
        resting: popup.Motion.resting
        AnimatorState { name: "Opening"; duration: 0.6; next: "Pulse"; onEntered: fanfare.play() }
        AnimatorState { name: "Pulse"; duration: 1.4; loop: true }
    }

    PopupFrame {
        id: frame
        title: "Daily Bonus"
        panelWidth: 960
        bodyHeight: 400

        Binding { target: frame.closeButton; property: "visible"; value: false }

        PlainLabel {
            width: parent.width
            align: Text.AlignHCenter
            size: Theme.bodySize
            color: Theme.textSoft
            text: popup.streak > 1 ? "You have come back " + popup.streak + " days in a row. Keep the streak going!"
                                   : "Come back every day for bigger bonuses!"
        }
        Row {
            id: days
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            spacing: 12

            Day {} Day {} Day {} Day {} Day {} Day {} Day {}
        }
        GlossButton {
            id: collect
            objectName: "CollectDailyBonusButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 320
            height: 76
            currency: "chip"
            text: "COLLECT"
        }
    }
}
