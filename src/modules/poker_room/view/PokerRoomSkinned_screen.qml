// The table screen: felt and rail in the middle, nine seats around it, the player's controls along the bottom.
import QtQuick
import Vorlix
import QtQml as Q

PokerTableView {
    id: table

    // Where each seat slot lies in the table's frame of 1280 by 720, where its bet goes, and where the dealer button
    // sits beside it (dx, dy from the slot). Slot 8 is the player's own; the others run clockwise from it, leaving the
    // corner of the controls free. The bets of the two seats beside the own one keep out of the banner over the own
    // seat, and those of the two top seats grow away from each other. The button keeps clear of every name plate, bet
    // and card: above the avatar's outer side, where the shown cards and the move leave room, and beside the plate of
    // the two lower seats, whose upper sides a neighbour's plate or their own bet takes.
    readonly property var slots: [
        { x: 320, y: 420, bx: 420, by: 470, dx: -97, dy: 22 },
        { x: 165, y: 350, bx: 260, by: 290, dx: -74, dy: -40 },
        { x: 330, y: 165, bx: 430, by: 238, dx: -74, dy: -40 },
        { x: 530, y: 110, bx: 545, by: 201, dx: -74, dy: -40, toLeft: true },
        { x: 750, y: 110, bx: 735, by: 201, dx: -74, dy: -40, toLeft: false },
        { x: 950, y: 165, bx: 865, by: 248, dx: -74, dy: -40 },
        { x: 1115, y: 330, bx: 1030, by: 262, dx: -74, dy: -30 },
        { x: 960, y: 420, bx: 880, by: 395, dx: 97, dy: 22 },
        { x: 600, y: 560, bx: 705, by: 470, dx: -110, dy: 10 }
    ]
    readonly property point centre: Qt.point(640, 320)
    readonly property real gather: pileAnimator.state === "Gathering" ? Theme.easeOut(pileAnimator.progress) : 0
    readonly property bool betHidden: ["InPot", "ToPlayers", "Paid"].includes(pileAnimator.state)
    readonly property real dealShare: dealing.state === "Dealing" ? dealing.progress : dealing.state === "Collecting" ? 1 - dealing.progress : dealing.state === "Collected" ? 0 : 1

    anchors.fill: parent
    lobbyInfo: lobby
    ownSeat: own
    seats: [seat0, seat1, seat2, seat3, seat4, seat5, seat6, seat7, seat8]
    actionMenu: actions
    roomMenu: roomMenu
    communityHand: board
    ownHand: hand
    tableChips: pile
    potView: pots
    resultView: result
    dealerAnimator: dealer
    cardDealing: dealingView
    waitingForPlayers: waiting
    gameHud: [hud]
    sitNGoInfo: levelPanel
    sitNGoResult: sitNGoResultView
    chatBubbleDuration: 4

    // Reports the room ready to the asset loading; the table has nothing of its own to wait for.
    RoomView {}

    Sound { id: dealSound; asset: "table_deal" }
    Sound { id: chipsSound; asset: "table_chips" }
    Sound { id: flipSound; asset: "table_flip" }
    Sound { id: winSound; asset: "table_win" }
    Sound { id: turnSound; asset: "table_turn" }
    PokerTableSfxHandler { id: tableSfx; tableView: table }

    // The animators live at the root, which is always shown, so that they never rest while a routine waits on them.
    Animator {
        id: dealing
        AnimatorState { name: "Collected"; tag: "Collected" }
        AnimatorState { name: "Collecting"; when: ({ CardsDealt: 0 }); duration: 0.35; next: "Collected" }
        AnimatorState { name: "Dealing"; when: ({ CardsDealt: 1 }); duration: 0.9; next: "Dealt"; onEntered: dealSound.play() }
        AnimatorState { name: "Appearing"; when: ({ CardsDealt: 2 }); duration: 0.2; next: "Dealt" }
        AnimatorState { name: "Dealt"; tag: "Dealt" }
    }
    CardDealingView { id: dealingView; animator: dealing }
    Animator {
        id: boardAnimator
        AnimatorState { name: "PreFlop"; tag: "PreFlop"; when: ({ State: 0 }) }
        AnimatorState { name: "Flopping"; when: ({ State: 1 }); duration: 0.55; next: "Flop"; onEntered: flipSound.play() }
        AnimatorState { name: "Flop"; tag: "Flop" }
        AnimatorState { name: "Turning"; when: ({ State: 2 }); duration: 0.4; next: "Turn"; onEntered: flipSound.play() }
        AnimatorState { name: "Turn"; tag: "Turn" }
        AnimatorState { name: "Rivering"; when: ({ State: 3 }); duration: 0.4; next: "River"; onEntered: flipSound.play() }
        AnimatorState { name: "River"; tag: "River" }
    }
    Animator {
        id: handAnimator
        AnimatorState { name: "Hidden"; tag: "Hidden"; when: ({ State: 0 }) }
        AnimatorState { name: "Playing"; tag: "Playing"; when: ({ State: 1 }); duration: 0.3 }
        AnimatorState { name: "Fold"; tag: "Fold"; when: ({ State: 2 }); duration: 0.3 }
        AnimatorState { name: "Reveal"; tag: "Reveal"; when: ({ State: 3 }); duration: 0.3 }
    }
    Animator {
        id: pileAnimator
        AnimatorState { name: "WithPlayers"; when: ({ ChipsState: 2 }) }
        AnimatorState { name: "Gathering"; when: ({ ChipsState: 0 }); duration: 0.45; next: "InPot"; onEntered: tableSfx.TriggerGatherPotSound() }
        AnimatorState { name: "InPot"; tag: "ChipsInPot" }
        AnimatorState { name: "ToPlayers"; tag: "ChipsToPlayer"; when: ({ ChipsState: 1 }); trigger: "NextPot"; duration: 1.3; next: "Paid"; onEntered: chipsSound.play() }
        AnimatorState { name: "Paid" }
    }
    TableChipsView { id: pile; animator: pileAnimator }
    Animator {
        id: dealer
        AnimatorState { name: "Placed" }
    }
    Animator {
        id: resultAnimator
        AnimatorState { name: "Closed"; when: ({ Open: 0 }) }
        AnimatorState { name: "Opening"; when: ({ Open: 1 }); duration: 0.35; next: "Shown" }
        AnimatorState { name: "Shown" }
    }
    Animator {
        id: potToggle
        AnimatorState { name: "Still" }
    }

    Backdrop {}

    // The table's frame: the design size, centred in a stage that may be wider or taller.
    Item {
        id: frame
        width: 1280
        height: 720
        x: (table.width - width) / 2
        y: (table.height - height) / 2

        PokerRoomSkinView { objectName: "TableSkin"; x: 150; y: 96; width: 980; height: 468 }
    }

    Item {
        id: hud
        anchors.fill: parent

        Item {
            id: tableArea
            x: frame.x
            y: frame.y
            width: frame.width
            height: frame.height

            // The dealer button glides to the dealer's seat.
            Rectangle {
                objectName: "DealerButton"
                readonly property int position: dealer.parameters.Position ?? 0
                readonly property var slot: table.slots[(position + 8) % 9]
                x: slot.x + slot.dx - width / 2
                y: slot.y + slot.dy - height / 2
                width: 34; height: 34; radius: 17
                color: "#ffffff"
                border.width: 3
                border.color: "#c9cfdd"
                visible: own.seatShown
                z: 9
                Behavior on x { NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutCubic } }
                Behavior on y { NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutCubic } }
                TitleLabel { anchors.centerIn: parent; text: "D"; size: 18; color: Theme.navy }
            }

            // The pot.
            PokerRoomPotView {
                id: pots
                entryTemplate: potEntry
                container: potList
                toggleAnimator: potToggle
                width: 260; height: 36
                z: (potToggle.parameters.PotOpen ?? 0) > 0 ? 12 : 1
                x: table.centre.x - width / 2
                // Clear of a winning card, which rises out of the board.
                y: 214

                Q.Component { id: potEntry; PotEntry {} }
                Rectangle {
                    anchors.centerIn: parent
                    width: potLabel.implicitWidth + 64
                    height: 36
                    radius: 18
                    color: Theme.alpha(Theme.night, 0.6)
                    visible: pots.totalText !== "" && pots.totalText !== "0"
                    border.color: Theme.alpha(Theme.gold, 0.4)

                    ChipStack { x: 10; y: 9; size: 22; chips: ["#ffd04a", "#e2364f", "#3f7cf0"] }
                    PlainLabel { id: potLabel; objectName: "PotTotal"; x: 42; anchors.verticalCenter: parent.verticalCenter; text: "POT " + pots.totalText; size: Theme.smallSize; weight: Font.Bold; color: Theme.goldLight }
                    BareButton {
                        objectName: "PotListButton"
                        anchors.fill: parent
                        visible: pots.collapseButtonShown
                        onClicked: pots.CollapseButtonClicked()
                    }
                }
                // The list of pots, over the board while the player wants it.
                Panel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height + 6
                    width: potList.width + 24
                    height: potList.height + 24
                    radius: 16
                    z: 30
                    visible: (potToggle.parameters.PotOpen ?? 0) > 0 && potList.children.length > 0

                    Grid {
                        id: potList
                        x: 12; y: 12
                        columns: children.length > 4 ? 2 : 1
                        spacing: 6
                    }
                }
            }

            // The board.
            CommunalHandView {
                id: board
                animator: boardAnimator
                cards: [b0, b1, b2, b3, b4]
                width: 5 * 80 + 4 * 10
                height: 112
                x: table.centre.x - width / 2
                y: 262

                Repeater {
                    model: 5
                    Rectangle {
                        required property int index
                        x: index * 90; width: 80; height: 112; radius: 8
                        color: Theme.alpha("#000000", 0.14)
                        border.color: Theme.alpha("#ffffff", 0.12)
                    }
                }
                Row {
                    spacing: 10
                    BoardCard { id: b0; index: 0; street: boardAnimator }
                    BoardCard { id: b1; index: 1; street: boardAnimator }
                    BoardCard { id: b2; index: 2; street: boardAnimator }
                    BoardCard { id: b3; index: 3; street: boardAnimator }
                    BoardCard { id: b4; index: 4; street: boardAnimator }
                }
            }

            Seat { id: seat0; objectName: "Seat0"; slot: table.slots[0]; dealt: table.dealtTo(0); gather: table.gather; betHidden: table.betHidden }
            Seat { id: seat1; objectName: "Seat1"; slot: table.slots[1]; dealt: table.dealtTo(1); gather: table.gather; betHidden: table.betHidden }
            Seat { id: seat2; objectName: "Seat2"; slot: table.slots[2]; dealt: table.dealtTo(2); gather: table.gather; betHidden: table.betHidden }
            Seat { id: seat3; objectName: "Seat3"; slot: table.slots[3]; dealt: table.dealtTo(3); gather: table.gather; betHidden: table.betHidden }
            Seat { id: seat4; objectName: "Seat4"; slot: table.slots[4]; dealt: table.dealtTo(4); gather: table.gather; betHidden: table.betHidden }
            Seat { id: seat5; objectName: "Seat5"; slot: table.slots[5]; dealt: table.dealtTo(5); gather: table.gather; betHidden: table.betHidden }
            Seat { id: seat6; objectName: "Seat6"; slot: table.slots[6]; dealt: table.dealtTo(6); gather: table.gather; betHidden: table.betHidden }
            Seat { id: seat7; objectName: "Seat7"; slot: table.slots[7]; dealt: table.dealtTo(7); gather: table.gather; betHidden: table.betHidden }
            // The slot of the player's own seat, which no one else takes.
            Seat { id: seat8; slot: table.slots[8]; visible: false }
            Seat { id: own; objectName: "OwnSeat"; own: true; onTimerShownChanged: if (timerShown) turnSound.play(); slot: table.slots[8]; dealt: table.dealtTo(8); gather: table.gather; betHidden: table.betHidden }

            // The player's own cards, large, in front of the own seat.
            PlayerHandView {
                id: hand
                animator: handAnimator
                card1: own1
                card2: own2
                width: 180; height: 130
                x: own.x + own.width / 2 - 90
                y: own.y - 44 + (handAnimator.state === "Playing" ? 60 * (1 - Theme.easeOut(handAnimator.progress)) : 0)
                z: 8
                visible: handAnimator.state !== "Hidden"
                opacity: handAnimator.state === "Fold" ? 1 - 0.4 * handAnimator.progress
                       : handAnimator.state === "Playing" ? Math.min(1, 2 * handAnimator.progress) : 1
                // Folded cards shrink towards the board, and leave the own name and stack in sight.
                scale: handAnimator.state === "Reveal" ? 1 + 0.1 * Math.sin(Math.PI * handAnimator.progress)
                     : handAnimator.state === "Fold" ? 1 - 0.16 * Theme.easeOut(handAnimator.progress) : 1
                transformOrigin: Item.Top

                MainPlayerCardView {
                    id: own1
                    objectName: "OwnCard1"
                    x: 6; width: 86; height: 120
                    rotation: -7
                    CardFace { dimmed: own1.highlight === MainPlayerCardView.Obscured || handAnimator.state === "Fold"; highlighted: own1.highlight === MainPlayerCardView.Highlighted }
                }
                MainPlayerCardView {
                    id: own2
                    objectName: "OwnCard2"
                    x: 86; y: 4; width: 86; height: 120
                    rotation: 7
                    CardFace { dimmed: own2.highlight === MainPlayerCardView.Obscured || handAnimator.state === "Fold"; highlighted: own2.highlight === MainPlayerCardView.Highlighted }
                }
            }

            // What the player said, to the left of the own cards, and above the dealer button when the player deals.
            Rectangle {
                visible: roomMenu.ownBubbleOpen
                x: own.x - 40 - width
                y: own.y + 40 - height / 2
                z: 9
                width: Math.min(260, ownBubble.implicitWidth + 28)
                height: ownBubble.implicitHeight + 18
                radius: 14
                color: "#ffffff"
                Rectangle { width: 14; height: 14; rotation: 45; color: "#ffffff"; anchors.verticalCenter: parent.verticalCenter; x: parent.width - 8 }
                PlainLabel { id: ownBubble; objectName: "OwnChatBubble"; anchors.centerIn: parent; width: Math.min(232, implicitWidth); wrap: true; size: Theme.tinySize; color: Theme.navy; text: roomMenu.ownBubbleText }
            }

            ResultPanel {
                id: result
                // The sale is offered while the hand goes on: it waits in the top right corner, clear of every seat.
                readonly property bool aside: panel === "chipSale"
                animator: resultAnimator
                x: aside ? 1280 - 16 - width : own.x + own.width / 2 - width / 2
                y: aside ? 16 : 376
                z: 9
            }

            // Pots flying to their winners.
            Repeater {
                model: pile.winnerSeats
                ChipStack {
                    required property int modelData
                    readonly property var view: table.seatViewOf(modelData)
                    readonly property point to: view ? Qt.point(view.x + view.width / 2, view.y + view.height / 2) : table.centre
                    readonly property real t: Theme.easeOut(pileAnimator.progress)
                    visible: pileAnimator.state === "ToPlayers" && view !== null
                    x: table.centre.x + (to.x - table.centre.x) * t - 15
                    y: 220 + (to.y - 220) * t
                    size: 30
                    chips: ["#ffd04a", "#e2364f", "#3f7cf0", "#27b36b", "#ffd04a", "#8a4df0"]
                    z: 20
                }
            }
        }

        ActionMenu {
            id: actions
            // Above what closes the open menu or chat, so that the own buttons always take a click.
            z: 1
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
        }

        // Word that the own time ran out, and what the table did instead, above the controls.
        Panel {
            objectName: "TimeOutNotice"
            anchors.right: actions.right
            anchors.bottom: actions.top
            anchors.bottomMargin: 10
            width: noticeRow.implicitWidth + 40
            height: 56
            radius: 18
            highlighted: true
            visible: table.timeOutNotice !== ""
            scale: visible ? 1 : 0.9
            Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }

            Row {
                id: noticeRow
                anchors.centerIn: parent
                spacing: 10
                Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 26; color: Theme.gold }
                PlainLabel { objectName: "TimeOutNoticeText"; anchors.verticalCenter: parent.verticalCenter; text: table.timeOutNotice; size: Theme.smallSize; weight: Font.Bold }
            }
        }

        // Hands played here advance the gigs, so their toasters and claims show here too.
        GigsWidget { anchors.left: parent.left; anchors.bottom: parent.bottom; anchors.margins: 16 }

        SitNGoInfo { id: levelPanel; anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 16 }

        RoomMenu { id: roomMenu; anchors.fill: parent }
    }

    // Testers' tools fill this layer from outside, over the table and under its lobby and results.
    Item { objectName: "TableToolsLayer"; anchors.fill: parent }

    WaitingRoom { id: waiting; anchors.fill: parent; visible: false }
    SitNGoResult { id: sitNGoResultView; anchors.fill: parent; visible: false }
    LobbyOverlay { id: lobby; anchors.fill: parent; compact: waiting.visible }
    // Shown over the table too, while a dropped connection comes back.
    Rectangle {
        objectName: "ReconnectIndicator"
        visible: lobby.reconnectIndicatorVisible
        // Below the menu buttons, where no seat is.
        x: 16; y: 84
        width: 230; height: 60; radius: 16
        color: Theme.alpha(Theme.red, 0.92)
        border.color: Theme.alpha("#ffffff", 0.3)
        PlainLabel { anchors.centerIn: parent; text: lobby.reconnectText; align: Text.AlignHCenter; size: Theme.smallSize; weight: Font.Bold }
    }

    // The cards go round the table one seat after another.
    function dealtTo(slot) {
        return Math.max(0, Math.min(1, (table.dealShare - slot * 0.06) / 0.52));
    }
    function seatViewOf(number) {
        for (const seat of [own, seat0, seat1, seat2, seat3, seat4, seat5, seat6, seat7])
            if (seat.seatShown && seat.seatNumber === number)
                return seat;
        return null;
    }
}
