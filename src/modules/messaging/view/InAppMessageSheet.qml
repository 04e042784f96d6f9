// A marketing message: it lies above everything of the game's, as the messaging service draws it.
import QtQuick
import Vorlix

InAppMessageSheetView {
    id: sheet
    objectName: "InAppMessage"
    anchors.fill: parent
    z: 1000000

    property real openness: 0
    NumberAnimation on openness { from: 0; to: 1; duration: 320 }

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.72 * sheet.openness }
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    Item {
        id: card
        anchors.centerIn: parent
        width: 640
        height: content.height + 80
        opacity: Math.min(1, sheet.openness * 3)
        scale: Math.min(1, (sheet.width - 48) / width, (sheet.height - 40) / height) * (0.7 + 0.3 * Theme.spring(sheet.openness))

        Shadow { blur: 48; opacity: 0.75 }
        Rectangle {
            anchors.fill: parent
            radius: 28
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldLight }
                GradientStop { position: 0.3; color: Theme.gold }
                GradientStop { position: 1; color: Theme.goldDark }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: 25
            clip: true
            gradient: Gradient {
                GradientStop { position: 0; color: "#1c3380" }
                GradientStop { position: 1; color: Theme.navy }
            }

            Rays { anchors.horizontalCenter: parent.horizontalCenter; y: -height / 2 + 70; width: 420; height: 420; opacity: 0.35 }
        }

        Column {
            id: content
            x: 44
            y: 40
            width: parent.width - 2 * x
            spacing: 18

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 92
                height: 92

                Glow { anchors.centerIn: parent; width: 150; height: 150 }
                Icon { anchors.centerIn: parent; name: "gift"; size: 76; color: Theme.gold }
            }
            TitleLabel { objectName: "InAppMessageTitle"; width: parent.width; text: sheet.title }
            PlainLabel {
                objectName: "InAppMessageBody"
                width: parent.width
                wrap: true
                align: Text.AlignHCenter
                color: Theme.textSoft
                text: sheet.body
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: Math.min(3, sheet.buttons.length)
                spacing: 16

                Repeater {
                    model: sheet.buttons

                    GlossButton {
                        required property int index
                        required property string modelData

                        objectName: "InAppMessageButton" + index
                        width: sheet.buttons.length > 2 ? 168 : (index === 0 ? 260 : 180)
                        tone: index === 0 ? "green" : "quiet"
                        text: modelData
                        onClicked: sheet.Press(index)
                    }
                }
            }
        }
    }
}
