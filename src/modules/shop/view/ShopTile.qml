// A pack with its badges and its promotion's bonus: the chips tab's tile.
import QtQuick
import Vorlix

VLXProductItemView {
    id: tile
    property string currency: "chip"
    property bool highlighted: false

    width: 182
    height: 236
    button: buy

    Panel {
        anchors.fill: parent
        radius: 18
        highlighted: tile.highlighted || tile.badgeShown

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            spacing: 10

            CurrencyMark { anchors.horizontalCenter: parent.horizontalCenter; currency: tile.currency; size: 64 }
            TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; size: 26; text: tile.amountText }
            PlainLabel { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.textSoft; text: tile.currency === "chip" ? "chips" : "gold" }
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
        objectName: "PromoBadge"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        visible: tile.badgeShown
        tone: "red"
        text: tile.badgeText
    }
}
