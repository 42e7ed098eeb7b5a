#include "loopback/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* CONTENT_TYPE = "application/octet-stream";
constexpr long VALID_SECONDS = 86400;
constexpr int WORKERS = 4;

// Pairs an OpenSSL object with its own free function, so that each is freed on every way out.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::unique_ptr<httplib::Server> MakeSecureServer(const std::string& certificateFile) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509* const signedOne = certificate.get();
    X509_NAME* const name = X509_get_subject_name(signedOne);
    // The file's name makes the subject unique, so that two servers' certificates can be trusted side by side.
    const std::string subject = std::to_string(std::hash<std::string>()(certificateFile));
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(subject.c_str()), -1,
                               -1, 0);
    X509_set_version(signedOne, X509_VERSION_3);
    // Issuer and subject are the same name, and the key below signs its own certificate, which
    // makes it self-signed.
    X509_set_issuer_name(signedOne, name);
    // Validity runs from a day before now to a day after, so a small clock difference does not
    // make the certificate not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(signedOne), -VALID_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(signedOne), VALID_SECONDS);
    X509_set_pubkey(signedOne, key.get());
    // OpenSSL adds a copy of the extension, so `address` still frees its own.
    X509_add_ext(signedOne, address.get(), -1);
    X509_sign(signedOne, key.get(), EVP_sha256());

    const Owned<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), signedOne);
    return std::make_unique<httplib::SSLServer>(signedOne, key.get());
}

} // namespace

// `CertificateFile` reads `m_Folder`, so that member must stay declared before `m_Server`.
LoopbackServer::LoopbackServer(Scheme scheme, int port)
    : m_Scheme(scheme),
      m_Server(scheme == Scheme::HTTPS ? MakeSecureServer(CertificateFile()) : std::make_unique<httplib::Server>()) {
    const Handler answer = std::bind_front(&LoopbackServer::Answer, this);
    m_Server->Get(".*", answer);
    m_Server->Post(".*", answer);
    m_Server->set_tcp_nodelay(true);
    // Not the library's default of sharing the port, so that a port that another server holds is refused.
    m_Server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    m_Server->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    const int bound = port == 0                                ? m_Server->bind_to_any_port(LOOPBACK)
                      : m_Server->bind_to_port(LOOPBACK, port) ? port
                                                               : -1;
    // Thrown before the thread starts, because destroying a joinable `std::thread` would end the
    // program.
    if (bound < 0)
        throw std::runtime_error(port == 0 ? "there is no free loopback port"
                                           : "loopback port " + std::to_string(port) + " is taken");
    m_Host = std::string(LOOPBACK) + ":" + std::to_string(bound);
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // A server that is not yet running cannot be stopped.
    while (!m_Server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Held handlers must wake first, or the join below would wait for workers that never finish.
    Release();
    m_Server->stop();
    m_Thread.join();
}

std::string LoopbackServer::Address(const std::string& path) const {
    return (m_Scheme == Scheme::HTTPS ? "https://" : "http://") + m_Host + path;
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(m_Lock);
    m_Handlers[path] = std::move(handler);
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    Handle(path, [body = std::move(body), status](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, CONTENT_TYPE);
    });
}

void LoopbackServer::ServeCutShort(const std::string& path, std::string body) {
    Handle(path, [body = std::move(body)](const httplib::Request&, httplib::Response& response) {
        // The provider runs after this handler has returned, so it keeps its own copy of the body.
        // With a 5-byte body the header promises 5, 2 are written, and returning false ends the
        // connection.
        response.set_content_provider(body.size(), CONTENT_TYPE, [body](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        });
    });
}

void LoopbackServer::ServeHeld(const std::string& path, std::string body, int status) {
    Handle(path, [this, body = std::move(body), status](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(m_Lock);
        // Waiting gives up `m_Lock`, so other requests and `Release` can go on, though this worker
        // stays occupied.
        m_Changed.wait(lock, [this] { return m_bReleased; });
        response.status = status;
        response.set_content(body, CONTENT_TYPE);
    });
}

void LoopbackServer::Release() {
    const std::lock_guard lock(m_Lock);
    // Never reset, so paths held after this answer at once.
    m_bReleased = true;
    m_Changed.notify_all();
}

std::vector<std::string> LoopbackServer::TakeRequests() {
    const std::lock_guard lock(m_Lock);
    return std::exchange(m_Requests, {});
}

void LoopbackServer::Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(m_Lock);
    m_Requests.push_back(request.path);
    const auto found = m_Handlers.find(request.path);
    // A copy, so `Handle` may replace the entry while this one still runs.
    const Handler handler = found != m_Handlers.end() ? found->second : nullptr;
    // Handlers run unlocked, since a held one takes `m_Lock` itself and would deadlock.
    lock.unlock();
    if (handler)
        handler(request, response);
    else
        response.status = 404;
}
