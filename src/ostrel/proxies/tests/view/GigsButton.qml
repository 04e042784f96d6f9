import Vorlix

OpenPopupProxy { featureName: "Gigs"; popupName: "GigsPopup" }
