/*
 * Sends real mails through SendMail to a local SMTP test server and looks at what arrived. Each
 * server test takes its account from AccountFor, which trusts the server's own root, so that a
 * single changed detail decides the outcome. The failure tests also check that the server holds no
 * mail. The address rules are tested without a server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/mail/Mail.h"
#include "tests/harness/TestPlatform.h"
#include "tests/smtp/SmtpTestServer.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

// The subject tries to smuggle in a Bcc header, and the body has a line with a lone dot, which
// would end the mail if SMTP carried it raw.
MailMessage Sample() {
  return {.From = "reporter@vorlix.test",
          .FromName = "Vorlix Poker Bug Report",
          .To = {"qa@vorlix.test", "dev@vorlix.test"},
          .Subject = "Crash\r\nBcc: victim@elsewhere.test",
          .Body = "It broke.\n.\nAgain.",
          .Attachments = {{.Name = "log.txt", .Type = "text/plain", .Bytes = "line one\nline two\n"}}};
}

class MailTest : public testing::Test {
protected:
  SmtpAccount AccountFor(const SmtpTestServer& server, std::string password = "right password") {
    return {.Host = "localhost",
            .Port = server.Port(),
            .User = "reporter@vorlix.test",
            .Password = std::move(password),
            .CaFile = server.CaFile().string(),
            .TimeoutSeconds = 10};
  }

  TemporaryFolder folder;
};

TEST_F(MailTest, AMailArrivesOverVerifiedTlsWithItsAttachments) {
  SmtpTestServer server(folder.Path());
  EXPECT_EQ(SendMail(AccountFor(server), Sample()), std::nullopt);
  const std::optional<ReceivedMail> mail = server.TakeMail();
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->User, "reporter@vorlix.test");
  EXPECT_EQ(mail->From, "<reporter@vorlix.test>");
  EXPECT_THAT(mail->To, ElementsAre("<qa@vorlix.test>", "<dev@vorlix.test>"));
  // The typed subject is one encoded word: its line break cannot start a header of its own.
  EXPECT_THAT(mail->Data, Not(HasSubstr("\r\nBcc:")));
  EXPECT_THAT(mail->Data, HasSubstr("filename=\"log.txt\""));
  // The attachment's 18 bytes in Base64: 24 characters without padding, short enough to stay on
  // one line.
  EXPECT_THAT(mail->Data, HasSubstr("bGluZSBvbmUKbGluZSB0d28K"));
}

TEST_F(MailTest, AServerWhoseCertificateNoTrustedRootSignedIsRefused) {
  SmtpTestServer server(folder.Path(), /*trusted=*/false);
  const std::optional<std::string> failure = SendMail(AccountFor(server), Sample());
  // The reason must speak of the certificate, so that a failure of another kind does not pass for
  // this one.
  EXPECT_THAT(failure, Optional(HasSubstr("certificate")));
  EXPECT_EQ(server.TakeMail(), std::nullopt);
}

TEST_F(MailTest, ARefusedLoginIsAFailure) {
  SmtpTestServer server(folder.Path());
  // Differs from the successful mail only in the password.
  EXPECT_NE(SendMail(AccountFor(server, "wrong"), Sample()), std::nullopt);
  EXPECT_EQ(server.TakeMail(), std::nullopt);
}

TEST(MailAddressTest, OnlyPlainAddressesPass) {
  for (const char* good : {"qa@vorlix.test", "first.last+bugs@mail.example.com"})
    EXPECT_TRUE(IsMailAddress(good)) << good;
  // The address with a line break already fails at its second '@'. The ones with brackets or a
  // space have a sound shape and fail only by their characters.
  for (const char* bad : {"", "qa", "qa@", "@vorlix.test", "qa@vorlix", "a@b@c.de", "qa@vorlix.test\r\nRCPT TO:<x@y.z>",
                          "<qa@vorlix.test>", "qa @vorlix.test", "qa@.test"})
    EXPECT_FALSE(IsMailAddress(bad)) << bad;
}

}  // namespace
}  // namespace vorlix
