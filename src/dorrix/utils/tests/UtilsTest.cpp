#include "dorrix/core/tests/ScriptedBackend.h"
#include "dorrix/utils/UtilGuest.h"
#include "dorrix/utils/UtilSilent.h"
#include "dorrix/utils/UtilWeb.h"
#include "platform/tcp/TcpHost.h"
#include "tests/harness/QtForTests.h"

namespace vorlix::dorrix {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using UtilsTest = PlatformTest;

TEST_F(UtilsTest, MungeReversesAndShiftsTheDigits) {
  EXPECT_EQ(UtilGuest::Munge(0), 0x72D49F1A6C38);
  EXPECT_EQ(UtilGuest::Munge(0xF1), 0x81D49F1A6C38);
  EXPECT_EQ(UtilGuest::Munge(-1, 8), 0x61C38E095B27D4AF);
  EXPECT_THAT([] { UtilGuest::Munge(0, 5); }, ThrowsMessage<std::out_of_range>(HasSubstr("Value must be >= 6")));
  EXPECT_THAT([] { UtilGuest::Munge(0, 9); }, ThrowsMessage<std::out_of_range>(HasSubstr("Value must be <= 8")));
}

TEST_F(UtilsTest, ASeedIsCleanedReversedAndScrambled) {
  const auto [scrambled, value] = UtilGuest::GetMungeResult("9f-00:00 00.00-00");
  EXPECT_EQ(value, 0xF9);
  EXPECT_EQ(scrambled, "01D49F1A6C38");
  EXPECT_THROW(UtilGuest::GetMungeResult("0123456789"), std::out_of_range);
  EXPECT_THROW(UtilGuest::GetMungeResult("0123456789xy"), std::invalid_argument);
  EXPECT_EQ(UtilGuest::ReverseString("aé♠"), "♠éa");
}

TEST_F(UtilsTest, AnAdHocRequestGoesToTheAddressItself) {
  ScriptedBackend backend(*this);
  const UtilWeb web(Settings(Json::parse(R"({"backend":{"adHoc":{"appSecret":"s"}}})")), backend.runner);
  int status = 0;
  backend.Reply(418);
  web.post("http://backend.test/hook", {{"a", 1}}, [&](const auto& result) { status = result.ResponseStatusCode(); });
  web.get("http://backend.test", {});
  Step(3);

  EXPECT_EQ(status, 418);
  ASSERT_EQ(backend.requests.size(), 2u);
  EXPECT_EQ(backend.requests[0].Url + backend.requests[0].Body, R"(/hook{"a":1})");
  EXPECT_EQ(backend.requests[1].Method + backend.requests[1].Url, "GET/");
}

TEST_F(UtilsTest, TheSilentIdNamesTheCardThatReachesTheHost) {
  QtForTests qt(loop);
  int port = 0;
  {
    const TcpHost host(loop, 0);
    port = host.Port();
    EXPECT_EQ(UtilSilent::SilentId("127.0.0.1", port), "SU_AAAAAAAA");  // loopback's hardware address is six zeros
  }
  EXPECT_THROW(UtilSilent::SilentId("127.0.0.1", port), std::system_error);
}

}  // namespace
}  // namespace vorlix::dorrix
