// The figure of an avatar: head and shoulders on a disc. Seen from the side, it leans towards the table's centre.
import QtQuick
import Vorlix

AvatarContentReference {
    id: figure
    anchors.fill: parent
    body: bodyPicture
    rotation: [7, 0, -7][tablePosition]

    Picture { id: bodyPicture; anchors.fill: parent; asset: figure.look ? figure.look + "_body" : ""; mirror: figure.rotation < 0 }
}
