// A playing card: a `rank` ("2" to "10", "J", "Q", "K", "A") and a `suit` ("spade", "heart", "club", "diamond").
// Its height follows its width.
import QtQuick
import Vorlix

Item {
    id: card

    property string rank
    property string suit
    // The rank whose pips or court figure it bears. Without one, and on a small card, one large pip takes their place.
    property string picture: rank
    property color ink: suit === "heart" || suit === "diamond" ? "#d61f38" : "#171c30"
    // From 0 (face down) to 1 (face up).
    property real turned: 1
    property bool highlighted: false
    property bool dimmed: false

    readonly property real unit: width / 100
    readonly property string court: ({ J: "jack", Q: "queen", K: "king" })[picture] ?? ""
    // Each pip as its column (0 to 2) and its place from the top (0 to 1).
    readonly property var pips: {
        const sides = rows => rows.reduce((all, row) => all.concat([[0, row], [2, row]]), []);
        const middle = rows => rows.map(row => [1, row]);
        return ({
            2: middle([0.1, 0.9]),
            3: middle([0, 0.5, 1]),
            4: sides([0.1, 0.9]),
            5: sides([0, 1]).concat(middle([0.5])),
            6: sides([0, 0.5, 1]),
            7: sides([0, 0.5, 1]).concat(middle([0.25])),
            8: sides([0, 0.5, 1]).concat(middle([0.25, 0.75])),
            9: sides([0, 1 / 3, 2 / 3, 1]).concat(middle([0.5])),
            10: sides([0, 1 / 3, 2 / 3, 1]).concat(middle([1 / 6, 5 / 6]))
        })[width < 64 ? "" : picture] ?? [];
    }

    implicitWidth: 80
    implicitHeight: width * 1.4
    transform: Scale {
        origin.x: card.width / 2
        origin.y: card.height / 2
        xScale: Math.max(0.02, Math.abs(Math.cos(Math.PI * card.turned)))
        yScale: 1 + 0.08 * Math.sin(Math.PI * card.turned)
    }

    Shadow { blur: 7 * card.unit; drop: 4 * card.unit; opacity: 0.55 }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4.5 * card.unit
        radius: 13 * card.unit
        color: Theme.gold
        opacity: card.highlighted ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.smooth } }

        Glow { z: -1; anchors.fill: parent; anchors.margins: -42 * card.unit }
    }
    SharpImage { anchors.fill: parent; visible: card.turned < 0.5; source: Qt.resolvedUrl("art/card-back.svg"); detail: 1.5 }
    Rectangle {
        anchors.fill: parent
        visible: card.turned >= 0.5
        radius: 9 * card.unit
        border.width: 1
        border.color: "#b9bfd2"
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffffff" }
            GradientStop { position: 1; color: "#eceef5" }
        }

        PlainLabel {
            x: (card.rank.length > 1 ? 2 : 7) * card.unit
            y: 2 * card.unit
            height: 44 * card.unit
            text: card.rank
            size: Math.max(1, Math.round(45 * card.unit))
            weight: Font.ExtraBold
            font.family: Theme.displayFont
            font.letterSpacing: card.rank.length > 1 ? -2.5 * card.unit : 0
            color: card.ink
        }
        Icon { x: 4 * card.unit; y: 46 * card.unit; size: 29 * card.unit; name: card.suit; color: card.ink; detail: 1.5 }
        Rectangle {
            id: field

            x: 35 * card.unit
            y: 47 * card.unit
            width: 60 * card.unit
            height: 88 * card.unit
            radius: 6 * card.unit
            color: card.pips.length > 0 ? Theme.alpha(card.ink, 0.06) : "transparent"

            Repeater {
                model: card.pips

                Icon {
                    required property var modelData

                    size: (card.pips.length > 6 ? 19.5 : card.pips.length > 3 ? 24 : 27) * card.unit
                    x: 2 * card.unit + (field.width - size - 4 * card.unit) * modelData[0] / 2
                    y: 3 * card.unit + (field.height - size - 6 * card.unit) * modelData[1]
                    rotation: modelData[1] > 0.5 ? 180 : 0
                    name: card.suit
                    color: card.ink
                    detail: 1.5
                }
            }
            Icon {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 3 * card.unit
                visible: card.court === "" && card.pips.length === 0
                size: 66 * card.unit
                name: card.suit
                color: card.ink
                detail: 1.5
            }
        }
        TintedImage {
            x: 27 * card.unit
            y: 35 * card.unit
            width: 70 * card.unit
            height: 102 * card.unit
            file: card.court ? Qt.resolvedUrl("art/card-" + card.court + ".svg") : ""
            color: card.ink.hslSaturation > 0.5 ? card.ink : "#2b4aa8"
            detail: 1.5
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 9 * card.unit
        color: Theme.night
        opacity: card.dimmed ? 0.52 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.smooth } }
    }
}
