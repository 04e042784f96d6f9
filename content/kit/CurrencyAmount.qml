// A currency's mark and an amount beside it: a ready `text`, or a `value` that counts.
import QtQuick
import Vorlix

Row {
    id: amount

    property alias currency: mark.currency
    property alias value: counter.value
    property alias text: counter.text
    property alias abbreviated: counter.abbreviated
    property alias duration: counter.duration
    property alias color: counter.color
    property int size: Theme.largeSize
    readonly property alias label: counter

    spacing: size * 0.3

    CurrencyMark { id: mark; anchors.verticalCenter: parent.verticalCenter; size: Math.round(amount.size * 1.25) }
    Counter { id: counter; anchors.verticalCenter: parent.verticalCenter; size: amount.size; fit: false }
}
