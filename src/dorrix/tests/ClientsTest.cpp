#include "dorrix/ads/DorrixAdsClient.h"
#include "dorrix/analytics/DorrixAnalyticsClient.h"
#include "dorrix/balance/DorrixBalanceClient.h"
#include "dorrix/bonus/DorrixBonusClient.h"
#include "dorrix/challenge/DorrixChallengeClient.h"
#include "dorrix/core/SecurityUtil.h"
#include "dorrix/core/tests/ScriptedBackend.h"
#include "dorrix/devices/DorrixDevicesClient.h"
#include "dorrix/dialog/DorrixDialogClient.h"
#include "dorrix/featureconfig/DorrixFeatureconfigExtendedClient.h"
#include "dorrix/gdpr/DorrixGdprClient.h"
#include "dorrix/gift/DorrixGiftClient.h"
#include "dorrix/leaderboard/DorrixLeaderboardClient.h"
#include "dorrix/legal/DorrixLegalClient.h"
#include "dorrix/poker/DorrixPokerClient.h"
#include "dorrix/progression/DorrixProgressionClient.h"
#include "dorrix/promotions/DorrixPromotionsClient.h"
#include "dorrix/rewards/DorrixRewardsClient.h"
#include "dorrix/store/DorrixStoreClient.h"
#include "dorrix/users/DorrixUsersClient.h"

namespace vorlix::dorrix {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

const BalanceAddress Chips{
    .idProvider = "dorrix", .appId = "vlx", .entityType = "user", .entityId = "u1", .balanceType = "chip"};

class ClientsTest : public PlatformTest {
protected:
  template <class Api>
  Api& Client() {
    auto client = std::make_unique<ServiceClient<Api>>(backend.context, MasterSecret::Included);
    return static_cast<Api&>(*_clients.emplace_back(std::move(client)));
  }

  /// Calls an operation, has the backend answer so, and returns the result.
  template <class Op, class... Inputs>
  typename Op::Result Answered(int status, std::string body, const Op& operation, const Inputs&... inputs) {
    backend.Reply(status, std::move(body));
    std::optional<typename Op::Result> result;
    operation(inputs..., [&](const auto& answered) { result = answered; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    return result.value();
  }

  /// The one request made since the last look: who signed it, its method, address and body.
  std::string Wire() {
    Step(3);
    const auto requests = std::exchange(backend.requests, {});
    if (requests.size() != 1) return fmt::format("{} requests", requests.size());
    const HttpRequest& request = requests.front();
    return std::string(
        text::Trim(fmt::format("{} {} {} {}", Signer(request), request.Method, request.Url, request.Body)));
  }

  static std::string Signer(const HttpRequest& request) {
    const std::string_view header = FindHeader(request.Headers, "Authorization");
    const std::vector<std::string> pieces = text::Split(header, '|');
    const std::string date = text::Split(pieces.back(), ' ').front();
    const std::string_view path = UrlParts::Of(request.Url).Path.substr(std::size("/qa") - 1);
    for (const std::string mode : {"app", "user", "master"}) {
      if (!header.ends_with(
              SecurityUtil::Sign(mode + "-secret", {request.Method, path, date, request.Body, "application/json"})))
        continue;
      return pieces[1] == "session" ? fmt::format("{}({})", mode, pieces[2]) : mode;
    }
    return "nobody";
  }

  static std::vector<std::string> Log() {
    std::vector<std::string> lines;
    for (const TestLog::Line& line : TestLog::Lines()) lines.push_back(line.Text);
    return lines;
  }

  ScriptedBackend backend{*this};

private:
  std::vector<std::unique_ptr<ServiceApi>> _clients;
};

TEST_F(ClientsTest, EachKindOfRowReachesTheWire) {
  const std::pair<Action, std::string_view> cases[] = {
      {[&] {
         Client<DorrixUsers>().postUsersAuthenticate({.credentials = {{.type = "silent", .silentId = "d1"}}}, {});
       },
       R"(app POST /qa/users/authenticate {"credentials":[{"type":"silent","silentId":"d1"}]})"},
      {[&] {
         Client<DorrixUsers>().postUsersUpdate({.profile = JsonMap{{"z", 1}, {"a", ""}}}, {.uid = "u1"}, "t", {});
       },
       R"(user(t) POST /qa/users/update/u1 {"profile":{"z":1,"a":""}})"},
      {[&] { Client<DorrixUsers>().postUsersLogout("t", {}); }, "user(t) POST /qa/users/logout"},
      {[&] {
         Client<DorrixUsers>().postUsersDeleteUsers({"a", "b"}, {});
       },
       R"(master POST /qa/users/deleteByIds ["a","b"])"},
      {[&] {
         Client<DorrixUsers>().getUsersSearch("t", {{"sort", "{}"}, {"query", ""}, {"a b", "x&y"}}, {});
       },
       "user(t) GET /qa/users/search?sort=%7B%7D&query=&a%20b=x%26y"},
      {[&] { Client<DorrixDevices>().link({.deviceId = "ANDROID_ID:a+b/c?"}, "t", {}); },
       "user(t) GET /qa/devices/v1/link/ANDROID_ID:a+b%2Fc%3F"},
      {[&] { Client<DorrixGift>().claimGift({.key = "a:b +/{key}"}, "t", {}); },
       "user(t) GET /qa/gift/v1/claim/a%3Ab%20%2B%2F%7Bkey%7D"},
      {[&] { Client<DorrixGift>().claimGift({.key = ""}, "t", {}); }, "user(t) GET /qa/gift/v1/claim/"},
      {[&] { Client<DorrixDevices>().userDevices({.userIds = std::vector<std::string>()}, {}); },
       R"(app POST /qa/devices/v1/userDevices {"userIds":[],"limit":0})"},
      {[&] { Client<DorrixFeatureconfig>().delete_({.id = "7"}, {}); }, "master DELETE /qa/featureconfig/v2/delete/7"},
      {[&] { Client<DorrixGdpr>().optInHandler({}, {}); }, "app POST /qa/gdpr/v1/optin {}"},
      {[&] { Client<DorrixLegal>().postOpt({OptModel{.status = "optin"}}, {}); },
       R"(app POST /qa/legal/v1/opt [{"status":"optin","date":"0001-01-01T00:00:00.0000000Z"}])"},
      {[&] {
         Client<DorrixBalance>().postBalance({.value = 5000, .clientCreatedDate = FromUnixMilliseconds(1500)}, Chips,
                                             {});
       },
       R"(master POST /qa/balance/v1/balance/dorrix/vlx/user/u1/chip {"value":5000,"clientCreatedDate":"1970-01-01T00:00:01.5000000Z"})"},
      {[&] {
         Client<DorrixProgression>().overwriteProgression({.contributions = {{"xp", {.level = 2}}}}, "t", {});
       },
       R"(user(t) PUT /qa/progression/v1/user/overwrite {"contributions":{"xp":{"level":2}}})"},
      {[&] { Client<DorrixRewards>().claimRewards({}, "t", {}); }, "user(t) PUT /qa/rewards/v1/claim []"},
      {[&] { Client<DorrixRewards>().claimRewardsAsMaster({"r"}, {}); }, R"(master PUT /qa/rewards/v1/claim ["r"])"},
      {[&] {
         Client<DorrixPromotions>().applyPromotion({JsonMap{{"a", 1.5}}}, {.id = "p"}, "t", {});
       },
       R"(user(t) POST /qa/promotions/v1/promotions/p/apply [{"a":1.5}])"},
      {[&] { Client<DorrixAnalytics>().debugPostRawTestEvent({}); },
       "app POST /qa/analytics/v1/debug/postRawTestEvent"},
      {[&] {
         Client<DorrixPoker>().computeStats({.users = {{.userId = "u", .highestChipBalance = 1L << 40}}}, "t", {});
       },
       R"(user(t) POST /qa/poker/v1/statistics/update {"users":[{"userId":"u","handsPlayedTotal":0,"highestChipBalance":1099511627776}]})"},
      {[&] { Client<DorrixStore>().deleteInventoryItem({.productId = "p", .userId = "u"}, {}); },
       "master DELETE /qa/store/v1/inventory/item/p/u"},
      {[&] {
         Client<DorrixBonus>().createBonusConfig({.enabled = false}, {{"a", "b"}}, {});
       },
       R"(master POST /qa/bonus/v1/config/?a=b {"enabled":false})"},
      {[&] {
         Client<DorrixChallenge>().contributeEventV2({{"win", "False"}, {"chipsWon", 0}}, "t", {});
       },
       R"(user(t) POST /qa/challenge/v2/contribute {"win":"False","chipsWon":0})"},
      {[&] { Client<DorrixDialog>().putDialogUpdate({.lines = {{.text = "Hi", .skipBtn = false}}}, {}); },
       R"(master PUT /qa/dialog/v1 {"lines":[{"text":"Hi","skipBtn":false}]})"},
      {[&] {
         Client<DorrixAds>().claimReward({.id = "abc"}, "t", {{"source", "ads"}}, {});
       },
       "user(t) GET /qa/ads/v1/claimReward/abc?source=ads"},
  };
  for (const auto& [call, wire] : cases) {
    call();
    EXPECT_EQ(Wire(), wire);
  }
}

TEST_F(ClientsTest, TheFirstMissingInputIsLoggedAndNothingIsSent) {
  const auto& getRanks = Client<DorrixLeaderboard>().getRanks;
  const auto never = [](const auto&) { ADD_FAILURE() << "called back"; };
  const RanksPath whole{.path = "global", .scope = "all", .item = "hands", .when = "now"};

  getRanks({.path = "global", .item = "hands"}, "t", never);
  getRanks(whole, "t", {{"Projection", ""}}, never);
  getRanks(whole, "t", {{"limit", ""}, {"projection", ""}}, never);

  EXPECT_EQ(Wire(), "0 requests");
  EXPECT_THAT(Log(), ElementsAre("getRanks response failed: scope request path param is required",
                                 "getRanks response failed: projection request querystring param is required",
                                 "getRanks response failed: skip request querystring param is required"));
}

TEST_F(ClientsTest, OnlyARowsOwnSuccessCodesBringItsModel) {
  auto& users = Client<DorrixUsers>();
  auto& store = Client<DorrixStore>();
  for (const int status : {0, 200, 201, 204, 207, 404}) {
    SCOPED_TRACE(status);
    EXPECT_EQ(Answered(status, "{}", users.postUsersLogin, LoginModel()).Model.has_value(), status == 200);
    EXPECT_EQ(Answered(status, "{}", users.postUsersCreate, UserModel()).Model.has_value(), status == 201);
    EXPECT_EQ(Answered(status, "{}", users.postUsersAuthenticate, UserModel()).Model.has_value(),
              status == 200 || status == 201);
    EXPECT_EQ(Answered(status, "[]", store.grantProducts, StoreV1RequestGrantModel()).Model.has_value(), status == 207);
  }
}

TEST_F(ClientsTest, AFailureIsLoggedWithoutItsSecretsAndOnlyForAnOperationWithAModel) {
  auto& users = Client<DorrixUsers>();
  EXPECT_EQ(Answered(404, "gone", users.postUsersLogout, "t").ResponseStatusCode(), 404);
  EXPECT_THAT(Log(), IsEmpty());

  const auto result = Answered(401, R"({"code":"200010","sessionToken":"s3cret"})", users.postUsersLogin, LoginModel());
  EXPECT_EQ(result.DorrixError().code, 200010);
  EXPECT_THAT(Log(), ElementsAre(R"(postUsersLogin response failed: (401)  {"code":"200010","sessionToken":"***"})"));
}

TEST_F(ClientsTest, AnUnreadableSuccessCallsBackWithoutAModel) {
  for (const char* body : {"", "<html>", "[]", R"({"value":12)", R"({"value":"lots"})"}) {
    const auto result = Answered(200, body, Client<DorrixBalance>().getBalance, Chips, "t");
    EXPECT_TRUE(result.IsUnreadable) << body;
    EXPECT_THROW(std::ignore = result.Model->value, std::bad_optional_access) << body;
  }
  EXPECT_THAT(Log().back(), EndsWith("(200)  the answer cannot be read. value: The value is not a number"));
}

TEST_F(ClientsTest, NestedAnswersFillTheirModels) {
  const auto products = Answered(200, R"([{"_id":"a","prices":[{"amount":2}],"bundle":[],
      "_originalDoc":{"_originalDoc":{"attributeSet":{"attributes":{"balanceAmount":900}}}}},{"_id":"b"}])",
                                 Client<DorrixStore>().getProducts, "t");
  ASSERT_EQ(products.Model->size(), 2u);
  const StoreV1ProductModel& first = products.Model->front();
  EXPECT_EQ(first.prices.at(0).amount, 2.0);
  EXPECT_EQ(first._originalDoc->_originalDoc->attributeSet->attributes.at("balanceAmount"), 900);
  EXPECT_TRUE(first.bundle.has_value());
  EXPECT_FALSE(first._hooks.has_value());

  const auto page = Answered(200, R"({"total":1,"data":[[{"rewardId":"r"}]]})",
                             Client<DorrixRewards>().searchUserRewards, QueryParams{{"query", ""}});
  EXPECT_EQ(page.Model->data.at(0).at(0).rewardId, "r");
}

TEST_F(ClientsTest, AClientHasNoMasterSecretUnlessItAsks) {
  TestLog::ExpectFault("Unable to perform request, no secret provided!");
  DorrixBalanceClient(backend.context).resetMongoDB({});
  EXPECT_EQ(Wire(), "0 requests");

  auto& gift = Client<DorrixGift>();
  gift.SetOperateAsMaster(true);
  gift.claimGift({.key = "k"}, "t", {});
  EXPECT_EQ(Wire(), "master(t) GET /qa/gift/v1/claim/k");
}

TEST_F(ClientsTest, ARequestOutlivesItsClientButItsCallbackDoesNot) {
  DorrixUsersClient(backend.context).postUsersLogout("t", [](const auto&) { ADD_FAILURE() << "called back"; });
  EXPECT_EQ(Wire(), "user(t) POST /qa/users/logout");
}

TEST_F(ClientsTest, ADevelopmentClientIsBuiltFromTheSettings) {
  EXPECT_THROW(DorrixAdsClient::Build(settings, backend.runner), std::invalid_argument);

  const Settings development(Json::parse(
      R"({"backend":{"development":{"ads":{"endPoint":"http://backend.test","appId":"other","userSecret":"u"}}}})"));
  DorrixAdsClient::Build(development, backend.runner).requestRewardId({.id = "1"}, "t", {});
  Step(3);
  EXPECT_EQ(backend.requests.at(0).Url, "/ads/ads/v1/requestRewardId/1");
  EXPECT_THAT(std::string(FindHeader(backend.requests[0].Headers, "Authorization")), HasSubstr("Credentials:other|"));
}

TEST_F(ClientsTest, TheExtendedClientFillsInTheKeysThatWereAskedForAndLeftOut) {
  const DorrixFeatureconfigExtendedClient client("http://assets.test/", backend.context);
  std::vector<std::string> seen;
  const auto record = [&](const DorrixResult<UserConfigModel>& result) {
    EXPECT_EQ(result.ResponseStatusCode(), 200);
    EXPECT_EQ(result.getResponseJson(), R"({"code":800000,"message":"Merge defaults values"})");
    JsonList values;
    for (const KeyValueModel& entry : *result.Model) values.push_back(entry.value.at(*entry.key));
    seen.push_back(JsonParser::Serialize(values));
  };

  backend.Reply(200, R"([{"key":"s3BucketUrl","value":{"s3BucketUrl":"own"}}])");
  client.getConfiguration("t", {{"keys", R"(["assetsQuality","s3BucketUrl","unknown","assetsQuality"])"}}, record);
  backend.Reply(404);
  client.getContextConfiguration({.keys = {"s3BucketUrl"}}, record);
  backend.Reply(200, "[]");
  client.getConfiguration("t", record);
  Step(3);

  EXPECT_THAT(seen, ElementsAre(R"(["own","mid"])", R"(["http://assets.test/"])", "[]"));
}

}  // namespace
}  // namespace vorlix::dorrix
