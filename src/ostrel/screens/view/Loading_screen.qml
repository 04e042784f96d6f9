// The default loading screen.
import QtQuick
import Vorlix

LoadingScreenCanvas {
    LoadingLook {}
}
