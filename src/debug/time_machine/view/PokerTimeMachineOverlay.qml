// The time machine's strip in the table's free bottom-left corner: previous, replay (R while live, else the state
// shown), next, and the player whose view is replayed, chosen from a list that opens upwards.
import QtQuick
import Vorlix

PokerTimeMachineView {
    id: view

    property bool listOpen: false

    objectName: "TimeMachine"
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.margins: 16
    width: strip.width + 24
    height: 72
    z: 50
    replayButton: replay
    previousButton: previous
    nextButton: next

    onPlayersInteractableChanged: if (!playersInteractable) listOpen = false

    Panel {
        anchors.fill: parent
        radius: 20
        topColor: Theme.alpha(Theme.raised, 0.94)
        bottomColor: Theme.alpha(Theme.surface, 0.94)
        edge: Theme.alpha(Theme.gold, 0.7)
    }

    Row {
        id: strip

        anchors.centerIn: parent
        spacing: 10

        IconButton { id: previous; objectName: "TimeMachinePrevious"; diameter: 48; icon: "chevron-left" }
        GlossButton {
            id: replay

            objectName: "TimeMachineReplay"
            width: 88
            height: 52
            tone: view.replayText === "R" ? "gold" : "green"
            text: view.replayText
        }
        IconButton { id: next; objectName: "TimeMachineNext"; diameter: 48; icon: "chevron-right" }
        GlossButton {
            id: chooser

            objectName: "TimeMachinePlayers"
            width: 220
            height: 52
            tone: "blue"
            icon: "chevron-down"
            interactable: view.playersInteractable && view.players.length > 0
            text: view.players.length > 0 ? view.players[Math.min(view.selectedPlayer, view.players.length - 1)] : "—"
            onClicked: view.listOpen = !view.listOpen
        }
    }

    Panel {
        visible: view.listOpen
        x: strip.x + chooser.x
        y: -height - 6
        width: chooser.width + 24
        height: choices.height + 24
        radius: 16

        Column {
            id: choices

            anchors.centerIn: parent
            spacing: 6

            Repeater {
                model: view.players

                GlossButton {
                    required property string modelData
                    required property int index

                    objectName: "TimeMachinePlayer_" + modelData
                    width: chooser.width
                    height: 46
                    tone: index === view.selectedPlayer ? "gold" : "quiet"
                    text: modelData
                    onClicked: {
                        view.listOpen = false
                        view.ChoosePlayer(index)
                    }
                }
            }
        }
    }
}
