// The figure of an avatar at the table, whose arms rest on the rail while it is in the hand.
import QtQuick
import Vorlix

AvatarBust {
    id: figure
    arms: armsPicture

    Picture {
        id: armsPicture
        anchors.fill: parent
        asset: figure.look ? figure.look + "_arms" : ""
        opacity: figure.armsVisible ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.smooth } }
    }
}
