import Vorlix

VizizarododEzoveveView {
    featureConfig: machineSwitch

    FeatureConfigProxy { id: machineSwitch; isActiveKey: "ballDrop.isEnabled"; featureName: "Ball Drop" }
}
