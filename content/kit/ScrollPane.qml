// Scrolls its children, and the rows that a view adds: in one column, in several, or `horizontal` in one row.
import QtQuick
import Vorlix

ScrollList {
    id: pane

    property bool horizontal: false
    property int columns: 1
    property alias spacing: grid.spacing
    readonly property alias flickable: flick
    readonly property bool overflows: horizontal ? grid.width > width : grid.height > height
    default property alias rows: grid.data

    content: grid
    onOffsetChanged: flick[horizontal ? "contentX" : "contentY"] = offset

    Flickable {
        id: flick

        anchors.fill: parent
        clip: true
        interactive: pane.overflows
        contentWidth: grid.width
        contentHeight: grid.height
        flickableDirection: pane.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        onContentXChanged: if (pane.horizontal) pane.offset = contentX
        onContentYChanged: if (!pane.horizontal) pane.offset = contentY

        Grid {
            id: grid

            width: pane.horizontal ? implicitWidth : pane.width
            height: pane.horizontal ? pane.height : implicitHeight
            columns: pane.horizontal ? Math.max(1, children.length) : pane.columns
            spacing: 10
        }
    }
    // The thumb lies just outside, so that rows may have the whole width.
    Rectangle {
        visible: pane.overflows
        x: pane.horizontal ? pane.width * Math.max(0, flick.visibleArea.xPosition) : pane.width + 6
        y: pane.horizontal ? pane.height + 6 : pane.height * Math.max(0, flick.visibleArea.yPosition)
        width: pane.horizontal ? Math.min(pane.width - x, pane.width * flick.visibleArea.widthRatio) : 6
        height: pane.horizontal ? 6 : Math.min(pane.height - y, pane.height * flick.visibleArea.heightRatio)
        radius: 3
        color: flick.moving ? Theme.gold : Theme.alpha(Theme.textFaint, 0.6)
    }
}
