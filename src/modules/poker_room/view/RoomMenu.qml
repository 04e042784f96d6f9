// The table's menu button and its panel, and the chat box. What the player says shows beside the own seat.
import QtQuick
import Vorlix

PokerRoomMenuPanelView {
    id: panel

    chatField: typed
    bubbleSeconds: 4
    helpPopupId: "Help_popup"

    Row {
        x: 16; y: 16
        spacing: 12
        IconButton { objectName: "TableMenuButton"; icon: "menu"; onClicked: panel.OnMenuClicked() }
        IconButton { objectName: "TableChatButton"; icon: "chat"; interactable: panel.chatUsable; onClicked: panel.OnChatButtonClicked() }
    }

    // Clicking beside an open panel closes it, and for a moment after the table closed it, the click goes nowhere.
    MouseArea {
        anchors.fill: parent
        visible: panel.menuState !== 0 || panel.chatOpen || panel.catchingClicks
        onClicked: panel.CloseChatAndMenuBubbles()
    }

    Panel {
        id: menu
        x: 16; y: 84
        width: 300
        height: column.height + 28
        radius: 22
        visible: panel.menuState === 1
        scale: visible ? 1 : 0.9
        transformOrigin: Item.TopLeft
        Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }

        Column {
            id: column
            x: 14; y: 14
            width: parent.width - 28
            spacing: 10
            GlossButton { objectName: "LobbyButton"; width: parent.width; height: 58; tone: "quiet"; icon: "home"; text: "LOBBY"; onClicked: panel.OnLobbyButtonClicked() }
            GlossButton {
                objectName: panel.sitOutShown ? "SitInButton" : "SitOutButton"
                width: parent.width; height: 58
                tone: panel.sitOutShown ? "green" : "quiet"
                icon: panel.sitOutShown ? "play" : "pause"
                // The same words as the table's own button.
                text: panel.sitOutShown ? "SIT BACK IN" : "SIT OUT"
                interactable: !panel.tournament
                onClicked: panel.sitOutShown ? panel.OnSitInButtonClicked() : panel.OnSitOutButtonClicked()
            }
            GlossButton {
                objectName: "AddChipsButton"
                width: parent.width; height: 58
                tone: "gold"
                icon: "plus"
                text: "ADD CHIPS"
                interactable: !panel.tournament
                onClicked: panel.OnAddChipsButtonClicked()

                // It sells the table's top-up on the spot, without the shop.
                ImpulseBuyButton {}
            }
            GlossButton { objectName: "SettingsButton"; width: parent.width; height: 58; tone: "quiet"; icon: "settings"; text: "SETTINGS"; onClicked: panel.OnSettingsMenuClicked() }
            GlossButton { objectName: "TableHelpButton"; width: parent.width; height: 58; tone: "quiet"; icon: "help"; text: "HELP"; onClicked: panel.OnHelpClicked() }
        }
    }

    Panel {
        x: 16; y: 84
        width: 320; height: 240
        radius: 22
        visible: panel.menuState === 2

        Column {
            x: 18; y: 18
            width: parent.width - 36
            spacing: 16
            Row {
                spacing: 14
                PlainLabel { width: 170; text: "Chat"; anchors.verticalCenter: parent.verticalCenter }
                ToggleSwitch { objectName: "ChatSwitch"; on: panel.chatOn; onClicked: panel.OnChatToggled(!panel.chatOn) }
            }
            Row {
                spacing: 14
                PlainLabel { width: 170; text: "Vibration"; anchors.verticalCenter: parent.verticalCenter }
                ToggleSwitch { objectName: "VibrationSwitch"; on: panel.vibrationOn; onClicked: panel.OnVibrateToggled(!panel.vibrationOn) }
            }
            PlainLabel { text: "Sound" }
            ValueSlider { objectName: "VolumeSlider"; width: parent.width; value: panel.volume; onValueChanged: if (pressed) panel.OnVolumeChanged(value) }
        }
    }

    // The chat box, with quick phrases.
    Panel {
        objectName: "ChatPanel"
        x: 16; y: 84
        width: 420; height: 250
        radius: 22
        visible: panel.chatOpen

        // A click on the box is the box's, and closes nothing.
        MouseArea { anchors.fill: parent }

        Flow {
            x: 14; y: 14
            width: parent.width - 28
            spacing: 8
            Repeater {
                model: ["Nice hand!", "Good luck!", "Well played", "Wow!", "Thanks!", "Oops"]
                GlossButton { required property string modelData; height: 46; tone: "quiet"; size: 16; text: modelData; onClicked: panel.SendChatMessage(modelData) }
            }
        }
        Row {
            x: 14
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            spacing: 10
            TextField { id: typed; objectName: "ChatField"; width: 300; height: 52; placeholder: "Say something..."; characterLimit: 80 }
            IconButton { objectName: "ChatSend"; icon: "send"; onClicked: panel.SendTypedMessage() }
        }
    }
}
