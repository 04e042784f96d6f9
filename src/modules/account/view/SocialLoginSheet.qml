// Stands in for a social network's own page, and so lies above everything of the game's.
import QtQuick
import Vorlix

SocialLoginSheetView {
    id: sheet
    anchors.fill: parent
    z: 2000000

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.8) }
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    Panel {
        anchors.centerIn: parent
        width: 620
        height: content.height + 72
        radius: 24

        Column {
            id: content
            x: 40
            y: 36
            width: parent.width - 2 * x
            spacing: 18

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "users"; size: 64; color: Theme.blue }
            TitleLabel { width: parent.width; text: "Log in with a test account" }
            PlainLabel {
                width: parent.width
                wrap: true
                align: Text.AlignHCenter
                color: Theme.textSoft
                text: "This is a local stand-in. No social network is contacted, and no real account is used."
            }
            Well {
                width: parent.width
                height: 84

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 22
                    spacing: 4

                    PlainLabel { weight: Font.Bold; text: "Test account " + sheet.accountId }
                    PlainLabel { size: Theme.smallSize; color: Theme.textFaint; text: "Asked for: " + sheet.permissions.join(", ") }
                }
            }
            Row {
                spacing: 14

                GlossButton { objectName: "SocialCancel"; width: 140; tone: "quiet"; text: "Cancel"; onClicked: sheet.Cancel() }
                GlossButton { objectName: "SocialFail"; width: 140; tone: "red"; text: "Fail"; onClicked: sheet.Fail() }
                GlossButton { objectName: "SocialAccept"; width: 232; tone: "green"; text: "Continue"; onClicked: sheet.Accept() }
            }
        }
    }
}
