// The player's controls: the action buttons, which keep their places, the raise panel above them and the pre-actions.
import QtQuick
import Vorlix

PlayerActionMenuView {
    id: menu

    raiseView: raise
    preactionsView: pre
    width: 600
    height: 96
    onPanelOpenChanged: if (panelOpen) menuSfx.TriggerShowButtonsSound()

    PlayerActionMenuSfxHandler { id: menuSfx }

    // Fold, then check or call, then raise or all-in: each keeps its place, and all-in never lies where check was.
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 14
        // Each of the two rows fades in, and goes at once, so that neither is ever drawn over the other.
        opacity: menu.panelOpen ? 1 : 0
        visible: menu.panelOpen && opacity > 0
        y: menu.panelOpen ? 0 : 30

        Behavior on opacity { NumberAnimation { duration: Theme.smooth } }

        GlossButton {
            id: foldSlot
            objectName: "FoldButton"
            width: 170; height: 76
            tone: "red"
            text: "FOLD"
            interactable: menu.foldShown
            opacity: menu.foldShown ? 1 : 0.35
            onClicked: menu.Fold()
        }
        Item {
            id: callSlot
            width: 180; height: 76
            GlossButton {
                objectName: "CheckButton"
                anchors.fill: parent
                visible: menu.checkShown
                tone: "blue"
                text: "CHECK"
                onClicked: menu.Check()
            }
            GlossButton {
                objectName: "CallButton"
                anchors.fill: parent
                visible: menu.callShown && !menu.checkShown
                tone: "green"
                text: "CALL " + menu.callText
                onClicked: menu.Call()
            }
            // A stack that cannot cover the call has no check to grey out: its one way to stay in is ALL IN.
            GlossButton {
                objectName: "CheckPlaceholder"
                anchors.fill: parent
                visible: !menu.checkShown && !menu.callShown && !menu.allInShown
                text: "CHECK"
                interactable: false
                opacity: 0.35
            }
        }
        Item {
            id: raiseSlot
            width: 190; height: 76
            GlossButton {
                objectName: "RaiseButton"
                anchors.fill: parent
                visible: menu.raiseShown && !raise.panelOpen
                tone: "gold"
                text: raise.opensBetting ? "BET" : "RAISE"
                onClicked: menu.OpenBetMenu()
            }
            GlossButton {
                objectName: "ConfirmRaiseButton"
                anchors.fill: parent
                visible: menu.raiseShown && raise.panelOpen
                tone: "gold"
                text: raise.allIn ? "ALL IN" : raise.opensBetting ? "BET" : "RAISE TO"
                onClicked: raise.ConfirmBet()
            }
            GlossButton {
                objectName: "AllInButton"
                anchors.fill: parent
                visible: menu.allInShown && !menu.raiseShown
                tone: "purple"
                text: "ALL IN " + menu.allInText
                onClicked: menu.AllIn()
            }
            GlossButton {
                anchors.fill: parent
                visible: !menu.raiseShown && !menu.allInShown
                text: "RAISE"
                interactable: false
                opacity: 0.35
            }
        }
    }

    // For a moment after the buttons come up a click on them is caught here, with their looks left as they are: it
    // was meant for the pre-action that lay there.
    BareButton {
        objectName: "ActionClickCatcher"
        x: buttons.x; y: buttons.y
        width: buttons.width; height: buttons.height
        visible: menu.clicksHeld && buttons.visible
        interactable: false
        swell: 0
    }

    // The raise panel: the amount, the presets and the slider, over the buttons.
    PlayerRaiseBetView {
        id: raise
        slider: amountSlider
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.bottomMargin: 12
        width: buttons.width
        height: 124
        visible: panelOpen && menu.panelOpen
        scale: visible ? 1 : 0.92
        transformOrigin: Item.Bottom

        Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }

        Panel { anchors.fill: parent; radius: 20 }
        TitleLabel {
            objectName: "RaiseAmount"
            x: 20; y: 14
            width: 190
            size: Theme.titleSize
            color: Theme.gold
            text: raise.amountText
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 14
            y: 10
            spacing: 8
            Repeater {
                model: raise.presetLabels
                GlossButton {
                    required property int index
                    required property string modelData
                    objectName: "RaisePreset" + (index + 1)
                    width: 84; height: 52
                    tone: "quiet"
                    size: 16
                    text: modelData
                    onClicked: [raise.Button1, raise.Button2, raise.Button3, raise.Button4][index]()
                }
            }
        }
        ValueSlider {
            id: amountSlider
            objectName: "RaiseSlider"
            x: 20; y: 70
            width: parent.width - 96
        }
        IconButton {
            objectName: "CloseRaiseButton"
            anchors.right: parent.right
            anchors.rightMargin: 14
            y: 66
            diameter: 48
            icon: "close"
            onClicked: raise.Hide()
        }
    }

    // What to do when the turn comes. Each toggle lies over the button of its own action: fold over FOLD, a call over
    // CALL, or over ALL IN where the call takes the whole stack, so that a click meant for one as the turn comes never
    // lands on a button of another meaning.
    PlayerPreactionsView {
        id: pre
        redToggle: red
        greenToggle: green
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: buttons.width
        height: 76
        opacity: open && !menu.panelOpen ? 1 : 0
        visible: open && !menu.panelOpen && opacity > 0

        Behavior on opacity { NumberAnimation { duration: Theme.smooth } }

        // A chosen pre-action takes its colour and a large tick, so that it reads at a glance until it acts. A toggle
        // that holds its clicks for a moment keeps its look.
        component Choice: BareToggle {
            id: choice
            property string label
            property string detail
            property string tone
            height: 66
            anchors.verticalCenter: parent.verticalCenter
            opacity: 1
            Panel {
                anchors.fill: parent; radius: 16; elevation: 6
                highlighted: choice.on
                topColor: choice.on ? Theme.tones[choice.tone].top : Theme.raised
                bottomColor: choice.on ? Theme.tones[choice.tone].bottom : Theme.surface
            }
            Rectangle {
                x: 12; width: 34; height: 34; radius: 9
                anchors.verticalCenter: parent.verticalCenter
                color: choice.on ? "white" : Theme.alpha(Theme.night, 0.7)
                border.width: 2
                border.color: choice.on ? "white" : Theme.alpha(Theme.line, 0.9)
                Icon {
                    anchors.centerIn: parent; name: "check"; size: 28
                    color: Theme.tones[choice.tone].bottom; visible: choice.on
                }
            }
            Column {
                x: 58; anchors.verticalCenter: parent.verticalCenter
                PlainLabel {
                    objectName: choice.objectName + "Label"; text: choice.label
                    size: Theme.smallSize; weight: Font.Bold; lineHeight: 0.9
                    color: choice.on ? Theme.tones[choice.tone].ink : "white"
                }
                PlainLabel {
                    visible: text !== ""; text: choice.detail; size: Theme.tinySize; weight: Font.Bold
                    color: choice.on ? Theme.tones[choice.tone].ink : Theme.gold
                }
            }
        }
        Choice {
            id: red; objectName: "PreactionRed"; tone: "red"; label: pre.redLabel
            x: foldSlot.x; width: foldSlot.width
        }
        Choice {
            id: green; objectName: "PreactionGreen"; tone: "green"; label: pre.greenLabel; detail: pre.callValueLabel
            x: pre.greenGoesAllIn ? raiseSlot.x : callSlot.x
            width: pre.greenGoesAllIn ? raiseSlot.width : callSlot.width
        }
    }

    // Extra time on the player's own turn, or showing the cards once the hand is over: over the buttons, and over the
    // raise panel while that is open.
    GlossButton {
        id: extra
        objectName: "ExtraButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: raise.visible ? 96 + raise.height + 24 : 96
        width: 150; height: 56
        tone: "blue"
        icon: menu.extraGivesTime ? "clock" : ""
        text: menu.extraText
        visible: menu.extraOpen
        onClicked: menu.ExtraButtonClick()
    }

    // What the server added to the turn at the player's asking, beside where Time? was.
    Item {
        objectName: "TimeGranted"
        anchors.right: extra.left
        anchors.rightMargin: 12
        anchors.verticalCenter: extra.verticalCenter
        width: granted.implicitWidth + 56; height: 44
        visible: menu.timeGrantedText !== ""
        scale: visible ? 1 : 0.8

        Behavior on scale { NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutBack } }

        Panel { anchors.fill: parent; radius: 22; elevation: 6 }
        Icon {
            x: 14; anchors.verticalCenter: parent.verticalCenter
            name: "clock"; size: 22; color: Theme.gold
        }
        PlainLabel {
            id: granted
            objectName: "TimeGrantedText"
            x: 42; anchors.verticalCenter: parent.verticalCenter
            text: menu.timeGrantedText
            size: Theme.bodySize
            weight: Font.Bold
            color: Theme.gold
        }
    }
}
