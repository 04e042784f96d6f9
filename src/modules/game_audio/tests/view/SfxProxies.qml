// The two effect components, as a screen would carry them.
import QtQuick
import Vorlix

Item {
    TriggerSfxByClipProxy { objectName: "Proxy" }
    AddSFXMixerToAudioSource { objectName: "OwnSource"; clip: "ui_click"; loop: true }
}
