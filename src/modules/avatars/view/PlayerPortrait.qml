// The player's own round portrait, which follows the profile.
import QtQuick
import Vorlix

PlayerAvatarView {
    id: view
    implicitWidth: 96
    implicitHeight: width

    AvatarFrame { portrait: view; ring: Theme.gold }
}
