/*
 * Plays the server's side of one SMTP conversation on a thread of its own, so that a mail client
 * can be tested against it. The constructor makes the certificates, opens the listener and starts
 * Serve, which accepts a single client and answers its commands through Line, first in plain text
 * and then over TLS. Serve leaves the message in `_mail`. TakeMail and the destructor join the
 * thread before they touch what it uses, and that join is the only synchronisation.
 */
#include "tests/smtp/SmtpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace vorlix {
namespace {

// The freeing function is part of the type and the lambda captures nothing, so an Owned is built
// from a bare pointer with no deleter passed.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;

Key MakeKey() {
  return Key(EVP_EC_gen("P-256"));
}

// X509_add_ext stores a copy, so the extension made here must still be freed. The position -1
// appends it.
void Extend(X509* certificate, X509* issuer, int id, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* const extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

/// Signed by `issuer`, or by itself when there is none.
Certificate MakeCertificate(EVP_PKEY* key, const char* name, X509* issuer, EVP_PKEY* issuerKey, long serial) {
  Certificate certificate(X509_new());
  // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
  // Valid from an hour ago until a day from now, so a clock that runs slightly behind does not
  // reject it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 86400);
  X509_set_pubkey(certificate.get(), key);
  X509_NAME* const subject = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
  // Without an issuer the certificate signs itself. Its subject name has to be filled in by now,
  // because it is copied as the issuer's name too.
  X509* const signer = issuer ? issuer : certificate.get();
  X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));
  if (issuer) {
    // Clients compare the host they dialled with these names, so both the host name and the
    // loopback address work.
    Extend(certificate.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    Extend(certificate.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
  } else {
    Extend(certificate.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    Extend(certificate.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  }
  // Signing comes last because the signature covers every field and extension set above.
  X509_sign(certificate.get(), issuer ? issuerKey : key, EVP_sha256());
  return certificate;
}

std::string Pem(X509* certificate) {
  BIO* const bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, certificate);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  // `data` points into the BIO's own memory, so the text is copied before the BIO is freed.
  std::string pem(data, size);
  BIO_free(bio);
  return pem;
}

std::string Pem(EVP_PKEY* key) {
  BIO* const bio = BIO_new(BIO_s_mem());
  // No cipher is given, so the key is written unencrypted and Serve can load it without a
  // passphrase.
  PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  std::string pem(data, size);
  BIO_free(bio);
  return pem;
}

// EVP_DecodeBlock counts padding as zero bytes: "YQ==" decodes to 'a' and two zeros, which the
// loop below strips to leave "a".
std::string FromBase64(const std::string& text) {
  std::string out(text.size(), '\0');
  const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                   reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // Malformed input gives -1, which becomes an empty string.
  out.resize(std::max(0, size));
  while (!out.empty() && out.back() == '\0') out.pop_back();
  return out;
}

/// One line at a time, over the plain socket and then over TLS.
class Line {
public:
  explicit Line(int socket) : _socket(socket) {}
  // Frees only the TLS state. The socket belongs to Serve, which closes it after this object is
  // gone.
  ~Line() {
    if (_tls) SSL_free(_tls);
  }

  void StartTls(SSL_CTX* context) {
    _tls = SSL_new(context);
    SSL_set_fd(_tls, _socket);
    // `_tls` is already set when this throws, so the destructor still frees it. From here on Read
    // and Write go through TLS.
    if (SSL_accept(_tls) != 1) throw std::runtime_error("TLS refused");
  }

  void Write(const std::string& text) {
    const std::string line = text + "\r\n";
    if (_tls) {
      SSL_write(_tls, line.data(), static_cast<int>(line.size()));
    } else {
      (void)::send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
    }
  }

  /// Throws when the client has gone.
  std::string Read() {
    // One read may bring half a line or several, so whole lines are served from the buffer first
    // and the rest waits for the next call.
    for (;;) {
      const std::size_t end = _buffer.find("\r\n");
      if (end != std::string::npos) {
        std::string line = _buffer.substr(0, end);
        _buffer.erase(0, end + 2);
        return line;
      }
      pollfd wanted{.fd = _socket, .events = POLLIN};
      // Bytes that TLS has already decrypted are invisible to poll, which would wait up to 20
      // seconds for data that is already here. SSL_pending is therefore asked first.
      if (!(_tls && SSL_pending(_tls)) && ::poll(&wanted, 1, 20'000) <= 0) throw std::runtime_error("Client silent");
      char chunk[4096];
      const int got =
          _tls ? SSL_read(_tls, chunk, sizeof chunk) : static_cast<int>(::recv(_socket, chunk, sizeof chunk, 0));
      if (got <= 0) throw std::runtime_error("Client gone");
      _buffer.append(chunk, got);
    }
  }

private:
  int _socket;
  SSL* _tls = nullptr;
  std::string _buffer;
};

}  // namespace

SmtpTestServer::SmtpTestServer(const std::filesystem::path& folder, bool trusted) : _caFile(folder / "test-ca.pem") {
  const Key rootKey = MakeKey();
  const Certificate root = MakeCertificate(rootKey.get(), "Vorlix Test Root", nullptr, nullptr, 1);
  const Key strangerKey = MakeKey();
  const Certificate stranger = MakeCertificate(strangerKey.get(), "Somebody Else's Root", nullptr, nullptr, 2);
  const Key serverKey = MakeKey();
  const Certificate server = trusted
                                 ? MakeCertificate(serverKey.get(), "localhost", root.get(), rootKey.get(), 3)
                                 : MakeCertificate(serverKey.get(), "localhost", stranger.get(), strangerKey.get(), 3);
  // The file holds the test root in both cases. With `trusted` false the server's certificate
  // comes from the other root, so a client that checks against this file refuses it.
  std::ofstream(_caFile) << Pem(root.get());
  _certificate = Pem(server.get());
  _key = Pem(serverKey.get());

  _listener = ::socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free port, and getsockname below reads back which one it was.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listener, 1) != 0)
    throw std::runtime_error("The test mail server cannot listen");
  socklen_t size = sizeof address;
  ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
  _port = ntohs(address.sin_port);
  // Started last, because Serve reads the listener, the certificate and the key.
  _thread = std::thread([this] { Serve(); });
}

SmtpTestServer::~SmtpTestServer() {
  // The thread polls and accepts on the listener, so it has to end before the listener is closed.
  // If no client ever connects, this takes until the 20 second poll runs out.
  if (_thread.joinable()) _thread.join();
  ::close(_listener);
}

std::optional<ReceivedMail> SmtpTestServer::TakeMail() {
  // Once joined, the thread can no longer write `_mail`. A second call skips the join and returns
  // nothing, as the mail has been taken out.
  if (_thread.joinable()) _thread.join();
  return std::exchange(_mail, std::nullopt);
}

void SmtpTestServer::Serve() {
  pollfd wanted{.fd = _listener, .events = POLLIN};
  if (::poll(&wanted, 1, 20'000) <= 0) return;
  const int client = ::accept(_listener, nullptr, nullptr);
  if (client < 0) return;

  const Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_server_method()));
  // These BIOs read straight from the member strings without copying them.
  BIO* const certificateBio = BIO_new_mem_buf(_certificate.data(), static_cast<int>(_certificate.size()));
  BIO* const keyBio = BIO_new_mem_buf(_key.data(), static_cast<int>(_key.size()));
  const Certificate certificate(PEM_read_bio_X509(certificateBio, nullptr, nullptr, nullptr));
  const Key key(PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr));
  // The context takes its own references, so the certificate and the key may be released
  // separately.
  SSL_CTX_use_certificate(context.get(), certificate.get());
  SSL_CTX_use_PrivateKey(context.get(), key.get());
  BIO_free(certificateBio);
  BIO_free(keyBio);

  ReceivedMail mail;
  bool secure = false;
  try {
    Line line(client);
    line.Write("220 localhost ESMTP test");
    for (;;) {
      const std::string command = line.Read();
      // A command without a space is its own verb: find gives npos and substr then takes the whole
      // text.
      const std::string verb = command.substr(0, command.find(' '));
      if (verb == "EHLO" || verb == "HELO") {
        line.Write("250-localhost");
        // Login is offered only under TLS, so a client has to greet again after STARTTLS to see
        // it.
        line.Write(secure ? "250 AUTH LOGIN" : "250 STARTTLS");
      } else if (verb == "STARTTLS") {
        // This reply must leave in plain text, since the client begins the handshake only after
        // reading it.
        line.Write("220 Go ahead");
        line.StartTls(context.get());
        secure = true;
      } else if (!secure) {
        // The order of the branches matters: before TLS only the greeting and STARTTLS get past
        // this point, and even QUIT is refused.
        line.Write("530 Must issue a STARTTLS command first");
      } else if (command == "AUTH LOGIN") {
        line.Write("334 VXNlcm5hbWU6");
        mail.User = FromBase64(line.Read());
        line.Write("334 UGFzc3dvcmQ6");
        mail.Password = FromBase64(line.Read());
        line.Write(mail.Password == "right password" ? "235 Authenticated" : "535 Authentication failed");
      } else if (verb == "MAIL") {
        // Everything after the first colon is kept as sent, including angle brackets and any
        // parameters.
        mail.From = command.substr(command.find(':') + 1);
        line.Write("250 OK");
      } else if (verb == "RCPT") {
        mail.To.push_back(command.substr(command.find(':') + 1));
        line.Write("250 OK");
      } else if (verb == "DATA") {
        line.Write("354 End data with <CR><LF>.<CR><LF>");
        for (std::string data = line.Read(); data != "."; data = line.Read()) mail.Data += data + "\r\n";
        // Stored before the reply, so the mail counts as taken even if the client hangs up without
        // QUIT.
        _mail = mail;
        line.Write("250 Queued");
      } else if (verb == "QUIT") {
        line.Write("221 Bye");
        break;
      } else {
        line.Write("250 OK");
      }
    }
  } catch (const std::exception&) {
    // The client went away, as it does when it refuses the certificate.
  }
  ::close(client);
}

}  // namespace vorlix
