// What a caller might put in the middle of a dialog.
import QtQuick
import Vorlix

Item {
    width: 320
    height: 190

    Rays { anchors.centerIn: parent; size: 330 }
    CurrencyMark { anchors.centerIn: parent; currency: "gold"; size: 140 }
}
