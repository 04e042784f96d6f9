// The gigs button: it glows while a reward waits, plays milestone toasters, and presents claimed rewards.
import QtQuick
import Vorlix

GigsWidgetView {
    id: widget
    objectName: "GigsWidget"
    widgetButton: button
    weeklyPrizeButton: weeklyButton
    milestoneToaster: toaster
    animator: motion
    dailyRewardOrigin: dailyPanel

    readonly property bool pending: !!motion.parameters.PrizePending
    readonly property bool weekly: !!motion.parameters.WeeklyPrize
    // Where the toasts show, in the widget's own frame: beside the button, bottom to bottom, unless the screen says.
    property rect toastArea: Qt.rect(width + 16, height - 120, 340, 120)

    implicitWidth: 112
    implicitHeight: 96
    opacity: motion.state === "Closing" ? 1 - motion.progress : 1

    Sound { id: chime; asset: "ui_success" }
    Sound { id: coins; asset: "ui_coins" }
    Animator {
        id: motion
        AnimatorState { name: "Idle" }
        AnimatorState { name: "FillBar"; trigger: "ShowFillBar"; duration: 0.35; onEntered: chime.play() }
        AnimatorState {
            name: "DailyPrize"; trigger: "ShowDailyPrize"; duration: 2.6; next: "Idle"
            onEntered: coins.play()
            AnimatorEvent { at: 1; onReached: widget.CloseReward() }
        }
        AnimatorState { name: "AllComplete"; trigger: "AllComplete" }
        AnimatorState { name: "Closing"; trigger: "CompleteClose"; duration: 0.4 }
    }

    DockButton {
        id: button
        objectName: "GigsButton"
        anchors.fill: parent
        icon: "target"
        tone: widget.pending ? "gold" : "green"
        text: widget.pending ? "Claim!" : "Gigs"
        plate.scale: widget.pending ? 1 + 0.06 * Math.sin(pulse.phase) : 1

        QtObject { id: pulse; property real phase: 0 }
        // At rest it ends its beat, where the plate has its own size.
        NumberAnimation { target: pulse; property: "phase"; from: 0; to: 2 * Math.PI; duration: 1200; loops: Animation.Infinite; alwaysRunToEnd: true; running: widget.pending && !widget.Motion.resting }
    }

    // A milestone just reached, above the button.
    Panel {
        id: toasterPanel
        objectName: "MilestoneToaster"
        visible: toaster.showing
        width: widget.toastArea.width
        height: 96
        x: widget.toastArea.x
        y: widget.toastArea.y + widget.toastArea.height - height
        highlighted: true
        scale: motion.state === "FillBar" ? Theme.spring(motion.progress) : 1

        GigMilestoneToasterView { id: toaster }
        Column {
            anchors { fill: parent; margins: 14 }
            spacing: 8
            PlainLabel { width: parent.width; size: Theme.smallSize; weight: Font.Bold; color: motion.parameters.GigComplete ? Theme.gold : Theme.textSoft; fit: true; text: (motion.parameters.GigComplete ? "Gig complete! " : "Milestone! ") + toaster.description }
            ProgressBar { width: parent.width; height: 28; duration: 0; value: toaster.fill; tone: motion.parameters.GigComplete ? "gold" : "green"; text: toaster.progressText }
        }
    }

    // A daily reward, which flies to the balance.
    Panel {
        id: dailyPanel
        objectName: "DailyRewardPanel"
        visible: motion.state === "DailyPrize"
        width: Math.min(280, widget.toastArea.width)
        height: 90
        x: widget.toastArea.x
        y: widget.toastArea.y + widget.toastArea.height - height
        highlighted: true
        scale: visible ? Theme.spring(Math.min(1, motion.progress * 4)) : 1

        Column {
            anchors.centerIn: parent
            spacing: 4
            TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; size: Theme.smallSize; text: "Gig reward!" }
            CurrencyAmount { anchors.horizontalCenter: parent.horizontalCenter; currency: "chip"; size: 30; text: widget.dailyReward }
        }
    }

    // A weekly reward, closed with its button.
    Panel {
        objectName: "WeeklyRewardPanel"
        visible: widget.weekly
        width: Math.min(320, widget.toastArea.width)
        height: 116
        x: widget.toastArea.x
        y: widget.toastArea.y + widget.toastArea.height - height
        highlighted: true

        Column {
            anchors.centerIn: parent
            spacing: 4
            TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; size: Theme.smallSize; text: "Weekly gig reward!" }
            CurrencyAmount { anchors.horizontalCenter: parent.horizontalCenter; currency: "chip"; size: 26; text: widget.weeklyReward }
            GlossButton { id: weeklyButton; objectName: "WeeklyPrizeButton"; anchors.horizontalCenter: parent.horizontalCenter; width: 160; height: 44; text: "COLLECT" }
        }
    }
}
