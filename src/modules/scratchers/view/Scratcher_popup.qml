// A scratch card: eight cells under a silver coat, which the player rubs away to see whether three amounts match.
import QtQuick
import Vorlix

ScratcherView {
    id: popup
    animator: frame.animator
    closeButton: frame.closeButton
    itemsContainer: cells
    card: scratchCard
    buyButton: buy
    playAgainButton: again

    component Cell: ScratcherItemView {
        id: cell
        width: (cells.width - cells.spacing) / 2
        height: (cells.height - 3 * cells.rowSpacing) / 4

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: cell.state === 1 ? Theme.tones.gold.top : cell.state === 2 ? "#f3d7dc" : "#fff8e8"
            border.color: cell.state === 1 ? Theme.goldDark : cell.state === 2 ? Theme.red : "#e2c98f"
            border.width: cell.state === 0 ? 1.5 : 3
        }
        TitleLabel {
            anchors.centerIn: parent
            width: parent.width - 16
            size: 30
            color: cell.state === 2 ? "#8a1d2b" : "#4d2800"
            shadow: "transparent"
            text: cell.label
        }
    }

    Sound { id: scratching; asset: "sfx_scratch" }
    Sound { id: win; asset: "ui_fanfare" }
    Sound { id: lose; asset: "ui_error" }
    onRevealedChanged: if (revealed) popup.isWin ? win.play() : lose.play()

    PopupFrame {
        id: frame
        title: "Scratchers"
        panelWidth: 900
        bodyHeight: 470

        // The ticket.
        Item {
            id: ticket
            width: 520
            height: parent.height

            Panel {
                anchors.fill: parent
                radius: 24
                topColor: popup.isFreeTicket ? "#ff6fb1" : "#3f8cff"
                bottomColor: popup.isFreeTicket ? "#b4236c" : "#1d3fb0"
                edge: Theme.goldLight
                edgeWidth: 3
            }
            SuitPattern { anchors.fill: parent; anchors.margins: 8; tile: 60; opacity: 0.08 }
            TitleLabel {
                objectName: "ScratcherPrizeLabel"
                y: 12
                width: parent.width
                size: 30
                color: popup.revealed && popup.isWin ? "#1a1000" : "white"
                text: (popup.revealed ? (popup.isWin ? "YOU WON " : "SO CLOSE! ") : "WIN UP TO ") + popup.prizeLabel
            }
            PlainLabel {
                y: 52
                width: parent.width
                align: Text.AlignHCenter
                size: Theme.smallSize
                color: Theme.alpha("white", 0.85)
                text: popup.revealed ? (popup.isWin ? "Three of a kind, times the multiplier!" : "Better luck on the next card")
                                     : "Match three amounts to win them, times the multiplier"
            }
            Item {
                id: playArea
                x: 24
                y: 88
                width: parent.width - 48
                height: parent.height - y - 20

                Grid {
                    id: cells
                    anchors.fill: parent
                    rows: 4
                    spacing: 12
                    rowSpacing: 10
                    flow: Grid.TopToBottom

                    Cell {} Cell {} Cell {} Cell {} Cell {} Cell {} Cell {}
                    Cell { objectName: "MultiplierCell" }
                }
                ScratchMask {
                    id: mask
                    objectName: "ScratchMask"
                    anchors.fill: parent
                    visible: popup.scratchEnabled || !popup.revealed
                    interactive: popup.scratchEnabled
                    onVisibleChanged: if (visible) ResetMask()
                    onRubStarted: scratching.play()
                }
                KstScratchCard { id: scratchCard; mask: mask }
            }
        }

        // The side: tickets left, and what comes next.
        Column {
            anchors { left: ticket.right; leftMargin: Theme.margin; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Well {
                width: parent.width
                height: 120

                CurrencyMark { id: stub; currency: "scratcher"; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 76 }
                Column {
                    anchors { left: stub.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
                    PlainLabel { size: Theme.smallSize; color: Theme.textSoft; text: "Tickets left" }
                    TitleLabel { objectName: "TicketsLeft"; align: Text.AlignLeft; size: 44; text: popup.ticketsLeft }
                }
            }
            PlainLabel {
                width: parent.width
                wrap: true
                align: Text.AlignHCenter
                color: Theme.textSoft
                text: popup.scratchEnabled ? "Rub the silver coat away to reveal your card." : ""
            }
            GlossButton {
                id: again
                objectName: "PlayAgainButton"
                width: parent.width
                height: 70
                visible: popup.showPlayAgain
                tone: "green"
                text: "PLAY AGAIN"
            }
            GlossButton {
                id: buy
                objectName: "BuyScratchersButton"
                width: parent.width
                height: 64
                tone: "blue"
                icon: "cart"
                text: "MORE TICKETS"
            }
        }
    }
}
