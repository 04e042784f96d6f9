// A screen of a child that is slow to be ready, and of another template.
import QtQuick
import Vorlix

PrefabComposerView {
    prefabsList: ["PrizeContent"]

    SlowPart { objectName: "Slow" }
}
