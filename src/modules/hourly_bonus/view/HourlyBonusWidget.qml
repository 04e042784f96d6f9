// The dock's hourly bonus: a countdown to free chips, which turns into a glowing collect button.
import QtQuick
import Vorlix

HourlyBonusView {
    id: widget
    objectName: "HourlyBonusWidget"
    timer: countdown
    animator: states
    button: plate

    readonly property bool collect: states.state === "Collect"

    implicitWidth: 250
    implicitHeight: 84

    TimerView { id: countdown; timeFormat: "mm\\:ss"; timeFormatHours: "hh\\:mm\\:ss" }
    Animator {
        id: states
        resting: widget.Motion.resting
        AnimatorState { name: "Pending"; when: ({ State: 0 }) }
        AnimatorState { name: "Countdown"; when: ({ State: 1 }); duration: 0.3 }
        AnimatorState { name: "Collect"; when: ({ State: 2 }); duration: 1.2; loop: true }
        AnimatorState { name: "Unavailable"; when: ({ State: 3 }) }
    }

    BareButton {
        id: plate
        objectName: "HourlyBonusButton"
        anchors.fill: parent
        swell: 0.04

        Glow { anchors.centerIn: parent; width: parent.width * 1.3; height: parent.height * 1.6; color: Theme.gold; visible: widget.collect; opacity: 0.35 + 0.3 * Math.sin(states.progress * Math.PI) }
        Gloss {
            anchors.fill: parent
            radius: 22
            tone: widget.collect ? "gold" : "blue"
            sunk: plate.pressed
            lit: plate.hovered
        }
        CurrencyMark {
            id: mark
            anchors.verticalCenter: parent.verticalCenter
            x: 12
            currency: "chip"
            size: 54
            rotation: widget.collect ? 12 * Math.sin(states.progress * 2 * Math.PI) : 0
        }
        Column {
            anchors { left: mark.right; leftMargin: 10; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }

            PlainLabel {
                width: parent.width
                size: Theme.tinySize
                weight: Font.DemiBold
                color: widget.collect ? Theme.tones.gold.ink : Theme.textSoft
                text: widget.collect ? "HOURLY BONUS" : "FREE CHIPS IN"
            }
            TitleLabel {
                objectName: "HourlyBonusText"
                width: parent.width
                align: Text.AlignLeft
                size: 27
                color: widget.collect ? Theme.tones.gold.ink : Theme.text
                shadow: widget.collect ? Theme.tones.gold.inkShadow : Theme.night
                text: {
                    switch (states.state) {
                    case "Collect": return "COLLECT!"
                    case "Countdown": return countdown.text
                    case "Unavailable": return "Later"
                    default: return "…"
                    }
                }
            }
        }
    }
}
