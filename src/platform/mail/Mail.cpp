/*
 * Checks a mail, writes it out as one MIME text and has libcurl submit it over SMTP. SendMail
 * judges addresses and host first, because ComposeMail puts the addresses into the headers as they
 * stand. The sender's name, the subject, the body and the attachments' bytes pass through Base64
 * instead. The finished text stays in SendMail while curl pulls it piece by piece through
 * ReadUpload. A result of nullopt means success; a string is the reason for the failure.
 */
#include "platform/mail/Mail.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <random>

namespace vorlix {
namespace {

// Three bytes become four characters, and a short last group is filled up with '='. "Hi" is 0x48
// 0x69, which splits into 18, 6 and 36 and gives "SGk=".
std::string Base64(std::string_view bytes) {
  static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The casts matter where char is signed: a byte above 127 would otherwise be negative and
    // spill ones into its neighbours' bits.
    const std::uint32_t chunk = static_cast<std::uint8_t>(bytes[i]) << 16 |
                                (i + 1 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 1]) << 8 : 0) |
                                (i + 2 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 2]) : 0);
    out += Alphabet[chunk >> 18 & 63];
    out += Alphabet[chunk >> 12 & 63];
    out += i + 1 < bytes.size() ? Alphabet[chunk >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? Alphabet[chunk & 63] : '=';
  }
  return out;
}

/// Base64 in lines of 76 characters, as MIME wants them.
std::string Base64Lines(std::string_view bytes) {
  const std::string encoded = Base64(bytes);
  std::string out;
  // A line holds 57 bytes, so 58 bytes give a line of 76 characters and one of 4. The last line
  // ends in a break too, which lets ComposeMail put the next boundary right behind it. Empty input
  // gives no line.
  for (std::size_t i = 0; i < encoded.size(); i += 76) out += encoded.substr(i, 76) + "\r\n";
  return out;
}

/// A header value from any text: encoded whole, so it cannot hold a line break or a second header.
std::string EncodedWord(std::string_view text) {
  return "=?UTF-8?B?" + Base64(text) + "?=";
}

/// A quoted parameter: plain printable ASCII as it stands, anything else encoded.
std::string ParameterValue(std::string_view text) {
  // A quote or backslash would end or alter the quoted string that ComposeMail puts around the
  // value, and a line break falls below the space.
  const bool plain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
  return plain ? std::string(text) : EncodedWord(text);
}

std::string RandomBoundary() {
  // 128 random bits, fresh for each mail. The underscores are not in the Base64 alphabet, so no
  // line of an encoded part can look like the boundary.
  std::random_device device;
  return fmt::format("=_vorlix_{:016x}{:016x}", std::uniform_int_distribution<std::uint64_t>()(device),
                     std::uniform_int_distribution<std::uint64_t>()(device));
}

// What curl has still to fetch; a view, so the mail's text must outlive the transfer.
struct Upload {
  std::string_view Rest;
};

// Curl's read callback: fills at most size * count bytes and moves the view past them. Once the
// rest is empty it returns 0, which tells curl that the mail is complete.
std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* data) {
  auto& upload = *static_cast<Upload*>(data);
  const std::size_t taken = std::min(size * count, upload.Rest.size());
  std::copy_n(upload.Rest.data(), taken, buffer);
  upload.Rest.remove_prefix(taken);
  return taken;
}

}  // namespace

bool IsMailAddress(std::string_view text) {
  if (text.empty() || text.size() > 254) return false;
  const std::size_t at = text.find('@');
  // Exactly one '@', and not as the first character.
  if (at == 0 || at == text.npos || text.find('@', at + 1) != text.npos) return false;
  const std::string_view domain = text.substr(at + 1);
  const std::size_t dot = domain.rfind('.');
  // The domain needs a dot inside it: "vorlix", ".test" and "vorlix." all fail.
  if (dot == domain.npos || dot == 0 || dot + 1 == domain.size() || domain.starts_with('.')) return false;
  // The '@' is in the list because the whole text is checked, not just its parts. Spaces, line
  // breaks, commas, colons and angle brackets are absent, so an address cannot leave its brackets
  // in a header or an SMTP command.
  constexpr std::string_view Allowed = "!#$%&'*+-/=?^_`{|}~.@";
  return std::ranges::all_of(text, [&](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           Allowed.find(c) != Allowed.npos;
  });
}

// Expects addresses that IsMailAddress has passed, since they are written unencoded.
std::string ComposeMail(const MailMessage& message, std::string_view boundary) {
  std::string to;
  for (const std::string& address : message.To) to += (to.empty() ? "" : ", ") + ("<" + address + ">");
  std::string mail = fmt::format(
      "From: {} <{}>\r\nTo: {}\r\nSubject: {}\r\nMIME-Version: 1.0\r\n"
      "Content-Type: multipart/mixed; boundary=\"{}\"\r\n\r\n"
      "--{}\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n{}",
      EncodedWord(message.FromName), message.From, to, EncodedWord(message.Subject), boundary, boundary,
      Base64Lines(message.Body));
  for (const MailAttachment& attachment : message.Attachments) {
    const std::string name = ParameterValue(attachment.Name);
    mail += fmt::format(
        "--{}\r\nContent-Type: {}; name=\"{}\"\r\nContent-Disposition: attachment; filename=\"{}\"\r\n"
        "Content-Transfer-Encoding: base64\r\n\r\n{}",
        boundary, attachment.Type, name, name, Base64Lines(attachment.Bytes));
  }
  // The two dashes after the boundary mark the end of the last part.
  return mail + fmt::format("--{}--\r\n", boundary);
}

std::optional<std::string> SendMail(const SmtpAccount& account, const MailMessage& message) {
  if (!IsMailAddress(message.From)) return "The sender's address is not valid";
  if (message.To.empty()) return "The mail has no recipient";
  for (const std::string& address : message.To) {
    if (!IsMailAddress(address)) return "A recipient's address is not valid";
  }
  // The host becomes part of a URL, where these characters would start a port, a user, a path, a
  // query or a fragment. "mail.test:25" is refused; the port comes from its own field.
  if (account.Host.empty() || account.Host.find_first_of("/@:?# \r\n") != std::string::npos)
    return "The mail server's name is not valid";

  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return "The mail client could not start";
  const std::string mail = ComposeMail(message, RandomBoundary());
  Upload upload{mail};
  const std::string url = fmt::format("smtp://{}:{}", account.Host, account.Port);
  const std::string from = "<" + message.From + ">";
  curl_slist* recipients = nullptr;
  // One entry for each recipient; by default curl fails the whole mail when the server refuses one
  // of them.
  for (const std::string& address : message.To)
    recipients = curl_slist_append(recipients, ("<" + address + ">").c_str());
  // Curl keeps only the pointer to this list, so it must live through the transfer and is ours to
  // free.
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> owned(recipients, curl_slist_free_all);
  char error[CURL_ERROR_SIZE] = {};

  CURL* const handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 demands that the certificate names this host; the check above only covers who signed it.
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!account.CaFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, account.CaFile.c_str());
  curl_easy_setopt(handle, CURLOPT_USERNAME, account.User.c_str());
  curl_easy_setopt(handle, CURLOPT_PASSWORD, account.Password.c_str());
  curl_easy_setopt(handle, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
  curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(handle, CURLOPT_READFUNCTION, ReadUpload);
  curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(account.TimeoutSeconds));
  // Keeps curl from using signals for its time limits, which would disturb other threads of the
  // process.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  const CURLcode result = curl_easy_perform(handle);
  if (result == CURLE_OK) return std::nullopt;
  // The buffer holds the details of this failure, but curl may leave it empty; then the general
  // text for the code serves.
  return error[0] ? std::string(error) : std::string(curl_easy_strerror(result));
}

}  // namespace vorlix
