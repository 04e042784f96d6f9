// A paragraph of the game's own that obeys <b>, <font color>, <br> and <a href>. Never for text from outside.
import QtQuick
import Vorlix

PlainLabel {
    rich: true
    wrap: true
    color: Theme.textSoft
    lineHeight: 1.12
}
