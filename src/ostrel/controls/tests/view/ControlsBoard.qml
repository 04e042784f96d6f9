import QtQuick
import Vorlix

Item {
    TimerView { id: countdown }
    Text { objectName: "Clock"; text: countdown.text }
    Label { objectName: "Terms"; RichTextLink {} }
    SetTargetFPS { targetFps: 30 }
}
