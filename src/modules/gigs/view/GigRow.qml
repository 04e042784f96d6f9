// One gig in the popup: its type and time left, what to do, and how far the player has come.
import QtQuick
import Vorlix

GigItemView {
    id: row
    readonly property bool complete: progressValue >= 1
    timer: countdown

    width: parent ? parent.width : 640
    height: 92

    TimerView { id: countdown; timeFormat: "mm'm 'ss's'"; timeFormatHours: "h'h 'mm'm'"; timeFormatDays: "d'd 'h'h'" }

    Panel { anchors.fill: parent; radius: 14; highlighted: row.complete }

    Icon {
        id: badge
        anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
        name: row.complete ? "check" : (row.type.indexOf("DAILY") === 0 ? "calendar" : "trophy")
        size: 40
        color: row.complete ? Theme.green : Theme.gold
    }
    Column {
        anchors { left: badge.right; leftMargin: 16; right: bar.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        spacing: 4
        PlainLabel { size: Theme.tinySize; weight: Font.Bold; color: Theme.textFaint; text: row.type + countdown.text }
        PlainLabel { width: parent.width; size: Theme.bodySize; weight: Font.DemiBold; fit: true; text: row.description }
    }
    Item {
        id: bar
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        width: 230
        height: 34

        ProgressBar {
            id: progress
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 26
            value: row.progressValue
            tone: row.complete ? "gold" : "green"
        }
        Knob {
            id: knob
            objectName: "GigKnob"
            x: Math.max(0, Math.min(1, row.progressValue)) * (parent.width - width)
            anchors.verticalCenter: parent.verticalCenter
            size: row.complete ? 40 : 20
            Behavior on size { NumberAnimation { duration: Theme.smooth } }
        }
        // The figure stands in the larger part of the bar beside the knob, so that the knob never covers it: on the
        // fill in the fill's ink, or on the empty track.
        TitleLabel {
            objectName: "GigProgress"
            readonly property bool onFill: row.progressValue >= 0.5
            x: onFill ? 0 : knob.x + knob.width
            width: onFill ? knob.x : parent.width - x
            height: progress.height
            anchors.verticalCenter: parent.verticalCenter
            size: Math.round(progress.height * 0.6)
            color: onFill ? Theme.tones[progress.tone].ink : Theme.text
            shadow: onFill ? Theme.tones[progress.tone].inkShadow : Theme.night
            text: row.progressText
        }
    }
}
