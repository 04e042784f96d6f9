// The chips of an amount by denomination, bottom first, with the amount on a plate beside them.
import QtQuick
import Vorlix

PlayerBetView {
    id: bet

    property real size: 26
    // The amount on the side of the chips that faces the middle of the table: to the left for the seats on the right.
    property bool leftward: false

    chipsStack: stack
    width: 110
    height: 34
    opacity: shown ? 1 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: Theme.quick } }

    ChipsStackView {
        id: stack

        x: bet.leftward ? bet.width - bet.size : 0
        width: bet.size
        height: bet.size
        anchors.verticalCenter: parent.verticalCenter
        coinValues: [1000000000, 100000000, 10000000, 1000000, 100000, 10000, 1000, 100, 25, 5, 1]
        coinColors: ["#1c1c28", "#e34fd3", "#f2a33a", "#2f9e5a", "#ffd04a", "#8a4df0", "#222a44", "#3f7cf0", "#27b36b", "#e2364f", "#f2f2f2"]
        chipSlots: 8
        animator: shuffle

        Animator {
            id: shuffle
            AnimatorState { name: "Resting" }
            AnimatorState { name: "Shuffling"; tag: "Shuffling"; trigger: "ShuffleChips"; duration: 0.22; next: "Resting"; onEntered: chipsSfx.TriggerChipsSound() }
        }
        ChipsStackSfxHandler { id: chipsSfx; chipsStack: stack }
        // Low columns, side by side, so that a big bet stays clear of the seat above it.
        ChipStack {
            id: columns
            x: bet.leftward ? bet.size - width : 0
            y: shuffle.state === "Shuffling" ? -6 * Math.sin(Math.PI * shuffle.progress) : 0
            width: implicitWidth
            chips: stack.chips
            size: bet.size
            perColumn: 3
        }
    }
    Rectangle {
        x: bet.leftward ? bet.width - columns.width - 4 - width : columns.width + 4
        anchors.verticalCenter: parent.verticalCenter
        width: amount.implicitWidth + 16
        height: 24
        radius: 12
        color: Theme.alpha(Theme.night, 0.72)
        border.color: Theme.alpha(Theme.gold, 0.5)

        PlainLabel { id: amount; anchors.centerIn: parent; text: bet.betText; size: Theme.tinySize; weight: Font.Bold; color: Theme.goldLight }
    }
}
