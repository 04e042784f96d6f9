// A seat: the avatar in its turn ring, the name and stack below, its last move between them, the hole cards beside it,
// a bubble above.
import QtQuick
import Vorlix

PokerSeatView {
    id: seat

    // Its place on the table, and where its bet lies, in the table's frame.
    property var slot: ({ x: 0, y: 0, bx: 0, by: 0 })
    property real dealt: 1
    // How far the bet has gone towards the pot, and whether the pot has taken it.
    property real gather: 0
    property bool betHidden: false
    property bool own: false

    betView: bet
    userTimer: timer
    fireworks: burst
    chatBubble: bubble
    faceUpCard1: up1
    faceUpCard2: up2
    avatar: figure
    balanceLabel: balanceFrame
    soundHandler: own ? ticking : null
    x: slot.x - width / 2
    y: slot.y - height / 2
    width: 150
    height: 150
    opacity: seatShown ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.smooth } }

    BalanceFrameView { id: balanceFrame }
    // Only the player's own turn ticks.
    PokerSeatSfxHandler { id: ticking }
    Animator {
        id: timer
        AnimatorState { name: "Idle" }
        AnimatorState { name: "TimerFill"; duration: 1 }
    }
    Animator {
        id: burst
        AnimatorState { name: "Still" }
        AnimatorState { name: "Burst"; trigger: "Fire"; duration: 1.6; next: "Still" }
    }
    Animator {
        id: bubble
        AnimatorState { name: "Closed"; when: ({ Open: 0 }) }
        AnimatorState { name: "Open"; when: ({ Open: 1 }); duration: 0.3 }
    }

    // The cards it holds face down, fanned behind the avatar.
    Repeater {
        model: 2
        PlayingCard {
            required property int index
            objectName: "SeatCardBack"
            visible: seat.faceDownShown && !seat.own
            width: 40
            x: seat.width / 2 + 14 + index * 14 + (1 - seat.dealt) * (640 - seat.slot.x)
            y: 6 + (1 - seat.dealt) * (320 - seat.slot.y)
            rotation: -8 + index * 14
            turned: 0
            opacity: seat.dealt > 0.02 ? 1 : 0
        }
    }

    // The ring of the turn's time, drawn around the avatar.
    Item {
        id: portrait
        width: 96
        height: 96
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4

        Glow { anchors.centerIn: parent; width: 150; height: 150; visible: seat.highlighted; color: Theme.gold; opacity: 0.55 }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            id: disc
            // Each name has a colour of its own, until its avatar has come.
            readonly property var hues: ["#3d6fe0", "#d0517a", "#2fa56d", "#c9892a", "#8b5cf0", "#1f9bb8", "#d2603a", "#5a7a2a"]
            readonly property color hue: seat.nameText.length > 0 ? hues[(seat.nameText.charCodeAt(0) + seat.nameText.length) % hues.length] : "#35508f"
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(disc.hue, 1.15) }
                GradientStop { position: 1; color: Qt.darker(disc.hue, 1.9) }
            }
            border.width: 3
            border.color: seat.highlighted ? Theme.gold : Theme.alpha(Theme.line, 0.9)
        }
        AvatarView {
            id: figure
            anchors.fill: parent
            anchors.margins: 5
            tablePosition: seat.own ? 1 : (seat.slot.x < 640 ? 0 : 2)

            TitleLabel {
                visible: !figure.hasFigure
                anchors.centerIn: parent
                size: 40
                color: "#ffffff"
                text: seat.nameText.length > 0 ? seat.nameText.charAt(0).toUpperCase() : ""
            }
        }
        Canvas {
            id: ring
            anchors.fill: parent
            anchors.margins: -6
            visible: seat.timerShown
            property real share: timer.state === "TimerFill" ? timer.progress : 0
            readonly property color tint: share < 0.5 ? "#4fdc7b" : share < 0.8 ? "#ffd04a" : "#ff5d6c"
            onShareChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                ctx.lineWidth = 7;
                ctx.lineCap = "round";
                const left = 1 - share;
                ctx.strokeStyle = tint;
                ctx.beginPath();
                ctx.arc(width / 2, height / 2, width / 2 - 4, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * left, false);
                ctx.stroke();
            }
        }
        BareButton {
            objectName: "SeatProfileButton"
            anchors.fill: parent
            interactable: seat.clickable
            swell: 0.02
            onClicked: seat.OnSeatClick()
        }
    }

    // The cards it shows, above its last move, which they leave in sight.
    Row {
        anchors.horizontalCenter: portrait.horizontalCenter
        y: moveTag.y - up1.height - 6
        spacing: -10
        z: 3
        PlayerCardView {
            id: up1
            width: 54
            height: 76
            visible: highlight !== PlayerCardView.Hidden
            rotation: -6
            CardFace { dimmed: up1.highlight === PlayerCardView.Obscured; highlighted: up1.highlight === PlayerCardView.Highlighted }
        }
        PlayerCardView {
            id: up2
            width: 54
            height: 76
            visible: highlight !== PlayerCardView.Hidden
            rotation: 6
            CardFace { dimmed: up2.highlight === PlayerCardView.Obscured; highlighted: up2.highlight === PlayerCardView.Highlighted }
        }
    }

    // The name and the stack.
    Item {
        id: plate
        objectName: "SeatPlate"
        width: 150
        // The own plate is taller, for the countdown that the own cards would hide on the ring.
        height: seat.own ? 62 : 50
        anchors.horizontalCenter: parent.horizontalCenter
        y: portrait.y + portrait.height - 10
        z: 2

        Rectangle {
            anchors.fill: parent
            radius: 12
            gradient: Gradient {
                GradientStop { position: 0; color: "#1d2b5e" }
                GradientStop { position: 1; color: "#0b1334" }
            }
            border.width: 2
            border.color: seat.highlighted ? Theme.gold : Theme.alpha(Theme.line, 0.7)
        }
        PlainLabel {
            objectName: "SeatName"
            x: 8; width: parent.width - 16; y: 3
            align: Text.AlignHCenter
            size: Theme.tinySize
            weight: Font.DemiBold
            color: Theme.textSoft
            text: seat.nameText
        }
        PlainLabel {
            objectName: "SeatStack"
            x: 8; width: parent.width - 16; y: 23
            align: Text.AlignHCenter
            size: Theme.smallSize
            weight: Font.Bold
            fit: true
            color: seat.highlighted ? Theme.gold : balanceFrame.textColor
            text: seat.highlighted ? seat.highlightedText : seat.balanceText
        }
        // The player's own turn runs out along the plate, in the ring's colours.
        Rectangle {
            objectName: "OwnCountdown"
            visible: seat.own && seat.timerShown
            x: 10; width: parent.width - 20
            y: parent.height - 15; height: 9
            radius: 4.5
            color: Theme.alpha("#000000", 0.5)
            Rectangle {
                width: Math.max(height, parent.width * (1 - ring.share))
                height: parent.height
                radius: parent.radius
                color: ring.tint
            }
        }
    }

    // The last move, on the foot of the avatar; the own one beside the plate, where the own cards leave it in sight.
    Rectangle {
        id: moveTag
        objectName: "SeatMove"
        readonly property var tints: ({ fold: "#5d6788", check: "#2f6fd6", call: "#1f9a5a", bet: "#d07a12", raise: "#d07a12", allIn: "#d6283f", won: "#b07d0c" })
        x: seat.own ? plate.x + plate.width + 8 : (seat.width - width) / 2
        y: seat.own ? plate.y + (plate.height - height) / 2 : plate.y - height + 3
        z: 2.5
        width: moveLabel.implicitWidth + 22
        height: 24
        radius: 12
        color: tints[seat.moveKind] ?? Theme.raised
        border.width: 1.5
        border.color: Theme.alpha("#ffffff", 0.45)
        visible: seat.moveText !== ""

        PlainLabel {
            id: moveLabel
            objectName: "SeatMoveText"
            anchors.centerIn: parent
            text: seat.moveText
            size: Theme.tinySize
            weight: Font.Bold
            color: "#ffffff"
        }
    }

    // The bet lies between the seat and the middle, nearer to its own seat than to any other.
    ChipPile {
        id: bet
        objectName: "SeatBet"
        leftward: seat.slot.toLeft ?? (!seat.own && seat.slot.x > 640)
        x: seat.slot.bx - seat.x - (leftward ? width - 13 : 13) + (640 - seat.slot.bx) * seat.gather
        y: seat.slot.by - seat.y - 17 + (228 - seat.slot.by) * seat.gather
        visible: !seat.betHidden
        z: 4
    }

    // A burst of gold for a win.
    Repeater {
        model: 12
        Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 6
            readonly property real reach: 110 * Theme.easeOut(burst.progress)
            visible: burst.state === "Burst"
            width: 10; height: 10; radius: 5
            color: index % 2 ? Theme.gold : Theme.goldLight
            x: portrait.x + portrait.width / 2 - 5 + Math.cos(angle) * reach
            y: portrait.y + portrait.height / 2 - 5 + Math.sin(angle) * reach
            opacity: 1 - burst.progress
            z: 5
        }
    }

    // The chat bubble.
    Item {
        visible: bubble.state === "Open"
        z: 6
        width: Math.min(240, bubbleLabel.implicitWidth + 28)
        height: bubbleLabel.implicitHeight + 18
        anchors.horizontalCenter: portrait.horizontalCenter
        anchors.bottom: portrait.top
        anchors.bottomMargin: 2
        scale: Theme.spring(bubble.progress)
        transformOrigin: Item.Bottom

        Rectangle { anchors.fill: parent; radius: 14; color: "#ffffff"; border.color: Theme.alpha(Theme.night, 0.2) }
        Rectangle { width: 14; height: 14; rotation: 45; color: "#ffffff"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 8 }
        PlainLabel {
            id: bubbleLabel
            objectName: "ChatBubble"
            anchors.centerIn: parent
            width: Math.min(212, implicitWidth)
            wrap: true
            maximumLineCount: 3
            size: Theme.tinySize
            color: Theme.navy
            text: seat.bubbleText
        }
    }
}
