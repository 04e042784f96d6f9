// Draws the card that its parent, one of the card views, holds.
import QtQuick
import Vorlix

PlayingCard {
    readonly property CardFaceView view: parent as CardFaceView

    width: view.width
    suit: view.suitPicture
    rank: view.rankLabel
    picture: view.rankPicture
    ink: view.rankColor
}
