// Buttons that fire a guarded trigger and a free one.
import QtQuick
import Vorlix

Row {
    TriggerTransitionProxy {
        id: proxy

        location: "lobby"

        TriggerTransitionFeatured { trigger: "LOAD_ROOM"; featureName: "Poker"; isActiveKey: "poker.on" }
    }
    GlossButton { text: "Play"; onClicked: proxy.TriggerTransition("LOAD_ROOM") }
    GlossButton { text: "Leave"; onClicked: proxy.TriggerTransition("LOGOUT") }
}
