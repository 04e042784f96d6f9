// Stands in for the platform store's own payment sheet, and so lies above everything of the game's.
import QtQuick
import Vorlix

PaymentSheetView {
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

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "cart"; size: 64; color: Theme.gold }
            TitleLabel { width: parent.width; text: "Test payment" }
            PlainLabel {
                width: parent.width
                wrap: true
                align: Text.AlignHCenter
                color: Theme.textSoft
                text: "This is a local stand-in for the store. No real money is taken, and no card is charged."
            }
            Well {
                width: parent.width
                height: 84

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 22
                    spacing: 4

                    PlainLabel { weight: Font.Bold; text: sheet.productTitle }
                    PlainLabel { size: Theme.smallSize; color: Theme.textFaint; text: sheet.price + " (test, not charged)" }
                }
            }
            Row {
                spacing: 14

                GlossButton { objectName: "PaymentCancel"; width: 140; tone: "quiet"; text: "Cancel"; onClicked: sheet.Cancel() }
                GlossButton { objectName: "PaymentDecline"; width: 140; tone: "red"; text: "Decline"; onClicked: sheet.Decline() }
                GlossButton { objectName: "PaymentPay"; width: 232; tone: "green"; text: "Pay"; onClicked: sheet.Pay() }
            }
        }
    }
}
