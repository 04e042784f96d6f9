// The bonus sign-up: a nickname and an e-mail address to earn the bonus, each checked as it is entered and both
// saved together by "Sign up".
import QtQuick
import Vorlix

BonusSignUpView {
    id: popup
    animator: frame.animator
    closeButton: frame.closeButton
    nicknameField: nickname
    emailField: email
    validColor: Theme.green
    invalidColor: Theme.red
    normalColor: Theme.text

    component Mark: Item {
        property bool valid
        property bool invalid
        width: 40; height: 40
        Icon { anchors.centerIn: parent; name: "check"; size: 34; color: Theme.green; visible: parent.valid }
        Icon { anchors.centerIn: parent; name: "close"; size: 30; color: Theme.red; visible: parent.invalid }
    }

    PopupFrame {
        id: frame
        title: "Bonus Sign-up"
        panelWidth: 700
        bodyHeight: 340

        Column {
            anchors.fill: parent
            spacing: 18

            PlainLabel {
                width: parent.width
                wrap: true
                align: Text.AlignHCenter
                color: Theme.textSoft
                text: "Pick your poker name and leave us your e-mail: we send bonus chips your way."
            }
            PlainLabel { size: Theme.tinySize; color: Theme.textFaint; text: "Nickname" }
            Row {
                spacing: 12
                TextField {
                    id: nickname
                    objectName: "NicknameField"
                    width: 520
                    placeholder: "Your nickname"
                    characterLimit: 20
                    textColor: popup.nicknameColor
                }
                Mark { anchors.verticalCenter: parent.verticalCenter; valid: popup.nicknameValid; invalid: popup.nicknameInvalid }
            }
            PlainLabel { size: Theme.tinySize; color: Theme.textFaint; text: "E-mail" }
            Row {
                spacing: 12
                TextField {
                    id: email
                    objectName: "EmailField"
                    width: 520
                    placeholder: "you@example.com"
                    characterLimit: 120
                    textColor: popup.emailColor
                }
                Mark { anchors.verticalCenter: parent.verticalCenter; valid: popup.emailValid; invalid: popup.emailInvalid }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                GlossButton {
                    objectName: "BonusSignUpSave"
                    width: 240; height: 60
                    icon: "check"
                    text: "Sign up"
                    onClicked: popup.SignUp()
                }
                GlossButton {
                    objectName: "BonusFacebookLogin"
                    width: 340; height: 60
                    tone: "blue"
                    icon: "users"
                    text: "Connect and get more"
                    onClicked: popup.OnFbLoginClicked()
                }
            }
        }
    }
}
