import QtQuick
import Vorlix

Item {
    FeatureConfigControlled { objectName: "noKeys" }
    FeatureConfigControlled { objectName: "anyOn"; featureConfigs: ["off", "on"] }
    FeatureConfigControlled { objectName: "allWithMissing"; logic: FeatureConfigControlled.All; featureConfigs: ["on", "missing"] }

    Label { id: woken; objectName: "woken"; componentEnabled: false }
    Label { id: spared; objectName: "spared" }
    FeatureConfigReactProxy {
        objectName: "doomed"
        isActiveKey: "on"
        checks: [
            FeatureCheck { ifActive: true; effect: FeatureCheck.Enable; target: woken },
            FeatureCheck { ifActive: false; effect: FeatureCheck.Disable; target: spared },
            FeatureCheck { ifActive: true; effect: FeatureCheck.DestroySelf }
        ]
    }
}
