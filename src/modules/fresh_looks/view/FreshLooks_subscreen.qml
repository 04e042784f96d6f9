// The looks shop: swipe through the looks, and wear or buy the one in the middle.
import QtQuick
import Vorlix

FreshLooksView {
    id: shop
    objectName: "FreshLooksScreen"
    anchors.fill: parent
    closeBehaviour: SubscreenView.Destroy
    itemContainer: cards

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.6) }

    TitleLabel {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
        size: Theme.titleSize
        text: "Fresh Looks"
    }
    IconButton {
        objectName: "CloseFreshLooks"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        icon: "close"
        onClicked: shop.ClickBack()
    }

    // The halo behind the middle card, which fades while the cards move.
    Glow {
        anchors.centerIn: cards
        width: 420; height: 420
        opacity: shop.nameVisible && shop.hasLooks ? 0.55 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.smooth } }
    }

    Item {
        id: cards
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -20 }
        height: 320
        clip: false

        MouseArea {
            property real lastX: 0
            anchors.fill: parent
            z: 100
            onPressed: (mouse) => lastX = mouse.x
            onPositionChanged: (mouse) => { shop.Drag(mouse.x - lastX); lastX = mouse.x; }
            onReleased: shop.Release()
        }
    }

    PlainLabel {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        visible: !shop.hasLooks
        color: Theme.textSoft
        text: "No looks to show yet."
    }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: cards.bottom; topMargin: 14 }
        spacing: 14

        TitleLabel {
            objectName: "LookName"
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.largeSize
            color: Theme.goldLight
            text: shop.lookName
            opacity: shop.nameVisible ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.quick } }
        }
        // The arrows flank the button, clear of the cards at every width.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28

            IconButton {
                objectName: "PreviousLook"
                anchors.verticalCenter: parent.verticalCenter
                icon: "chevron-left"
                visible: shop.hasLooks
                onClicked: shop.Scroll(-1)
            }
            GlossButton {
                objectName: "SelectLook"
                width: 260
                height: 64
                icon: shop.selectionWorn ? "star" : "hanger"
                text: shop.selectionWorn ? "Wearing" : "Select"
                interactable: shop.hasLooks && !shop.selectionWorn
                onClicked: shop.Select()
            }
            IconButton {
                objectName: "NextLook"
                anchors.verticalCenter: parent.verticalCenter
                icon: "chevron-right"
                visible: shop.hasLooks
                onClicked: shop.Scroll(1)
            }
        }
    }
}
