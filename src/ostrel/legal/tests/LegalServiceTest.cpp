/*
 * Runs the legal service against scripted backend replies and checks the requests it sends, the
 * answers it gives and the preferences it writes. The fixture itself serves as the device
 * information service, so a test sets the country by assigning a field. Replies are processed
 * while the test steps, so checks that depend on one come after Step. Retrieve supplies the two
 * documents that the tests on answers and on failure start from.
 */
#include <nlohmann/json.hpp>

#include "dorrix/core/tests/ScriptedBackend.h"
#include "ostrel/authentication/User.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/DorrixUtil.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/legal/LegalService.h"
#include "platform/plugin/CallJava.h"
#include "platform/plugin/DesktopPlugin.h"
#include "platform/storage/Preferences.h"

namespace vorlix {
namespace {

class LegalServiceTest : public PlatformTest, private IDeviceInfoService {
protected:
  const DeviceInfoModel& GetDeviceInfo() const override { return deviceInfo; }

  /// The documents "GDPR" (to answer) and "ToS" (answered).
  void Retrieve() {
    backend.Reply(200, R"({"data": [
        {"legalDocument": {"_id": "g", "type": "GDPR", "version": "2"}, "status": "required"},
        {"legalDocument": {"_id": "t", "type": "ToS", "version": "5"}, "status": "optin"}]})");
    legal.RetrieveTermsAcceptance({}, {});
    Step(3);
  }

  // Reads the latest request, so at least one must have been sent.
  Json Posted() const { return Json::parse(backend.requests.back().Body); }

  dorrix::ScriptedBackend backend{*this};
  DORRIXTools tools;
  DesktopPlugin plugin{device, settings, folders, keyring};
  CallJava java{plugin};
  DorrixUtil util{java};
  DeviceInfoModel deviceInfo;
  User user;
  UserModel userModel{user};
  // Comes last because it is built from the members above. The fixture can pass itself as the
  // device service here, since its private base is accessible inside the class.
  LegalService legal{backend.context, tools, util, *this, userModel, preferences};
};

TEST_F(LegalServiceTest, TheRegionComesFromTheDevicesCountryInAnyCase) {
  // The cases mix letter cases, try both codes of the United Kingdom, and include "BR", which
  // belongs to neither region.
  const struct {
    const char* country;
    bool eu;
    bool usa;
  } cases[] = {{"", true, false}, {"gb", true, false}, {"uk", true, false}, {"us", false, true}, {"BR", false, false}};
  for (const auto& [country, eu, usa] : cases) {
    SCOPED_TRACE(country);
    deviceInfo.Country = country;
    EXPECT_EQ(legal.IsEU(), eu);
    EXPECT_EQ(legal.IsUSA(), usa);
  }
}

TEST_F(LegalServiceTest, AnswersAreNotedForKnownDocumentsAndPostedUntilCleared) {
  EXPECT_FALSE(legal.DocumentExists("GDPR"));
  bool posted = false;
  // No Step follows: with no answers noted, the success callback has to run inside the call.
  legal.OptIn([&] { posted = true; }, {});
  EXPECT_TRUE(posted);
  EXPECT_TRUE(backend.requests.empty());

  Retrieve();
  EXPECT_TRUE(legal.IsNewDocument("GDPR"));
  EXPECT_TRUE(legal.IsDocumentAccepted("ToS"));
  // "Privacy" was not retrieved, so this answer is dropped; that is why just one answer is posted
  // below.
  legal.UpdateLegalDocumentStatus("Privacy", true);
  legal.UpdateLegalDocumentStatus("GDPR", true);
  EXPECT_TRUE(legal.IsDocumentLocallyAccepted("GDPR"));
  // "ToS" is accepted according to the backend, but nothing was answered here, so it does not
  // count as locally accepted.
  EXPECT_FALSE(legal.IsDocumentLocallyAccepted("ToS"));

  // Before any login, the answers are the device's.
  for (int post = 0; post < 2; ++post) {
    // The second round shows that a successful post keeps the answers: again exactly one goes out.
    legal.OptIn({}, {});
    Step(3);
    ASSERT_EQ(Posted().size(), 1);
    EXPECT_EQ(Posted()[0]["type"], "GDPR");
    EXPECT_EQ(Posted()[0]["status"], "optin");
    EXPECT_EQ(Posted()[0]["version"], "2");
    EXPECT_EQ(Posted()[0]["userId"], util.GetDeviceId());
  }
  // The user has no Facebook login, so the type is guest, stored as 0.
  EXPECT_EQ(Json::parse(preferences.GetString("LEGAL_INFO")),
            (Json{{"UserId", util.GetDeviceId()}, {"UserIdType", 0}}));

  legal.RemoveLocalOptInAndTerms();
  EXPECT_FALSE(legal.IsDocumentLocallyAccepted("GDPR"));
  EXPECT_FALSE(preferences.HasKey("LEGAL_INFO"));
}

TEST_F(LegalServiceTest, TheLastPostedPlayerStandsInForOneWhoIsNotLoggedIn) {
  legal.StoreOptInLocally("", "guest-7");
  // No document reply is needed, as the check concerns the user id in the request's address.
  legal.RetrieveTermsAcceptance({}, {});
  Step(3);
  EXPECT_TRUE(backend.requests.back().Url.ends_with("userId=guest-7"));

  // The lower-case member names check that a stored record is read in any letter case.
  preferences.SetString("LEGAL_INFO", R"({"userid": "fb-1", "useridtype": 1})");
  legal.RetrieveTermsAcceptance({}, {});
  Step(3);
  EXPECT_TRUE(backend.requests.back().Url.ends_with("userId=fb-1"));

  // A logged-in player's id wins over the stored "fb-1".
  user.SetId("me");
  legal.RetrieveTermsAcceptance({}, {});
  Step(3);
  EXPECT_TRUE(backend.requests.back().Url.ends_with("userId=me"));
}

TEST_F(LegalServiceTest, AFailedRetrievalKeepsTheDocumentsAndReportsTheResponse) {
  Retrieve();
  std::string response;
  backend.Reply(400, R"({"code": 7, "message": "nope"})");
  legal.RetrieveTermsAcceptance({}, [&](const std::string& text) { response = text; });
  Step(3);
  // The error callback receives the whole response as JSON text, not just its message, hence the
  // parsing.
  EXPECT_EQ(Json::parse(response)["message"], "nope");
  EXPECT_TRUE(TestLog::Contains("Dorrix Legal error: nope"));
  EXPECT_TRUE(legal.DocumentExists("GDPR"));
}

TEST_F(LegalServiceTest, TheCaliforniaMarkIsKeptAndAnUnreadableOneIsNone) {
  EXPECT_EQ(legal.GetLegalMarks(), std::nullopt);
  legal.StoreLegalMarks({.IsFromCalifornia = true});
  ASSERT_TRUE(legal.GetLegalMarks());
  EXPECT_TRUE(legal.GetLegalMarks()->IsFromCalifornia);
  // The broken text replaces a valid mark, so the result must be no value, not the earlier true.
  preferences.SetString("LEGAL_MARKS", "{broken");
  EXPECT_EQ(legal.GetLegalMarks(), std::nullopt);
}

}  // namespace
}  // namespace vorlix
