// Text that is drawn as it stands. Given a width, it wraps if `wrap`, shrinks if `fit`, and else ends in dots.
import QtQuick
import Vorlix

Label {
    id: label

    property int size: Theme.bodySize
    property int weight: Font.Medium
    property int align: Text.AlignLeft
    property bool wrap: false
    property bool fit: false
    property color shadow: "transparent"
    property alias font: drawn.font
    property alias maximumLineCount: drawn.maximumLineCount
    property alias lineHeight: drawn.lineHeight
    readonly property alias contentWidth: drawn.contentWidth
    readonly property alias hoveredLink: drawn.hoveredLink

    implicitWidth: drawn.implicitWidth
    implicitHeight: drawn.implicitHeight
    baselineOffset: drawn.y + drawn.baselineOffset

    Text {
        id: drawn

        y: (label.height - contentHeight) / 2
        width: label.width
        text: label.text
        textFormat: label.rich ? Text.StyledText : Text.PlainText
        color: label.color
        linkColor: Theme.gold
        font.family: Theme.font
        font.pixelSize: label.size
        font.weight: label.weight
        fontSizeMode: label.fit ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Math.ceil(label.size / 2)
        horizontalAlignment: label.align
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        style: label.shadow.a > 0 ? Text.Raised : Text.Normal
        styleColor: label.shadow
        onLinkActivated: link => label.ClickLink(link)
    }
}
