// The poker debug popup: the scenarios on the left, the chosen one's deal and the match's options on the right.
import QtQml as Qml
import QtQuick
import Vorlix

PokerDebugPopupView {
    id: view

    readonly property var suits: ({ H: "heart", S: "spade", C: "club", D: "diamond" })

    objectName: "PokerDebugPopup"
    anchors.fill: parent
    animator: frame.animator
    closeButton: frame.closeButton
    scenarioButtonTemplate: scenarioButton
    scrollContent: list.content
    playButton: play
    cancelButton: cancel
    controlBotsSwitch: controlBots
    playerTimeoutField: timeout

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.7) }
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    // Vorlix has a Component type of its own.
    Qml.Component {
        id: scenarioButton

        PokerDebugScenarioButton {
            id: row

            objectName: "PokerDebugScenario_" + text
            width: list.width
            height: 58

            Gloss {
                anchors.fill: parent
                tone: view.scenarioName === row.text ? "gold" : "blue"
                radius: 14
                depth: 4
                sunk: row.pressed
                lit: row.hovered

                PlainLabel {
                    anchors.fill: parent
                    anchors.leftMargin: 18
                    anchors.rightMargin: 18
                    weight: Font.DemiBold
                    size: Theme.smallSize
                    color: view.scenarioName === row.text ? Theme.navy : Theme.text
                    text: row.text
                }
            }
            Sound { id: click; asset: "ui_click" }
            onClicked: click.play()
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }

    PopupFrame {
        id: frame

        title: "Rigged Table"
        panelWidth: 1000
        bodyHeight: 470

        Row {
            width: parent.width
            height: 470
            spacing: 28

            Column {
                width: 320
                spacing: 10

                PlainLabel { color: Theme.textSoft; size: Theme.smallSize; text: "Scenarios" }
                ScrollPane {
                    id: list

                    objectName: "PokerDebugScenarios"
                    width: parent.width
                    height: 430
                    spacing: 10
                }
            }
            Column {
                width: parent.width - 320 - parent.spacing
                spacing: 14

                TitleLabel {
                    width: parent.width
                    size: Theme.largeSize
                    color: view.scenarioName ? Theme.gold : Theme.textFaint
                    text: view.scenarioName || "Choose a scenario"
                }
                Well {
                    width: parent.width
                    height: 196
                    radius: 14

                    Flow {
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 6

                        Repeater {
                            model: view.cardsText.split(",").filter(card => card !== "")

                            PlayingCard {
                                required property string modelData

                                width: 64
                                rank: modelData.slice(0, -1)
                                suit: view.suits[modelData.slice(-1)] ?? ""
                            }
                        }
                    }
                }
                PlainLabel {
                    objectName: "PokerDebugCards"
                    width: parent.width
                    size: Theme.tinySize
                    color: Theme.textFaint
                    text: view.cardsText
                }
                PlainLabel {
                    objectName: "PokerDebugPlayers"
                    width: parent.width
                    height: 90
                    wrap: true
                    size: Theme.smallSize
                    text: view.playersText
                }
                Row {
                    spacing: 14

                    ToggleSwitch { id: controlBots; objectName: "PokerDebugControlBots"; anchors.verticalCenter: parent.verticalCenter }
                    PlainLabel { anchors.verticalCenter: parent.verticalCenter; width: 170; text: "Control bots" }
                    PlainLabel { anchors.verticalCenter: parent.verticalCenter; text: "Player time-out" }
                    TextField {
                        id: timeout

                        objectName: "PokerDebugTimeout"
                        width: 110
                        height: 50
                        align: Text.AlignHCenter
                    }
                }
                Row {
                    spacing: 18

                    GlossButton { id: cancel; objectName: "PokerDebugCancel"; width: 200; height: 64; tone: "quiet"; text: "Cancel"; sound: "ui_back" }
                    GlossButton { id: play; objectName: "PokerDebugPlay"; width: 260; height: 64; tone: "green"; icon: "play"; text: "Play" }
                }
            }
        }
    }
}
