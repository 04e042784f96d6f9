// The test-user picker: over the whole screen, a panel with a number to type or to pick.
import QtQml as Qml
import QtQuick
import Vorlix

DorrixStandaloneLoginDialogue {
    id: dialogue

    // The rows are sized as shares of the screen's height.
    readonly property real rowHeight: Math.round(height * 0.1)

    objectName: "DorrixStandaloneLogin"
    anchors.fill: parent
    z: 1000000
    numberField: field
    loginButton: login
    numberButtonTemplate: numberButton
    numberList: list.content

    Backdrop {}
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    // Vorlix has a Component type of its own.
    Qml.Component {
        id: numberButton

        GlossButton {
            objectName: "TestUser_" + text
            width: (list.width - (list.columns - 1) * list.spacing) / list.columns
            height: dialogue.rowHeight
            tone: "blue"
            size: dialogue.fontSize
            interactable: dialogue.isGuiEnabled
        }
    }

    Panel {
        id: area

        anchors.centerIn: parent
        width: Math.round(parent.width * 0.7)
        height: Math.round(parent.height * 0.9)

        Column {
            id: box

            anchors.fill: parent
            anchors.margins: 28
            spacing: 16

            PlainLabel {
                id: prompt

                width: parent.width
                size: dialogue.fontSize
                weight: Font.DemiBold
                color: Theme.textSoft
                text: "Select or write your test user number:"
            }
            Row {
                id: entry

                width: parent.width
                spacing: 16

                TextField {
                    id: field

                    objectName: "TestUserNumber"
                    width: parent.width - login.width - parent.spacing
                    height: dialogue.rowHeight
                    size: dialogue.fontSize
                    interactable: dialogue.isGuiEnabled
                }
                GlossButton {
                    id: login

                    objectName: "TestUserLogin"
                    width: 200
                    height: dialogue.rowHeight
                    icon: "play"
                    size: dialogue.fontSize
                    text: "Login"
                    interactable: dialogue.isGuiEnabled
                }
            }
            ScrollPane {
                id: list

                objectName: "TestUserNumbers"
                width: parent.width - 14
                height: box.height - prompt.height - entry.height - (error.visible ? error.height + box.spacing : 0)
                        - 2 * box.spacing
                columns: 5
                spacing: 10
            }
            Rectangle {
                id: error

                objectName: "TestUserError"
                visible: dialogue.errorMessage !== ""
                width: parent.width
                height: Math.round(dialogue.height * 0.2)
                radius: 14
                color: Theme.alpha(Theme.red, 0.12)
                border.width: 2
                border.color: Theme.alpha(Theme.red, 0.6)

                PlainLabel {
                    anchors.fill: parent
                    anchors.margins: 18
                    wrap: true
                    size: dialogue.fontSize
                    weight: Font.DemiBold
                    color: Theme.red
                    text: "ERROR: " + dialogue.errorMessage
                }
            }
        }
    }
}
