// The shop: chips and gold on two tabs, the current promotion's banner, and a look for each of its states.
import QtQuick
import Vorlix

ShopView {
    id: shop
    objectName: "ShopScreen"
    anchors.fill: parent
    closeBehaviour: SubscreenView.Destroy
    animator: states
    chipsTiles: [c0, c1, c2, c3, c4, c5]
    goldTiles: [g0, g1, g2, g3, g4, g5]
    watchVideosButton: watchVideos
    chipsAvatar: chipsMascot
    goldAvatar: goldMascot

    Animator {
        id: states
        AnimatorState { name: "Hidden"; when: ({ State: 0 }) }
        AnimatorState { name: "Choosing"; when: ({ State: 1 }); duration: 0.3 }
        AnimatorState { name: "Validating"; when: ({ State: 2 }) }
        AnimatorState { name: "PromotionEnded"; when: ({ State: 3 }); duration: 0.3 }
        AnimatorState { name: "Error"; when: ({ State: 4 }); duration: 0.3 }
        AnimatorState { name: "NotAvailable"; when: ({ State: 5 }); duration: 0.3 }
        AnimatorState { name: "Initialising"; when: ({ State: 6 }) }
    }

    TriggerSfxByClipProxy { id: toggleSound }
    onToggleAudioTrigger: toggleSound.PlayAudioClip("ui_toggle")

    // After a failed purchase the packs stay, and the message takes the banner's place above them.
    readonly property bool choosing: shop.viewState >= 1 && shop.viewState <= 4
    readonly property bool failed: shop.viewState === 4
    // Titles and texts by purchase error: none, nothing taken, awaiting verification, refused, no signing key.
    readonly property var failureTitles: ["Purchase failed", "Purchase failed", "Payment received",
        "Payment not verified", "Purchases are off"]
    readonly property var failureTexts: ["No money was taken. You can try again.",
        "No money was taken. You can try again.",
        "We could not verify your payment yet. It is kept, and your pack is credited as soon as it is verified.",
        "This payment could not be verified, so nothing was credited for it. It has been closed.",
        "The store has no key to sign payments with, so no purchase can begin. No money was taken."]

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.55) }

    // On a screen taller than 16:9 the banner, tabs, tiles and the row below them stand together in the middle.
    Item {
        id: header
        y: Math.max(0, (parent.height - 670) / 2)
        width: parent.width
        height: 150

        Picture {
            objectName: "PromotionBanner"
            anchors.centerIn: parent
            width: 760
            height: 130
            visible: shop.bannerUrl !== "" && !shop.failed
            source: shop.bannerUrl
            fillMode: Image.PreserveAspectFit
        }
        TitleLabel {
            objectName: "PickAmount"
            anchors.centerIn: parent
            visible: shop.bannerUrl === "" && !shop.failed
            size: 34
            text: "Pick your amount"
        }
        Panel {
            objectName: "PurchaseMessage"
            anchors.centerIn: parent
            width: 760
            height: 124
            visible: shop.failed
            highlighted: shop.purchaseError === 3
            scale: shop.failed && states.state === "Error" ? 0.94 + 0.06 * Theme.easeOut(states.progress) : 1

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 28
                spacing: 20

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: shop.purchaseError === 2 ? "clock" : "warning"
                    size: 40
                    color: shop.purchaseError === 2 ? Theme.gold : Theme.textSoft
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 760 - 28 - 40 - 20 - 20 - 140 - 28
                    spacing: 4

                    TitleLabel {
                        size: 22
                        text: shop.failureTitles[shop.purchaseError] ?? shop.failureTitles[0]
                    }
                    PlainLabel {
                        width: parent.width
                        wrap: true
                        size: 15
                        color: Theme.textSoft
                        text: shop.failureTexts[shop.purchaseError] ?? shop.failureTexts[0]
                    }
                }
            }
            GlossButton {
                objectName: "PurchaseMessageButton"
                anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
                width: 140
                height: 52
                text: "OK"
                onClicked: shop.ShowProducts()
            }
        }
        // The tab's mascot, or in its place the offer of chips for watching videos.
        Item {
            x: Theme.margin + 20
            width: 120
            height: parent.height
            visible: shop.choosing

            Glow { anchors.centerIn: parent; width: 190; height: 150; opacity: 0.35; color: shop.chipsActive ? Theme.tones.blue.top : Theme.gold }
            CurrencyMark { id: chipsMascot; anchors.centerIn: parent; currency: "chip"; size: 96; rotation: -8 }
            CurrencyMark { id: goldMascot; anchors.centerIn: parent; currency: "gold"; size: 96; rotation: 8 }
            GlossButton {
                id: watchVideos
                objectName: "WatchVideos"
                anchors.centerIn: parent
                width: 150
                height: 56
                tone: "blue"
                icon: "play"
                text: "Free"
            }
        }
    }
    IconButton {
        objectName: "CloseShop"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        icon: "close"
        onClicked: shop.SelectPreviousSubscreen()
    }

    Tabs {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        width: 380
        visible: shop.choosing

        // Silent themselves: the shop sounds each change of tab, however it comes.
        TabButton { objectName: "ChipsTab"; text: "Chips"; sound: ""; selected: shop.chipsActive; onClicked: shop.SetToggle(true) }
        TabButton { objectName: "GoldTab"; text: "Gold"; sound: ""; selected: !shop.chipsActive; onClicked: shop.SetToggle(false) }
    }

    Grid {
        id: chipsGrid
        anchors { horizontalCenter: parent.horizontalCenter; top: tabs.bottom; topMargin: 30 }
        columns: 6
        spacing: 16
        visible: shop.choosing && shop.chipsActive
        opacity: states.state === "Choosing" ? Theme.easeOut(states.progress) : 1

        ShopTile { id: c0; objectName: "ChipsTile0" }
        ShopTile { id: c1; objectName: "ChipsTile1" }
        ShopTile { id: c2; objectName: "ChipsTile2" }
        ShopTile { id: c3; objectName: "ChipsTile3" }
        ShopTile { id: c4; objectName: "ChipsTile4" }
        ShopTile { id: c5; objectName: "ChipsTile5" }
    }
    Grid {
        anchors { horizontalCenter: parent.horizontalCenter; top: tabs.bottom; topMargin: 30 }
        columns: 6
        spacing: 16
        visible: shop.choosing && !shop.chipsActive

        ShopSplitTile { id: g0; objectName: "GoldTile0" }
        ShopSplitTile { id: g1; objectName: "GoldTile1" }
        ShopSplitTile { id: g2; objectName: "GoldTile2" }
        ShopSplitTile { id: g3; objectName: "GoldTile3" }
        ShopSplitTile { id: g4; objectName: "GoldTile4" }
        ShopSplitTile { id: g5; objectName: "GoldTile5" }
    }

    // Below the packs: a bonus code, and a word for a player whose account is linked.
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: chipsGrid.bottom; topMargin: 50 }
        spacing: 28
        visible: shop.choosing

        GlossButton {
            objectName: "EnterBonusButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 250
            height: 56
            tone: "blue"
            icon: "ticket"
            text: "Have a code?"
            onClicked: bonusCode.OpenPopup()

            OpenPopupProxy { id: bonusCode; popupName: "BonusCode_popup"; enqueue: false }
        }
        DealView {
            objectName: "LinkedAccountDeal"
            anchors.verticalCenter: parent.verticalCenter
            width: deal.implicitWidth + 48
            height: 56

            Well { anchors.fill: parent; radius: height / 2; border.color: Theme.gold }
            Row {
                id: deal
                anchors.centerIn: parent
                spacing: 10

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "shield"; size: 26; color: Theme.gold }
                PlainLabel { anchors.verticalCenter: parent.verticalCenter; text: "Linked account: your packs are safe on every device" }
            }
        }
    }

    // What the shop says when it has nothing to choose from: each state has its way out.
    Rectangle {
        anchors.fill: parent
        z: 1
        visible: shop.viewState === 3
        color: Theme.alpha(Theme.night, 0.6)

        MouseArea { anchors.fill: parent }
    }
    Panel {
        anchors.centerIn: parent
        width: 560
        height: 250
        visible: shop.viewState === 3 || shop.viewState === 5
        z: 2

        Column {
            anchors.centerIn: parent
            width: parent.width - 80
            spacing: 18

            TitleLabel {
                width: parent.width
                text: shop.viewState === 3 ? "The promotion has ended" : "Shop not available"
            }
            PlainLabel {
                width: parent.width
                wrap: true
                align: Text.AlignHCenter
                color: Theme.textSoft
                text: shop.viewState === 3 ? "Open the shop again to see today's packs."
                    : "The shop cannot open right now. Please come back later."
            }
            GlossButton {
                objectName: "ShopStateButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 56
                text: "Back"
                // After the promotion the packs' bonuses are gone.
                onClicked: shop.SelectPreviousSubscreen()
            }
        }
    }
}
