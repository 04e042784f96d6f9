// A scene with a login screen alone, whose two buttons the scene checks press.
import QtQuick
import Vorlix

Item {
    anchors.fill: parent

    ScreenShell {}
    LoginScreenView {
        anchors.fill: parent
        buttonsContainer: choice
        guestButton: guest
        socialButton: facebook
        spinner: ring
        animator: mood

        Animator {
            id: mood
            AnimatorState { name: "Waiting" }
            AnimatorState { name: "Restore"; trigger: "RestoreState"; duration: 0.3 }
            AnimatorState { name: "Chips"; trigger: "ChipsState"; duration: 0.3 }
        }

        Backdrop {}
        Logo { id: logo; anchors.centerIn: parent; anchors.verticalCenterOffset: -120; width: 480 }
        BusyRing { id: ring; anchors.centerIn: choice }

        Column {
            id: choice

            anchors.horizontalCenter: parent.horizontalCenter
            y: logo.y + logo.height + 40
            width: 420
            spacing: 18

            GlossButton { id: guest; objectName: "INT_GuestButton"; width: parent.width; height: 80; icon: "play"; text: "PLAY AS GUEST" }
            GlossButton { id: facebook; objectName: "INT_FacebookButton"; width: parent.width; tone: "blue"; icon: "users"; text: "SOCIAL LOGIN" }
        }
    }
}
