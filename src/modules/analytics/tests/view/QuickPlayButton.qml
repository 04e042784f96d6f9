// A quick-play button with its hook, as a lobby would carry it.
import QtQuick
import Vorlix

Item {
    PlayNowTrigger { objectName: "PlayNowHook" }
}
