// The bar above every sub-screen: who the player is, and what the player owns.
import QtQuick
import Vorlix

Rectangle {
    id: bar
    required property SubscreenMasterView navigator

    height: 84
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(Theme.night, 0.92) }
        GradientStop { position: 1; color: Theme.alpha(Theme.navy, 0.85) }
    }

    Divider { anchors.bottom: parent.bottom; width: parent.width; tint: Theme.gold }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin
        spacing: 14

        PlayerPortrait { objectName: "PlayerPortrait"; anchors.verticalCenter: parent.verticalCenter; width: 64 }
        PlayerNameView {
            id: player
            anchors.verticalCenter: parent.verticalCenter
            width: 190
            height: 64

            TitleLabel { width: parent.width; size: 21; align: Text.AlignLeft; fit: false; text: player.nickname }
            LevelWidget { anchors.bottom: parent.bottom; width: parent.width }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 22

        BalanceCounter {
            id: chips
            objectName: "chipCounter"
            width: 284
            balanceId: "chip"
            room: 52

            ChipsFXReceiverView { anchors.fill: chips.mark }
            TopUpButton { objectName: "TopUpChips"; balanceType: "chip" }
        }
        BalanceCounter {
            objectName: "goldCounter"
            width: 196
            balanceId: "gold"
            room: 52

            TopUpButton { objectName: "TopUpGold"; balanceType: "gold" }
        }
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width - width - Theme.margin
        spacing: 14

        GlossButton {
            objectName: "ShopButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 56
            icon: "cart"
            text: "Shop"
            onClicked: {
                bar.navigator.SelectScreen("SHOP");
                shopTrigger.OnShopTriggerClicked("SHOP");
            }

            ShopTriggeredSignalProxy { id: shopTrigger; trigger: "topBar" }
        }
        SocialUpgradeButton { anchors.verticalCenter: parent.verticalCenter; width: 168 }
    }

    // The plus at a balance's end: the shop, open on that balance's tab.
    component TopUpButton: IconButton {
        id: topUp
        required property string balanceType

        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        diameter: 38
        tone: "green"
        icon: "plus"
        onClicked: {
            tab.ChangeBalanceType(topUp.balanceType);
            bar.navigator.SelectScreen("SHOP");
            trigger.OnShopTriggerClicked("SHOP");
        }

        ShopBalanceTypeSelector { id: tab }
        ShopTriggeredSignalProxy { id: trigger; trigger: "topBarTopUp" }
    }
}
