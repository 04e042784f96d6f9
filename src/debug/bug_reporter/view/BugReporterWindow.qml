// The bug reporter's sheet, over everything but the debug panel.
import QtQuick
import Vorlix

BugReporterWindowView {
    id: sheet

    objectName: "BugReporterWindow"
    anchors.fill: parent
    z: 1400000

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.75) }
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    PopupFrame {
        id: frame

        title: "Report a Bug"
        panelWidth: 820
        bodyHeight: 470
        closeButton.onClicked: sheet.Cancel()

        Column {
            width: parent.width
            spacing: 14

            PlainLabel { color: Theme.textSoft; size: Theme.smallSize; text: "What happened, and what did you expect?" }
            Well {
                width: parent.width
                height: 170
                radius: 14
                border.width: 2
                border.color: details.activeFocus ? Theme.gold : Theme.line

                Flickable {
                    id: detailsScroll

                    anchors.fill: parent
                    anchors.margins: 14
                    clip: true
                    contentHeight: details.contentHeight
                    interactive: contentHeight > height

                    TextEdit {
                        id: details

                        objectName: "BugDetails"
                        width: detailsScroll.width
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        color: Theme.text
                        selectionColor: Theme.tones.blue.bottom
                        selectByMouse: true
                        font.family: Theme.font
                        font.pixelSize: Theme.smallSize
                    }
                }
                PlainLabel {
                    x: 14
                    y: 14
                    visible: details.text === ""
                    size: Theme.smallSize
                    color: Theme.textFaint
                    text: "Steps, the table you were at, anything odd on screen…"
                }
            }
            Row {
                spacing: 14

                ToggleSwitch { id: toQa; objectName: "BugToQa"; on: true; anchors.verticalCenter: parent.verticalCenter }
                PlainLabel { anchors.verticalCenter: parent.verticalCenter; text: sheet.defaultRecipientLabel }
            }
            TextField {
                id: extra

                objectName: "BugExtraRecipients"
                width: parent.width
                placeholder: "More recipients, separated by commas"
            }
            PlainLabel {
                width: parent.width
                height: 26
                wrap: true
                size: Theme.smallSize
                color: sheet.failed ? Theme.red : Theme.textSoft
                text: sheet.status
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 18

                GlossButton { objectName: "BugCancel"; width: 200; height: 64; tone: "quiet"; text: "Cancel"; onClicked: sheet.Cancel() }
                GlossButton {
                    objectName: "BugSend"
                    width: 260
                    height: 64
                    tone: "green"
                    icon: "send"
                    text: "Send Report"
                    interactable: toQa.on || extra.text.trim() !== ""
                    onClicked: sheet.Send(details.text, toQa.on, extra.text)
                }
            }
        }
    }
}
