// A mail server on loopback for tests: one submission with STARTTLS and login, under a certificate made for the test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vorlix {

struct ReceivedMail {
  std::string User;
  std::string Password;
  std::string From;
  std::vector<std::string> To;
  std::string Data;
};

class SmtpTestServer {
public:
  /// Writes the test's root certificate into `folder`. An untrusted server shows a certificate of another root.
  SmtpTestServer(const std::filesystem::path& folder, bool trusted = true);
  ~SmtpTestServer();
  SmtpTestServer(const SmtpTestServer&) = delete;
  SmtpTestServer& operator=(const SmtpTestServer&) = delete;

  int Port() const { return _port; }
  /// The root that a client must trust.
  const std::filesystem::path& CaFile() const { return _caFile; }
  /// Waits for the one conversation to end; nothing when no message was taken.
  std::optional<ReceivedMail> TakeMail();

private:
  void Serve();

  std::filesystem::path _caFile;
  std::string _certificate;
  std::string _key;
  int _listener = -1;
  int _port = 0;
  std::optional<ReceivedMail> _mail;
  std::thread _thread;
};

}  // namespace vorlix
