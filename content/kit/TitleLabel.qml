// A heading, or a number that matters.
import QtQuick
import Vorlix

PlainLabel {
    size: Theme.titleSize
    weight: Font.ExtraBold
    font.family: Theme.displayFont
    font.letterSpacing: 0.5
    align: Text.AlignHCenter
    fit: true
    shadow: Theme.alpha(Theme.night, 0.8)
}
