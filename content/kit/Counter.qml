// An amount that counts its way to each new `value`.
import QtQuick
import Vorlix

TitleLabel {
    id: counter

    property real value: 0
    property bool abbreviated: false
    property string prefix: ""
    property int duration: Theme.slow
    property real counted: value

    size: Theme.largeSize
    text: prefix + formatter.format(counted, abbreviated)

    Behavior on counted {
        enabled: counter.duration > 0
        NumberAnimation { duration: counter.duration; easing.type: Easing.OutCubic }
    }

    CoinFormatter { id: formatter }
}
