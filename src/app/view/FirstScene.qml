import QtQuick
import Vorlix

LoadMainScene {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.navy }
}
