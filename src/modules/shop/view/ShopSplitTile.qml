// A pack with its badges: the gold tab's tile.
import QtQuick
import Vorlix

NewProductItemView {
    id: tile
    property string currency: "gold"

    width: 182
    height: 236
    button: buy

    Panel {
        anchors.fill: parent
        radius: 18
        highlighted: tile.bestValue || tile.mostPopular

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            spacing: 10

            CurrencyMark { anchors.horizontalCenter: parent.horizontalCenter; currency: tile.currency; size: 64 }
            TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; size: 26; text: tile.amountText }
            PlainLabel { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.textSoft; text: "gold" }
        }
        GlossButton {
            id: buy
            objectName: "BuyButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: parent.width - 32
            height: 52
            tone: "green"
            text: tile.priceText
        }
    }
    Badge {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        visible: !tile.regularProduct
        tone: tile.bestValue ? "gold" : tile.mostPopular ? "red" : "green"
        text: tile.bestValue ? "BEST VALUE" : tile.mostPopular ? "MOST POPULAR" : "ROOKIE PACK"
    }
}
