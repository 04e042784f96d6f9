import QtQuick
import Vorlix

LoginScreenView {
    id: screen

    // From 0 to 1 as the choice comes in.
    readonly property real entrance: mood.state === "Waiting" ? 0 : Theme.easeOut(mood.progress)

    buttonsContainer: choice
    guestButton: guest
    socialButton: social
    spinner: ring
    animator: mood

    Animator {
        id: mood
        AnimatorState { name: "Waiting" }
        AnimatorState { name: "Restore"; trigger: "RestoreState"; duration: 0.45 }
        AnimatorState { name: "Chips"; trigger: "ChipsState"; duration: 0.45 }
    }

    Backdrop {}
    Rays { anchors.centerIn: logo; size: 900; opacity: 0.35 }
    Picture { asset: "tile_play_now"; x: 10 - 80 * (1 - screen.entrance); y: parent.height - 330; width: 400; height: 300; opacity: screen.entrance }
    Picture { asset: "tile_cash_games"; x: parent.width - 400 + 80 * (1 - screen.entrance); y: parent.height - 300; width: 380; height: 266; opacity: screen.entrance }
    Logo { id: logo; anchors.centerIn: parent; anchors.verticalCenterOffset: -150; width: 560 }
    BusyRing { id: ring; anchors.centerIn: choice }

    Column {
        id: choice
        anchors.horizontalCenter: parent.horizontalCenter
        y: logo.y + logo.height + 16 + 30 * (1 - screen.entrance)
        width: 420
        spacing: 18
        opacity: screen.entrance

        TitleLabel {
            width: parent.width
            size: Theme.largeSize
            text: mood.state === "Chips" ? "Your chips are waiting for you" : "Take a seat. The chips are on us."
        }
        GlossButton { id: guest; objectName: "GuestButton"; width: parent.width; height: 80; icon: "play"; text: "PLAY AS GUEST" }
        GlossButton { id: social; objectName: "SocialButton"; width: parent.width; tone: "blue"; icon: "users"; text: "SOCIAL LOGIN" }
        PlainLabel {
            width: parent.width
            align: Text.AlignHCenter
            size: Theme.smallSize
            color: Theme.textFaint
            text: "For fun only: nothing here pays real money."
        }
    }
}
