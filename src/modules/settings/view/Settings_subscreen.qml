// The settings: the player's switches on the left, help, privacy and the account on the right.
import QtQuick
import Vorlix

SettingsPanelView {
    id: panel
    objectName: "SettingsScreen"
    anchors.fill: parent
    closeBehaviour: SubscreenView.Destroy
    soundSlider: sound
    chatToggle: chat
    vibrateToggle: vibrate
    onSliderMoved: tick.play()

    Sound { id: tick; asset: "ui_toggle" }

    // A line of the switches' card.
    component Setting: Item {
        id: line
        property string icon
        property string label
        default property alias control: place.data

        width: parent.width
        height: 82

        Icon { anchors.verticalCenter: parent.verticalCenter; name: line.icon; size: 34; color: Theme.gold }
        PlainLabel { anchors.verticalCenter: parent.verticalCenter; x: 56; size: Theme.largeSize; weight: Font.DemiBold; text: line.label }
        Item { id: place; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: childrenRect.width; height: childrenRect.height }
        Divider { anchors.bottom: parent.bottom; width: parent.width; opacity: 0.5 }
    }

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.55) }

    ScreenHeader {
        id: header
        width: parent.width
        title: "Settings"
        backButton.onClicked: panel.SelectPreviousSubscreen()
    }

    Row {
        readonly property real room: panel.height - header.height
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.height + (room - height) / 2
        height: Math.min(room - 40, 400)
        spacing: 28

        Panel {
            width: 560
            height: parent.height

            Column {
                x: 32
                y: 20
                width: parent.width - 64

                Setting {
                    icon: "sound"
                    label: "Sound"
                    ValueSlider { id: sound; objectName: "SoundSlider"; width: 250 }
                }
                Setting {
                    icon: "chat"
                    label: "Table chat"
                    ToggleSwitch { id: chat; objectName: "ChatToggle" }
                }
                Setting {
                    icon: "bolt"
                    label: "Vibration"
                    ToggleSwitch { id: vibrate; objectName: "VibrateToggle" }
                }
            }
            PlainLabel {
                objectName: "VersionLabel"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 18 }
                size: Theme.smallSize
                color: Theme.textFaint
                text: "Vorlix Poker " + panel.version
            }
        }

        Panel {
            width: 420
            height: parent.height

            Column {
                anchors.centerIn: parent
                width: parent.width - 64
                spacing: 12

                GlossButton { objectName: "HelpButton"; visible: panel.helpShown; width: parent.width; height: 60; tone: "quiet"; icon: "help"; text: "Help"; onClicked: panel.OnHelpClicked() }
                GlossButton { objectName: "SupportButton"; width: parent.width; height: 60; tone: "quiet"; icon: "mail"; text: "Contact support"; onClicked: panel.OnSupportClicked() }
                GlossButton { objectName: "PrivacySettingsButton"; visible: panel.privacySettingsShown; width: parent.width; height: 60; tone: "quiet"; icon: "shield"; text: "Privacy settings"; onClicked: panel.OnPrivacySettingsClicked() }
                GlossButton { objectName: "PrivacyCCPAButton"; visible: panel.privacySettingsCCPAShown; width: parent.width; height: 60; tone: "quiet"; icon: "shield"; text: "Do not sell my data"; onClicked: panel.OnPrivacySettingsCCPAClicked() }
                Row {
                    width: parent.width
                    spacing: 12
                    LinkButton { objectName: "PrivacyPolicyButton"; width: (parent.width - 12) / 2; text: "Privacy policy"; onClicked: panel.OnPrivacyPolicyClicked() }
                    LinkButton { objectName: "TermsButton"; width: (parent.width - 12) / 2; text: "Terms of service"; onClicked: panel.OnVLXTermsClicked() }
                }
                Item { width: 1; height: 8 }
                GlossButton { objectName: "LogOutButton"; width: parent.width; height: 60; tone: "red"; icon: "logout"; text: "Log out"; onClicked: panel.OnLogOutClicked() }
            }
        }
    }
}
