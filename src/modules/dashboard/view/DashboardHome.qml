// The dashboard's first sub-screen: the games on two tabs, and a dock with everything else.
import QtQuick
import Vorlix

SubscreenView {
    id: home
    objectName: "DashboardHome"
    anchors.fill: parent
    closeBehaviour: SubscreenView.Disable

    // The tiles of one tab, which slide in when it is chosen.
    component Page: Row {
        id: page
        required property string tab
        readonly property real entrance: visible ? Theme.easeOut(pages.progress) : 0

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 70 * (1 - entrance)
        height: Math.min(parent.height, 440)
        spacing: 22
        visible: pages.state === tab
        opacity: entrance
    }

    Animator {
        id: pages
        AnimatorState { name: "Main"; when: ({ SubMenuSelection: 0 }); duration: 0.3 }
        AnimatorState { name: "Poker"; when: ({ SubMenuSelection: 1 }); duration: 0.3 }
    }
    AnimatorBasedMenuView { id: menu; menuAnimator: pages; entries: ({ Main: 0, Poker: 1 }) }
    // Where the way to a table began, for the analytics.
    PokerTileTrigger { id: pokerRoomsHook }
    PokerTableConfigurationTrigger { id: stakesHook; configMode: PokerTableConfigurationTrigger.SelectYourStakes }
    PokerTableConfigurationTrigger { id: sitNGoHook; configMode: PokerTableConfigurationTrigger.SitNGo }
    DashboardBackButtonBehaviour { menu: menu }
    BonusEntriesView { id: bonuses }

    Tabs {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 380

        TabButton { objectName: "MainTab"; icon: "home"; text: "Lobby"; selected: pages.state === "Main"; onClicked: menu.SelectMenuEntry("Main") }
        TabButton { objectName: "PokerTab"; icon: "cards"; text: "Poker"; selected: pages.state === "Poker"; onClicked: menu.SelectMenuEntry("Poker") }
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: dock.top; margins: 24 }

        Page {
            tab: "Main"

            DashboardTile {
                objectName: "PlayNowTile"
                width: 400
                height: parent.height
                tone: "green"
                art: "tile_play_now"
                text: "Texas Hold'em"
                callToAction: "PLAY NOW"
                onClicked: {
                    stakesHook.OnClick()
                    home.SelectScreen("SELECT.YOUR.STAKES")
                }
            }
            DashboardTile {
                objectName: "PokerRoomsTile"
                height: parent.height
                art: "tile_poker_rooms"
                text: "Poker Rooms"
                caption: "Choose your table"
                onClicked: {
                    pokerRoomsHook.OnClick()
                    menu.SelectMenuEntry("Poker")
                }
            }
            DashboardTile {
                objectName: "BallDropTile"
                height: parent.height
                tone: "purple"
                art: "tile_ball_drop"
                text: "Ball Drop"
                caption: machine.notificationShown ? "Your free drop is ready!" : "Drop for the jackpot"
                onClicked: machine.OnButtonClicked()

                VizizarododEzoveveView { id: machine; featureConfig: machineSwitch }
                FeatureConfigProxy { id: machineSwitch; isActiveKey: "ballDrop.isEnabled"; featureName: "Ball Drop" }
                Badge {
                    objectName: "FreeDropsBadge"
                    anchors { right: parent.right; top: parent.top; margins: 10 }
                    height: 34
                    visible: machine.notificationShown
                    text: machine.notificationText
                }
            }
            DashboardTile {
                objectName: "ScratchersTile"
                height: parent.height
                tone: "red"
                art: "tile_scratch_cards"
                text: "Scratchers"
                caption: "Scratch and win"
                onClicked: bonuses.OpenScratchers()
            }
        }

        Page {
            tab: "Poker"

            DashboardTile {
                objectName: "CashGamesTile"
                width: 480
                height: parent.height
                art: "tile_cash_games"
                text: "Cash Games"
                caption: "Pick your stakes, and come and go as you like"
                onClicked: {
                    stakesHook.OnClick()
                    home.SelectScreen("SELECT.YOUR.STAKES")
                }
            }
            DashboardTile {
                objectName: "SitNGoTile"
                width: 480
                height: parent.height
                tone: "purple"
                art: "tile_sit_n_go"
                text: "Sit-n-Go"
                caption: "One table, rising blinds, one champion"
                onClicked: {
                    sitNGoHook.OnClick()
                    home.SelectScreen("SIT.N.GO")
                }
            }
        }
    }

    Rectangle {
        id: dock
        anchors.bottom: parent.bottom
        width: parent.width
        height: 124
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.navy, 0.75) }
            GradientStop { position: 1; color: Theme.alpha(Theme.night, 0.95) }
        }

        Divider { width: parent.width; tint: Theme.gold }

        // Widgets that show a state of their own, such as a countdown.
        Row {
            id: widgets
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.margin
            spacing: Theme.gap

            // Its toasts show in the dock between the two rows, where they cover no tile and no button.
            GigsWidget {
                id: gigs
                toastArea: Qt.rect(widgets.width - gigs.x + Theme.gap, (gigs.height - dock.height) / 2 + 4,
                                   docked.x - widgets.x - widgets.width - 2 * Theme.gap, dock.height - 8)
            }
            HourlyBonusWidget {}
        }
        // DockButtons.
        Row {
            id: docked
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - Theme.margin
            spacing: 4

            OpenPopupProxy { id: leaderboards; popupName: "Leaderboard_popup"; featureName: "Leaderboards"; isActiveKey: "leaderboards.isEnabled"; hasOwnDarkOverlay: true }
            MyUserProfileView { id: myProfile }
            DockButton { objectName: "LeaderboardButton"; icon: "trophy"; tone: "purple"; text: "Leaders"; onClicked: leaderboards.OpenPopup() }
            DockButton { objectName: "FreshLooksButton"; icon: "hanger"; tone: "red"; text: "Looks"; onClicked: home.SelectScreen("MORE.FRESH_LOOKS") }
            DockButton { objectName: "ProfileButton"; icon: "user"; text: "Profile"; onClicked: myProfile.OnButtonClicked() }
            DockButton { objectName: "GiftCodeButton"; icon: "gift"; tone: "purple"; text: "Gift code"; onClicked: bonuses.OpenGiftCode() }
            SettingsTriggeredSignalProxy { id: settingsTrigger }
            DockButton {
                objectName: "SettingsButton"
                icon: "settings"
                tone: "quiet"
                text: "Settings"
                onClicked: settingsTrigger.OnSettingsTriggerClicked("SETTINGS")
            }
        }
    }
}
