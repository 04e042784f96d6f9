// The ball-drop machine: a lit cabinet of pegs with a swinging dropper, nine prize slots and the jackpot bucket.
import QtQuick
import Vorlix

VavudezarMiniGame {
    id: game
    anchors.fill: parent
    ballPlayback: ball
    playback: outcome
    dropButton: drop
    coins: burst
    dropper: swing
    dropperMover: swing
    pocket: ballPocket
    board: face
    pegParent: pegs
    rewardTriggers: slots
    cameraAnimator: camera
    stationAnimator: station
    rewardPanelAnimator: rewardPanel
    timerBoardAnimator: timerBoard
    buttonBarAnimator: buttonBar
    backButtonAnimator: backButtonMotion
    backButton: back
    levelUpJackpotSpawner: bucketSparkle
    xpBar: levelBar
    xpFx: levelGlint
    slotsFx: [fx1, fx2, fx3, fx4, fx5, fx6, fx7, fx8, fx9]
    machineValueFx: [valueFx]

    readonly property bool active: station.state !== "Idle" && station.state !== ""
    readonly property real blink: station.progress

    component SlotFx: Spawner { effect: "MachineSparkle"; maxObjects: 2 }

    Animator {
        id: camera
        AnimatorState { name: "Out" }
        AnimatorState { name: "In"; trigger: "moveIn"; duration: 0.8 }
        AnimatorState { name: "Zoomed"; trigger: "zoomIn"; duration: 0.6 }
        AnimatorState { name: "Back"; trigger: "zoomOut"; duration: 0.6 }
        AnimatorState { name: "Leaving"; trigger: "moveOut"; duration: 0.8 }
    }
    Animator {
        id: station
        resting: game.Motion.resting
        AnimatorState { name: "Idle"; trigger: "deactivate" }
        AnimatorState { name: "Active"; trigger: "activatelvl2"; duration: 0.8; loop: true }
        AnimatorState { name: "LevelUp"; trigger: "levelupNext"; duration: 1; next: "Active" }
        AnimatorTransition { to: "Active"; trigger: "activatelvl3" }
        AnimatorTransition { to: "Active"; trigger: "activatelvl4" }
        AnimatorTransition { to: "Active"; trigger: "activatelvl5" }
        AnimatorTransition { to: "Active"; trigger: "finishlevelup" }
        AnimatorTransition { to: "LevelUp"; trigger: "levelDown" }
    }
    Animator {
        id: rewardPanel
        // At rest until a first prize: nothing of a panel that was never shown fades out as the machine opens.
        AnimatorState { name: "off" }
        AnimatorState { name: "hide"; duration: 0.3 }
        AnimatorState { name: "show"; duration: 0.5 }
    }
    Animator {
        id: timerBoard
        AnimatorState { name: "off"; trigger: "hide"; duration: 0.4 }
        AnimatorState { name: "winnerBoard_idle"; trigger: "show"; duration: 0.5 }
    }
    Animator {
        id: buttonBar
        AnimatorState { name: "hidden"; trigger: "hide"; duration: 0.3 }
        AnimatorState { name: "shown"; trigger: "show"; duration: 0.4 }
    }
    Animator {
        id: backButtonMotion
        AnimatorState { name: "shown"; trigger: "show"; duration: 0.3 }
        AnimatorState { name: "hidden"; trigger: "hide"; duration: 0.3 }
    }

    Jukebox {
        JukeboxEffect { name: "sfx_click"; asset: "mm_click"; repeatCount: 3; volumeAdjust: -0.3 }
        JukeboxEffect { name: "sfx_wom_open"; asset: "mm_open" }
        JukeboxEffect { name: "sfx_wom_close"; asset: "mm_close" }
        JukeboxEffect { name: "sfx_wom_machineArm"; asset: "mm_arm" }
        JukeboxEffect { name: "sfx_unlockMM"; asset: "mm_unlock" }
        JukeboxEffect { name: "SFX_CS_ButtonDown"; asset: "mm_button" }
        JukeboxEffect { name: "sfx_mm_winJackPot"; asset: "mm_jackpot_slot" }
        JukeboxEffect { name: "sfx_mm_winJackpot"; asset: "mm_jackpot_prize" }
        JukeboxEffect { name: "sfx_mm_winNormal"; asset: "mm_win_normal"; repeatCount: 1 }
        JukeboxEffect { name: "sfx_mm_winBig"; asset: "mm_win_big"; repeatCount: 1 }
        JukeboxEffect { name: "sfx_applause"; asset: "mm_applause" }
        JukeboxEffect { name: "sfx_applause_norm"; asset: "mm_applause_norm" }
        JukeboxEffect { name: "sfx_applause_big"; asset: "mm_applause_big" }
        JukeboxEffect { name: "sfx_coinSplash"; asset: "mm_coins" }
        JukeboxEffect { name: "sfx_mm_levelUp"; asset: "mm_level_up" }
        music: [
            JukeboxMusic { name: "mus_wom_intro"; asset: "mm_music_intro"; noLoop: true },
            JukeboxMusic { name: "mus_wom_loop"; asset: "mm_music_loop" }
        ]
    }
    VavudezarPopups { id: panels }

    Backdrop {}
    Rays { anchors.centerIn: cabinet; size: 1100; opacity: game.active ? 0.22 : 0.08; rotation: 20 * game.blink }

    // The cabinet.
    Item {
        id: cabinet
        objectName: "MachineCabinet"
        width: 660
        height: 712
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        scale: {
            const fit = Math.min(1, (parent.height - 12) / height);
            switch (camera.state) {
            case "Zoomed": return fit
            case "Out": case "Leaving": return fit * 0.92
            default: return fit * 0.97
            }
        }
        Behavior on scale { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }

        Shadow { blur: 40; opacity: 0.8 }
        Rectangle {
            anchors.fill: parent
            radius: 34
            gradient: Gradient {
                GradientStop { position: 0; color: "#7b3fe0" }
                GradientStop { position: 0.5; color: "#4a1f9e" }
                GradientStop { position: 1; color: "#2a0f66" }
            }
            border.color: Theme.gold
            border.width: 4
        }
        // Marquee lights around the rim, chasing while the machine is on.
        Repeater {
            model: 44
            Rectangle {
                required property int index
                readonly property real along: index / 44
                readonly property bool on: game.active && (index + Math.floor(game.blink * 4)) % 4 === 0
                width: 12
                height: 12
                radius: 6
                x: along < 0.25 ? 20 + along * 4 * (cabinet.width - 52) : along < 0.5 ? cabinet.width - 22 : along < 0.75 ? cabinet.width - 32 - (along - 0.5) * 4 * (cabinet.width - 52) : 10
                y: along < 0.25 ? 10 : along < 0.5 ? 20 + (along - 0.25) * 4 * (cabinet.height - 52) : along < 0.75 ? cabinet.height - 22 : cabinet.height - 32 - (along - 0.75) * 4 * (cabinet.height - 52)
                color: on ? Theme.goldLight : game.active ? "#c98a1a" : "#5a4a7a"
                Glow { anchors.centerIn: parent; width: 34; height: 34; color: Theme.gold; visible: parent.on; opacity: 0.7 }
            }
        }

        // The face that the ball falls down.
        Item {
            id: face
            objectName: "MachineBoard"
            x: 30
            y: 44
            width: 600
            height: 640
            clip: false

            Rectangle {
                anchors.fill: parent
                radius: 18
                gradient: Gradient {
                    GradientStop { position: 0; color: "#0d1650" }
                    GradientStop { position: 1; color: "#060b2e" }
                }
                border.color: "#2c3a8f"
                border.width: 2
            }
            SuitPattern { anchors.fill: parent; anchors.margins: 8; tile: 70; opacity: 0.05 }

            Item {
                id: pegs
                objectName: "MachinePegs"
                width: parent.width
                height: parent.height
                y: -40 * game.pegsDepth
                opacity: 1 - game.pegsDepth
                Behavior on y { NumberAnimation { duration: 1000; easing.type: Easing.OutBack } }
                Behavior on opacity { NumberAnimation { duration: 600 } }
            }

            // The slots along the foot, each with its prize above its currency. The largest stands in the middle, in
            // green: gold is the bucket's alone.
            Repeater {
                model: 9
                Item {
                    required property int index
                    readonly property bool middle: index === 4
                    x: index * face.width / 9
                    y: 530
                    width: face.width / 9
                    height: 110

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: 8
                        color: parent.middle ? Theme.alpha(Theme.green, 0.3) : index % 2 === 0 ? Theme.alpha(Theme.purple, 0.35) : Theme.alpha(Theme.blue, 0.3)
                        border.color: parent.middle ? Theme.green : Theme.alpha(Theme.line, 0.9)
                    }
                    PlainLabel {
                        objectName: "MachineSlotPrize"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 40
                        width: parent.width - 10
                        height: 36
                        text: game.slotTexts[index] ?? ""
                        color: parent.middle ? "#c9ffd9" : Theme.text
                        shadow: Theme.alpha("#000000", 0.5)
                        font.family: Theme.displayFont
                        weight: Font.Black
                        size: 22
                        fit: true
                        align: Text.AlignHCenter
                    }
                    PlainLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 9
                        text: "CHIPS"
                        color: parent.middle ? Theme.green : Theme.textSoft
                        weight: Font.Bold
                        size: 9
                    }
                }
            }
            SlotFx { id: fx1; x: 37; y: 600 }
            SlotFx { id: fx2; x: 100; y: 600 }
            SlotFx { id: fx3; x: 167; y: 600 }
            SlotFx { id: fx4; x: 233; y: 600 }
            SlotFx { id: fx5; x: 300; y: 600 }
            SlotFx { id: fx6; x: 367; y: 600 }
            SlotFx { id: fx7; x: 433; y: 600 }
            SlotFx { id: fx8; x: 500; y: 600 }
            SlotFx { id: fx9; x: 567; y: 600 }

            // Where each slot sees the ball: set out from the recording.
            Item {
                id: slots
                anchors.fill: parent
                VavudezarDetectBall { slotNumber: 1; ballItem: ball }
                VavudezarDetectBall { slotNumber: 2; ballItem: ball }
                VavudezarDetectBall { slotNumber: 3; ballItem: ball }
                VavudezarDetectBall { slotNumber: 4; ballItem: ball }
                VavudezarDetectBall { slotNumber: 5; ballItem: ball }
                VavudezarDetectBall { slotNumber: 6; ballItem: ball }
                VavudezarDetectBall { slotNumber: 7; ballItem: ball }
                VavudezarDetectBall { slotNumber: 8; ballItem: ball }
                VavudezarDetectBall { slotNumber: 9; ballItem: ball }
                VavudezarDetectBall { id: bucketTrigger; slotNumber: 10; ballItem: ball }
            }

            // The jackpot bucket among the pegs, with what it pays.
            Item {
                objectName: "MachineBucket"
                x: bucketTrigger.x + bucketTrigger.width / 2 - width / 2
                y: bucketTrigger.y - 8
                width: 84
                height: bucketTrigger.height + 16
                visible: game.jackpotBucketShown
                scale: game.jackpotBucketScale

                Glow { anchors.centerIn: parent; width: 160; height: 120; color: Theme.gold; opacity: 0.45 + 0.3 * Math.sin(game.blink * Math.PI) }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.tones.gold.top }
                        GradientStop { position: 1; color: Theme.goldDark }
                    }
                    border.color: Theme.goldLight
                    border.width: 2
                }
                // Under the crown and the prize, which stay readable through the burst.
                Spawner { id: bucketSparkle; objectName: "MachineBucketSparkle"; anchors.centerIn: parent; effect: "MachineSparkle" }
                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 3; name: "crown"; size: 20; color: Theme.tones.gold.ink }
                PlainLabel {
                    objectName: "MachineBucketPrize"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 2
                    width: parent.width - 8
                    height: 24
                    text: game.bucketText
                    color: Theme.tones.gold.ink
                    font.family: Theme.displayFont
                    weight: Font.Black
                    size: 20
                    fit: true
                    align: Text.AlignHCenter
                }
            }

            // The dropper, which swings across the top with the machine's clock and holds the ball.
            SynchronizedMover {
                id: swing
                objectName: "Dropper"
                width: 0
                height: 0

                Rectangle { x: -3; y: -60; width: 6; height: 42; color: "#9aa6d6" }
                Rectangle {
                    x: -26; y: -26; width: 52; height: 16; radius: 8
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#e6ecff" }
                        GradientStop { position: 1; color: "#6d7bb0" }
                    }
                }
                Rectangle { x: -24; y: -14; width: 8; height: 20; radius: 4; color: "#9aa6d6"; rotation: 20 }
                Rectangle { x: 16; y: -14; width: 8; height: 20; radius: 4; color: "#9aa6d6"; rotation: -20 }
            }
        }

        // The price board over the cabinet: the jackpot and the level.
        Item {
            id: priceBoard
            anchors.horizontalCenter: parent.horizontalCenter
            y: -4
            width: 360
            height: 64
            visible: game.priceBoardShown
            transform: Scale { origin.y: 32; yScale: game.priceBoardScale }

            Panel { anchors.fill: parent; radius: 20; topColor: Theme.tones.gold.top; bottomColor: Theme.tones.gold.bottom; edge: Theme.goldLight }
            TitleLabel {
                objectName: "MachineBanner"
                anchors.centerIn: parent
                width: parent.width - 24
                size: 30
                color: Theme.tones.gold.ink
                shadow: Theme.tones.gold.inkShadow
                text: game.levelLabel === "JACKPOT" ? "JACKPOT " + game.jackpotText : game.levelLabel
                transform: Scale { origin.y: 16; yScale: game.levelLabelScale }
            }
        }

        // The cover that hides the machine while it is off.
        Rectangle {
            objectName: "MachineCover"
            anchors.fill: face
            anchors.margins: -6
            radius: 22
            visible: opacity > 0
            opacity: game.standShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 500 } }
            gradient: Gradient {
                GradientStop { position: 0; color: "#3d1b86" }
                GradientStop { position: 1; color: "#1a0a47" }
            }
            SuitPattern { anchors.fill: parent; tile: 90; opacity: 0.08 }
            Column {
                anchors.centerIn: parent
                spacing: 10
                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "arcade"; size: 120; color: Theme.gold }
                TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; width: 420; size: Theme.heroSize; text: "BALL DROP" }
            }
        }
    }

    // The ball waits here, out of sight, between visits.
    Item {
        id: ballPocket
        x: cabinet.x + cabinet.width / 2
        y: parent.height + 40
        PhysicsPlayback {
            id: ball
            objectName: "MachineBall"
            width: 22
            height: 22
            visible: false
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: "#fffbe6" }
                    GradientStop { position: 0.45; color: Theme.gold }
                    GradientStop { position: 1; color: Theme.goldDark }
                }
                border.color: "#7a4a00"
            }
            Rectangle { x: 5; y: 4; width: 7; height: 5; radius: 3; color: "white"; opacity: 0.8 }
        }
    }
    VavudezarPlayback { id: outcome; ball: ball }

    // Left: the way back, the countdown and the level.
    Column {
        x: Theme.margin
        y: Theme.margin
        width: Math.max(220, cabinet.x - 2 * Theme.margin)
        spacing: Theme.gap

        IconButton {
            id: back
            objectName: "MachineBackButton"
            icon: "back"
            opacity: backButtonMotion.state === "hidden" ? 0 : 1
            interactable: backButtonMotion.state !== "hidden"
            Behavior on opacity { NumberAnimation { duration: 250 } }
        }
        Panel {
            width: parent.width
            height: 120
            // A free drop that is ready has nothing to count down to.
            opacity: timerBoard.state === "winnerBoard_idle" && game.dropInfo !== "freeDrop" ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 400 } }

            PlainLabel { x: 16; y: 14; size: Theme.smallSize; color: Theme.textSoft; text: "Free drop in" }
            TitleLabel { objectName: "MachineCountdown"; x: 16; y: 40; width: parent.width - 32; align: Text.AlignLeft; size: 40; text: game.countdownText }
        }
        Panel {
            width: parent.width
            height: 92
            opacity: buttonBar.state === "shown" ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 300 } }
            TitleLabel { objectName: "MachineTierCounter"; anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: parent.width - 24; size: 30; text: game.tierCounter }

            // The level's bar: it fills a step with every level, and a glint runs along it as the machine levels up.
            Rectangle {
                id: levelBar
                objectName: "MachineXpBar"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 62
                width: parent.width - 40
                height: 14
                radius: 7
                color: "#1a0a47"
                border.color: Theme.alpha(Theme.gold, 0.6)
                clip: true

                readonly property bool levellingUp: station.state === "LevelUp"
                onLevellingUpChanged: if (levellingUp) levelUpSweep.restart()

                Rectangle {
                    objectName: "MachineXpFill"
                    x: 2; y: 2
                    height: parent.height - 4
                    width: (parent.width - 4) * game.xpFill
                    radius: height / 2
                    Behavior on width { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#c98a1a" }
                        GradientStop { position: 1; color: Theme.goldLight }
                    }
                }
                Item {
                    id: levelGlint
                    objectName: "MachineXpGlint"
                    width: 28
                    height: parent.height
                    visible: false
                    Glow { anchors.centerIn: parent; width: 34; height: 34; color: Theme.goldLight; opacity: 0.9 }
                }
                SequentialAnimation {
                    id: levelUpSweep
                    ScriptAction { script: { levelGlint.x = -levelGlint.width; levelGlint.visible = true } }
                    ParallelAnimation {
                        NumberAnimation { target: levelGlint; property: "x"; to: levelBar.width; duration: 900; easing.type: Easing.InOutQuad }
                        SequentialAnimation {
                            NumberAnimation { target: levelBar; property: "scale"; to: 1.08; duration: 300; easing.type: Easing.OutQuad }
                            NumberAnimation { target: levelBar; property: "scale"; to: 1; duration: 600; easing.type: Easing.InOutQuad }
                        }
                    }
                    ScriptAction { script: levelGlint.visible = false }
                }
            }
        }
    }

    // Right: the balances, the drop button and help.
    Column {
        id: controls
        x: parent.width - width - Theme.margin
        y: Theme.margin
        width: Math.max(240, cabinet.x - 2 * Theme.margin)
        spacing: Theme.gap

        Item {
            width: parent.width
            height: 104
            VizizarododEzoveveTopBarView { animator: topBar }
            Animator {
                id: topBar
                AnimatorState { name: "shown"; trigger: "show"; duration: 0.3 }
                AnimatorState { name: "hidden"; trigger: "hide"; duration: 0.3 }
            }
            Column {
                width: parent.width
                spacing: 10
                opacity: topBar.state === "hidden" ? 0.25 : 1
                Behavior on opacity { NumberAnimation { duration: 300 } }
                // They show what the player has as the machine opens; only a prize counts up.
                BalanceCounter { objectName: "chipCounter"; width: parent.width; balanceId: "chip"; countsUpWhenShown: false }
                BalanceCounter { objectName: "goldCounter"; width: parent.width; balanceId: "gold"; countsUpWhenShown: false }
            }
        }

        Item {
            width: parent.width
            height: 330
            opacity: buttonBar.state === "shown" ? 1 : 0.35
            Behavior on opacity { NumberAnimation { duration: 300 } }

            PlainLabel {
                objectName: "MachineDropInfo"
                width: parent.width
                align: Text.AlignHCenter
                wrap: true
                color: game.dropInfo === "freeDrop" ? Theme.goldLight : Theme.textSoft
                text: game.dropInfo === "freeDrop" ? "Your free drop is ready!" : game.dropInfo === "spendGold" ? "Drop for 1 gold" : "Get gold to keep dropping"
            }
            DropButton {
                id: drop
                objectName: "DropButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 50
                width: 220
                height: 220
                text: "DROP"
                readonly property var look: !interactable ? Theme.tones.disabled : buttonState === 2 ? Theme.tones.blue : buttonState === 0 ? Theme.tones.green : Theme.tones.gold

                Glow { anchors.centerIn: parent; width: 320; height: 320; color: drop.freeDropEffect ? Theme.green : Theme.gold; visible: drop.interactable; opacity: 0.35 + 0.25 * Math.sin(game.blink * 2 * Math.PI) }
                Rectangle { anchors.fill: parent; anchors.topMargin: 10; radius: width / 2; color: drop.look.lip }
                Rectangle {
                    width: parent.width
                    height: parent.height - 10
                    y: drop.pressed ? 8 : 0
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: drop.look.top }
                        GradientStop { position: 1; color: drop.look.bottom }
                    }
                    border.color: Theme.alpha("white", 0.5)
                    border.width: 3
                    TitleLabel { anchors.centerIn: parent; anchors.verticalCenterOffset: drop.priceText !== "" ? -16 : 0; width: parent.width - 40; size: 52; color: drop.look.ink; shadow: drop.look.inkShadow; text: drop.text }
                    Row {
                        objectName: "DropPrice"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: 34
                        visible: drop.priceText !== ""
                        spacing: 6
                        CurrencyMark { anchors.verticalCenter: parent.verticalCenter; currency: "gold"; size: 28 }
                        PlainLabel { anchors.verticalCenter: parent.verticalCenter; size: Theme.bodySize; weight: Font.Bold; color: drop.look.ink; text: drop.priceText }
                    }
                }
                Badge { anchors.horizontalCenter: parent.horizontalCenter; y: -8; visible: drop.freeDropEffect; tone: "green"; text: "FREE" }
            }
            IconButton { objectName: "MachineHelpButton"; anchors.bottom: parent.bottom; anchors.right: parent.right; icon: "help"; onClicked: game.ShowHelp() }
        }
    }

    VavudezarCoins {
        id: burst
        x: cabinet.x + cabinet.width / 2
        y: cabinet.y + cabinet.height - 90
        Repeater { model: 16; CurrencyMark { currency: "chip"; size: 44; visible: false } }
    }

    // The prize of a drop, over the machine.
    Item {
        anchors.centerIn: cabinet
        width: 520
        height: 220
        visible: rewardPanel.state === "show" || (rewardPanel.state === "hide" && rewardPanel.progress < 1)
        opacity: rewardPanel.state === "show" ? 1 : 1 - rewardPanel.progress
        scale: rewardPanel.state === "show" ? Theme.spring(rewardPanel.progress) : 1

        Rays { anchors.centerIn: parent; size: 520; opacity: 0.6 }
        Panel { anchors.fill: parent; radius: 30; topColor: Theme.tones.gold.top; bottomColor: Theme.tones.gold.bottom; edge: Theme.goldLight; edgeWidth: 3 }
        TitleLabel { y: 26; width: parent.width; size: 34; color: Theme.tones.gold.ink; shadow: Theme.tones.gold.inkShadow; text: "YOU WON" }
        CurrencyAmount { objectName: "MachineReward"; anchors.horizontalCenter: parent.horizontalCenter; y: 90; currency: "chip"; size: 64; color: Theme.tones.gold.ink; text: game.rewardText }
    }
    Spawner { id: valueFx; anchors.centerIn: cabinet; effect: "MachineSparkle" }

    // How to play.
    Rectangle {
        anchors.fill: parent
        color: Theme.alpha("black", 0.63)
        visible: panels.current !== ""
        MouseArea { anchors.fill: parent; onClicked: panels.Hide() }
        Panel {
            anchors.centerIn: parent
            width: 640
            height: 420
            radius: 28
            PlainLabel { y: 24; width: parent.width; align: Text.AlignHCenter; size: Theme.titleSize; text: panels.current === "help" ? "How to play" : panels.current === "freeDrop" ? "A free drop!" : "Welcome!" }
            PlainLabel {
                objectName: "MachineHelpText"
                x: 40; y: 86; width: parent.width - 80
                wrap: true
                color: Theme.textSoft
                text: panels.current === "freeDrop" ? "Your free drop of the day is waiting. Press DROP and see where the ball lands!"
                    : panels.current === "welcome" ? panels.welcomeText
                    : "Press DROP and the ball bounces down through the pegs into a prize slot. Land it in the golden bucket among the pegs for the jackpot: " + game.jackpotText + " chips at this level!\n\nYour first drop every day is free; after that, each drop costs 1 gold. Every drop raises the machine's level and its prizes, until midnight starts it over."
            }
            GlossButton { objectName: "MachineHelpClose"; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 24; width: 220; height: 64; text: "GOT IT"; onClicked: panels.Hide() }
        }
    }
}
