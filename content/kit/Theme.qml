// The game's one look: colours, type, measures and timings.
pragma Singleton
import QtQuick

QtObject {
    // Grounds, from the deepest up.
    readonly property color night: "#050a1f"
    readonly property color navy: "#0b1640"
    readonly property color surface: "#152662"
    readonly property color raised: "#213a8a"
    readonly property color line: "#3f5cb8"
    readonly property color felt: "#12805a"
    readonly property color feltDark: "#094a38"

    readonly property color text: "#ffffff"
    readonly property color textSoft: "#c5d2f7"
    readonly property color textFaint: "#8498d1"

    readonly property color gold: "#ffd04a"
    readonly property color goldLight: "#fff1b0"
    readonly property color goldDark: "#b9770e"
    readonly property color green: "#4fdc7b"
    readonly property color blue: "#55b4ff"
    readonly property color red: "#ff5d6c"
    readonly property color purple: "#b47cff"

    // What a glossy thing is made of. Gold is for the one main action of a screen.
    readonly property var tones: ({
        gold: { top: "#ffe680", bottom: "#f5a316", lip: "#a35f05", ink: "#4d2800", inkShadow: "#80fff3c4" },
        green: { top: "#63e070", bottom: "#169a3f", lip: "#0b5f27", ink: "#ffffff", inkShadow: "#b00a5222" },
        blue: { top: "#55b4ff", bottom: "#1c62dc", lip: "#103a8f", ink: "#ffffff", inkShadow: "#b00d3280" },
        red: { top: "#ff7676", bottom: "#d41f3c", lip: "#820f26", ink: "#ffffff", inkShadow: "#b0720b20" },
        purple: { top: "#c08bff", bottom: "#7733dd", lip: "#461a8f", ink: "#ffffff", inkShadow: "#b03c1480" },
        quiet: { top: "#3b56ad", bottom: "#223879", lip: "#101d4d", ink: "#eaf0ff", inkShadow: "#b00a1338" },
        disabled: { top: "#505b80", bottom: "#3b4567", lip: "#232a45", ink: "#99a3c4", inkShadow: "#00000000" }
    })

    readonly property string font: "Inter"
    readonly property string displayFont: "Inter Display"
    readonly property int tinySize: 14
    readonly property int smallSize: 17
    readonly property int bodySize: 21
    readonly property int largeSize: 26
    readonly property int titleSize: 32
    readonly property int heroSize: 52

    readonly property int gap: 16
    readonly property int margin: 28
    readonly property int radius: 16

    // In milliseconds.
    readonly property int quick: 90
    readonly property int smooth: 220
    readonly property int slow: 700

    function alpha(color, opacity) {
        return Qt.rgba(color.r, color.g, color.b, opacity);
    }

    // For what follows an Animator's progress: from 0 to 1, slowing down; and the same with an overshoot.
    function easeOut(t) {
        return 1 - Math.pow(1 - t, 3);
    }

    function spring(t) {
        return 1 + 2.9 * Math.pow(t - 1, 3) + 1.9 * Math.pow(t - 1, 2);
    }
}
