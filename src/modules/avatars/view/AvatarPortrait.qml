// The round portrait of the avatar `avatarId`, of any `width`, within a `ring`.
import QtQuick
import Vorlix

AvatarPortraitView {
    id: view
    property color ring: Theme.line

    implicitWidth: 96
    implicitHeight: width

    AvatarFrame { portrait: view; ring: view.ring }
}
