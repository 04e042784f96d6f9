// A player's profile: who they are, how they play, and their best hand.
import QtQuick
import Vorlix

UserProfilePopupView {
    id: popup
    animator: frame.animator
    closeButton: frame.closeButton
    avatarParent: avatarSlot
    bestHandCards: [c0, c1, c2, c3, c4]

    component Stat: Column {
        property alias label: caption.text
        property alias value: amount.text
        width: 250
        spacing: 2
        PlainLabel { id: caption; size: Theme.tinySize; color: Theme.textFaint }
        TitleLabel { id: amount; size: Theme.bodySize }
    }
    component BestCard: CardFaceView {
        width: 62
        height: 88
        CardFace {}
    }

    PopupFrame {
        id: frame
        title: "Profile"
        panelWidth: 820
        bodyHeight: 440

        Column {
            id: who
            width: 240
            spacing: 10
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 170; height: 170
                Glow { anchors.fill: parent; anchors.margins: -20; opacity: 0.35 }
                Item { id: avatarSlot; anchors.fill: parent }
            }
            TitleLabel { objectName: "ProfileNickname"; width: parent.width; align: Text.AlignHCenter; fit: true; size: Theme.titleSize; text: popup.nickname }
            PlainLabel { width: parent.width; align: Text.AlignHCenter; color: Theme.gold; text: popup.avatarName }
            Badge { anchors.horizontalCenter: parent.horizontalCenter; text: "Level " + popup.level }
        }
        Column {
            anchors { left: who.right; leftMargin: 30; right: parent.right; top: parent.top }
            spacing: 14
            PlainLabel { size: Theme.smallSize; color: Theme.textSoft; visible: popup.playerSince !== ""; text: "Playing since " + popup.playerSince }
            Grid {
                columns: 2
                rowSpacing: 12
                columnSpacing: 20
                Stat { objectName: "ProfileHandsStat"; label: "Hands won / played, all time"; value: popup.handsWonPlayed }
                Stat { label: "Largest pot won"; value: popup.largestPotWon }
                Stat { label: "Highest chip level"; value: popup.highestChipLevel }
                Stat { label: "Tournament winnings"; value: popup.tournamentWinnings }
                Stat { label: "Sit-n-Go wins"; value: popup.sngWins }
            }
            PlainLabel { size: Theme.tinySize; color: Theme.textFaint; text: "Best hand" }
            PlainLabel {
                objectName: "NoBestHand"
                visible: !popup.hasBestHand
                size: Theme.smallSize
                color: Theme.textSoft
                text: "No hand won at a showdown yet"
            }
            Row {
                spacing: 8
                visible: popup.hasBestHand
                BestCard { id: c0 }
                BestCard { id: c1 }
                BestCard { id: c2 }
                BestCard { id: c3 }
                BestCard { id: c4 }
            }
            Row {
                spacing: Theme.gap
                GlossButton {
                    objectName: "MuteButton"
                    visible: popup.chatButtonsShown && !popup.muted
                    width: 220; height: 56; tone: "red"; icon: "mute"; text: "Mute chat"
                    onClicked: popup.SetupUserChat(true)
                }
                GlossButton {
                    objectName: "UnmuteButton"
                    visible: popup.chatButtonsShown && popup.muted
                    width: 220; height: 56; tone: "blue"; icon: "chat"; text: "Unmute chat"
                    onClicked: popup.SetupUserChat(false)
                }
                OpenPopupProxy { id: signUp; popupName: "BonusSignUp_popup"; enqueue: false }
                GlossButton {
                    objectName: "BonusSignUpButton"
                    visible: popup.isMine
                    width: 260; height: 56; icon: "gift"; text: "Bonus sign-up"
                    onClicked: signUp.OpenPopup()
                }
            }
        }
    }
}
