// Mail submission with verified STARTTLS: a message with attachments, sent to an SMTP server that we log in to.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorlix {

struct MailAttachment {
  std::string Name;
  std::string Type;
  std::string Bytes;
};

struct MailMessage {
  std::string From;
  std::string FromName;
  std::vector<std::string> To;
  std::string Subject;
  /// Plain UTF-8 text, sent as it is.
  std::string Body;
  std::vector<MailAttachment> Attachments;
};

struct SmtpAccount {
  std::string Host;
  int Port = 587;
  std::string User;
  std::string Password;
  /// The roots that the server's certificate must lead to; empty for the system's.
  std::string CaFile;
  int TimeoutSeconds = 30;
};

/// An address of the simple form name@domain.tld, with nothing in it that could end a header or a command.
bool IsMailAddress(std::string_view text);

/// The message as it goes on the wire: headers that typed text cannot add to, and every part in Base64.
std::string ComposeMail(const MailMessage& message, std::string_view boundary);

/// Blocks until the server has taken the message. Gives the reason when it did not: no connection, no TLS, a
/// certificate that is not trusted or not the host's, a refused login or recipient.
std::optional<std::string> SendMail(const SmtpAccount& account, const MailMessage& message);

}  // namespace vorlix
