// Springs its children open, and shut again. For a popup with a shape of its own; others use PopupFrame.
import QtQuick
import Vorlix

Item {
    id: motion

    property real restingScale: 1
    readonly property alias animator: animator
    // From 0 (shut) to 1 (open).
    readonly property real openness: ({
        Opening: animator.progress,
        Open: 1,
        Closing: 1 - animator.progress,
        Closed: 0
    })[animator.state] ?? 0
    readonly property bool opening: animator.state === "Opening"

    // What lies beneath a popup holds its loops.
    Motion.covers: true
    opacity: Math.min(1, openness * (opening ? 3 : 1))
    scale: restingScale * (opening ? 0.7 + 0.3 * Theme.spring(openness) : 0.85 + 0.15 * Theme.easeOut(openness))

    Animator {
        id: animator

        AnimatorState { name: "Opening"; duration: 0.3; next: "Open"; onEntered: whoosh.play() }
        AnimatorState { name: "Open"; tag: "Open" }
        AnimatorState { name: "Closing"; trigger: "Close"; duration: 0.14; next: "Closed" }
        NotifyOnEnterState { name: "Closed"; tag: "Closed" }
        AnimatorTransition { from: "Closed"; to: "Opening"; trigger: "Open" }
    }
    Sound { id: whoosh; asset: "ui_popup" }
}
