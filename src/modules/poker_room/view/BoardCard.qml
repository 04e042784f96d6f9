// A community card: it turns face up when it comes onto the board, card by card on the flop.
import QtQuick
import Vorlix

CardView {
    id: card

    property int index
    property var street

    width: 80
    height: 112

    CardFace {
        id: face
        turned: card.playing ? 1 : 0
        visible: card.playing || turned > 0.01
        dimmed: card.highlight === CardView.Obscured
        highlighted: card.highlight === CardView.Highlighted
        y: card.highlight === CardView.Highlighted ? -8 : 0

        Behavior on turned { SequentialAnimation {
            PauseAnimation { duration: card.index < 3 ? card.index * 110 : 0 }
            NumberAnimation { duration: 260; easing.type: Easing.OutQuad }
        } }
        Behavior on y { NumberAnimation { duration: Theme.smooth } }
    }
}
