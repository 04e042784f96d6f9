// One card of the looks carousel: the avatar on a stage, and what it costs.
import QtQuick
import Vorlix

FreshLooksItemView {
    id: card
    avatarParent: avatarSlot

    width: 220
    height: 300

    Item {
        anchors.fill: parent
        scale: card.size
        opacity: 0.45 + 0.55 * (card.size - card.minSize) / Math.max(0.01, card.maxSize - card.minSize)

        Panel {
            anchors.fill: parent
            radius: 26
            highlighted: card.currency === "star" && card.cost !== card.freeText
            topColor: Theme.raised
            bottomColor: Theme.navy
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            width: 176; height: 176; radius: 88
            color: Theme.alpha(Theme.night, 0.55)
            border.color: Theme.alpha(Theme.line, 0.7)
            border.width: 2

            Item { id: avatarSlot; anchors.fill: parent; anchors.margins: 6 }
            BusyRing { anchors.centerIn: parent; size: 64; visible: card.loading }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
            spacing: 10

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 30; color: Theme.gold; visible: card.currency === "star" }
            CurrencyMark { anchors.verticalCenter: parent.verticalCenter; currency: card.currency === "star" ? "" : card.currency; size: 32; visible: currency !== "" }
            TitleLabel { anchors.verticalCenter: parent.verticalCenter; size: Theme.largeSize; color: card.currency === "star" ? Theme.gold : Theme.text; text: card.cost }
        }
    }
}
