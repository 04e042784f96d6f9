// The real network refuses a server whose certificate nobody vouches for, over HTTPS and over secure sockets alike.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include "platform/tcp/TcpNetwork.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using testing::HasSubstr;

template <class Type, void (*Free)(Type*)>
using Owned = std::unique_ptr<Type, decltype([](Type* value) { Free(value); })>;

QByteArray Pem(const std::function<int(BIO*)>& write) {
  const Owned<BIO, BIO_free_all> out(BIO_new(BIO_s_mem()));
  EXPECT_EQ(write(out.get()), 1);
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(out.get(), &bytes);
  return {bytes, static_cast<qsizetype>(size)};
}

/// A certificate for 127.0.0.1 that signs itself: right for the address and in date, but trusted by no root.
struct SelfSigned {
  SelfSigned() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> address(
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1"));
    X509_add_ext(certificate.get(), address.get(), -1);
    EXPECT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);

    Certificate = QSslCertificate(Pem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }));
    Key = QSslKey(
        Pem([&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
        QSsl::Ec);
  }

  QSslCertificate Certificate;
  QSslKey Key;
};

/// Answers every request that gets through the handshake with "ok".
class TlsServer {
public:
  TlsServer() {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(_identity.Certificate);
    configuration.setPrivateKey(_identity.Key);
    _server.setSslConfiguration(configuration);
    QObject::connect(&_server, &QTcpServer::pendingConnectionAvailable, [this] {
      while (QTcpSocket* const socket = _server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          socket->readAll();
          ++Requests;
          socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
          socket->disconnectFromHost();
        });
      }
    });
    EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
  }

  const QSslCertificate& Certificate() const { return _identity.Certificate; }
  quint16 Port() const { return _server.serverPort(); }
  std::string Authority() const { return "127.0.0.1:" + std::to_string(Port()); }

  int Requests = 0;

private:
  SelfSigned _identity;
  QSslServer _server;
};

class TlsTest : public PlatformTest {
protected:
  QtForTests qt{loop};
  TlsServer server;
  TcpNetwork tcp{loop};
};

TEST_F(TlsTest, AServerThatOnlyVouchesForItselfIsRefused) {
  ASSERT_TRUE(QSslSocket::supportsSsl());
  ASSERT_FALSE(server.Certificate().isNull());

  // Told to trust that very certificate, a client is answered: the refusals below are the certificate's alone.
  QSslSocket trusting;
  QSslConfiguration trusted = trusting.sslConfiguration();
  trusted.addCaCertificate(server.Certificate());
  trusting.setSslConfiguration(trusted);
  QByteArray answer;
  QObject::connect(&trusting, &QSslSocket::encrypted, [&] { trusting.write("GET / HTTP/1.1\r\n\r\n"); });
  QObject::connect(&trusting, &QSslSocket::readyRead, [&] { answer += trusting.readAll(); });
  trusting.connectToHostEncrypted("127.0.0.1", server.Port());
  ASSERT_TRUE(qt.RunInRealTimeUntil([&] { return answer.endsWith("ok"); }));
  EXPECT_EQ(server.Requests, 1);

  HttpCall call(tcp, {.Url = "https://" + server.Authority() + "/secret"});
  ASSERT_TRUE(qt.RunInRealTimeUntil([&] { return call.IsDone(); }));
  EXPECT_EQ(call.Response().Status, 0);
  EXPECT_THAT(call.Response().Error, HasSubstr("self-signed"));

  std::vector<std::string> heard;
  const auto socket = tcp.Connect("wss://" + server.Authority() + "/ws");
  socket->Opened.Subscribe([&] { heard.push_back("opened"); }).Detach();
  socket->Closed.Subscribe([&](const std::string& error) { heard.push_back("closed " + error); }).Detach();
  ASSERT_TRUE(qt.RunInRealTimeUntil([&] { return !heard.empty(); }));
  EXPECT_THAT(heard.front(), HasSubstr("closed"));

  // Neither got as far as sending a byte of its request.
  EXPECT_EQ(server.Requests, 1);
}

}  // namespace
}  // namespace vorlix
