// A pack with its price and amount, and nothing more.
import QtQuick
import Vorlix

ProductItemView {
    id: tile
    property string currency: "chip"

    width: 182
    height: 236
    button: buy

    Panel {
        anchors.fill: parent
        radius: 18

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            spacing: 10

            CurrencyMark { anchors.horizontalCenter: parent.horizontalCenter; currency: tile.currency; size: 64 }
            TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; size: 26; text: tile.amountText }
        }
        GlossButton {
            id: buy
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: parent.width - 32
            height: 52
            tone: "green"
            text: tile.priceText
        }
    }
}
