// How the game is played, in a few lines.
import QtQuick
import Vorlix

PopupScreenView {
    id: view
    objectName: "HelpPopup"
    animator: frame.animator
    closeButton: frame.closeButton

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.72 }

    PopupFrame {
        id: frame
        title: "How to play"
        panelWidth: 760
        bodyHeight: 340
        closeButton.onClicked: view.StartClosePopup()

        Column {
            id: list
            width: parent.width
            spacing: 18

            Repeater {
                model: [
                    { icon: "cards", title: "Texas Hold'em", text: "You get two cards, the table shares five. Make the best five-card hand, or make the others fold." },
                    { icon: "play", title: "Play now", text: "Pick your stakes in the lobby and take a seat; your chips go to the table and come back when you leave." },
                    { icon: "trophy", title: "Sit-n-Go", text: "One table, rising blinds, prizes for the last players standing." },
                    { icon: "gift", title: "Free chips", text: "Collect the hourly and daily bonuses, and finish missions for rewards." }
                ]

                Row {
                    required property var modelData
                    width: list.width
                    spacing: 18

                    Icon { anchors.verticalCenter: parent.verticalCenter; name: modelData.icon; size: 44; color: Theme.gold }
                    Column {
                        width: list.width - 62
                        spacing: 4
                        PlainLabel { weight: Font.Bold; text: modelData.title }
                        PlainLabel { width: list.width - 62; wrap: true; color: Theme.textSoft; size: Theme.smallSize; text: modelData.text }
                    }
                }
            }
        }
    }
}
