/*
 * Serves an endpoint from a pool of worker threads. The library hands each accepted socket to
 * `process_and_close_socket`, which wraps it in a stream with limits on bytes and time. The
 * headers are checked before the body is read, and then the POST handler calls the endpoint and
 * sends its reply. The constructor already binds and listens, `Run` accepts callers, and `Stop`
 * closes the listening socket and sets a flag that waiting streams watch.
 */
#include "backend/HttpServer.h"

#include <httplib.h>
#include <poll.h>
#include <spdlog/spdlog.h>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

// A worker stays with one connection until it is closed, so a 65th caller waits for a free worker.
constexpr size_t threadCount = 64;
constexpr size_t headerBytes = 16 * 1024;
constexpr auto timeToSend = 10s;    ///< For the whole request.
constexpr auto timeToReceive = 10s; ///< For the whole reply.
constexpr auto timeToHangUp = 1s;
constexpr int pollMilliseconds = 100;

/// One caller's socket, plain or with TLS. The library's own streams read a header for as long as it keeps coming, so
/// this one counts the bytes and the time, and then ends the request.
class Connection final : public httplib::Stream {
public:
    Connection(int descriptor, SSL_CTX* tls, const std::atomic<bool>& stopping)
        : descriptor(descriptor), stopping(stopping), line(BIO_new_socket(descriptor, BIO_CLOSE), BIO_free_all)
    {
        // Without blocking, each wait goes through `Await` and its deadline. The TLS handshake
        // happens inside the first read, so it spends the same ten seconds as the request.
        BIO_socket_nbio(descriptor, 1);
        if (tls)
            line.reset(BIO_push(BIO_new_ssl(tls, 0), line.release()));
    }

    /// Closing with unread data would reset the connection, and the caller could lose the reply that says why.
    ~Connection() override
    {
        // The order matters: end TLS, close the sending side, then discard what the caller still
        // sends until it hangs up or a second has passed. The socket itself is closed afterwards,
        // when `line` is destroyed.
        BIO_ssl_shutdown(line.get());
        shutdown(descriptor, SHUT_WR);
        deadline = SteadyClock::now() + timeToHangUp;
        while (!stopping && Await(POLLIN) && recv(descriptor, buffer.data(), buffer.size(), 0) > 0) {
        }
        // OpenSSL keeps its errors per thread, and this worker goes on to other connections.
        ERR_clear_error();
    }

    ssize_t read(char* data, size_t size) override
    {
        // Small reads are served from the buffer, so a header read byte by byte does not cost a
        // system call for each. The end of the input and a failure both give -1.
        if (unread.empty() && !Refill())
            return -1;
        const size_t count = unread.copy(data, size);
        unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override
    {
        // Only the first write starts the clock for the reply. Later writes share what is left of
        // it, so a slow reader cannot extend it.
        if (!std::exchange(replying, true))
            deadline = SteadyClock::now() + timeToReceive;
        for (size_t sent = 0; sent < size;) {
            const int count = Transfer([&] { return BIO_write(line.get(), data + sent, int(size - sent)); });
            if (count <= 0)
                return -1;
            sent += count;
        }
        return static_cast<ssize_t>(size);
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return descriptor; }

private:
    bool Refill()
    {
        // Checked before reading, so the total can pass the limit by less than one buffer.
        if (received >= headerBytes + CloudLimit::requestBytes)
            return false;
        const int count = Transfer([&] { return BIO_read(line.get(), buffer.data(), int(buffer.size())); });
        // A failed read has a negative count, which becomes an empty view and thus false.
        unread = {buffer.data(), static_cast<size_t>(std::max(count, 0))};
        received += unread.size();
        return !unread.empty();
    }

    int Transfer(const std::function<int()>& attempt)
    {
        int count = attempt();
        // TLS may have to write in order to read, and the reverse, so the BIO says which event to
        // await. When time runs out, the last failed count is returned.
        while (count <= 0 && BIO_should_retry(line.get()) && Await(BIO_should_write(line.get()) ? POLLOUT : POLLIN))
            count = attempt();
        return count;
    }

    bool Await(short event) const
    {
        pollfd watch{descriptor, event};
        // Waiting in slices of 100 ms lets an idle connection notice a stop soon. Once a reply has
        // begun, only the deadline ends it.
        while (SteadyClock::now() < deadline && (replying || !stopping))
            if (poll(&watch, 1, pollMilliseconds) > 0)
                return true;
        return false;
    }

    int descriptor;
    const std::atomic<bool>& stopping;
    std::unique_ptr<BIO, decltype(&BIO_free_all)> line;
    SteadyClock::time_point deadline = SteadyClock::now() + timeToSend;
    std::array<char, 4096> buffer;
    std::string_view unread;
    size_t received = 0;
    bool replying = false;
};

TlsContext LoadCertificate(const HttpServer::Options& options)
{
    // An empty context stands for plain HTTP, and `Connection` then adds no TLS layer.
    TlsContext tls{options.certificate.empty() ? nullptr : SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    if (options.certificate.empty())
        return tls;

    if (!tls || SSL_CTX_set_min_proto_version(tls.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(tls.get(), options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls.get(), options.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(tls.get()) != 1)
        throw std::runtime_error("cannot use the certificate " + options.certificate.string() + " with the key " +
                                 options.key.string());
    return tls;
}

/// What can be refused before the body is read. A packed body could unpack to any size.
std::optional<Refusal> CheckHeaders(const httplib::Request& request)
{
    if (request.method != "POST")
        return Refusals::wrongMethod;
    // The length must be declared, or the size could not be judged before the body arrives.
    if (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding") ||
        request.has_header("Content-Encoding") || request.has_header("Range") || request.is_multipart_form_data())
        return Refusals::malformed;
    if (request.get_header_value<std::uint64_t>("Content-Length") > CloudLimit::requestBytes)
        return Refusals::tooLarge;
    return {};
}

/// The library would pack a reply, repeat it once for each range, or send an early one that restarts the clock. Each is
/// cheap to ask for and dear to give.
void IgnoreCostlyWishes(httplib::Request& request)
{
    request.headers.erase("Accept-Encoding");
    request.headers.erase("Expect");
    // The Range header itself stays, so `CheckHeaders` can still refuse the request for it.
    request.ranges.clear();
}

std::string BearerToken(const httplib::Request& request)
{
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    // The scheme must match exactly: "Bearer abc" gives "abc", while "bearer abc" or no header
    // gives an empty token.
    return header.starts_with(scheme) ? header.substr(scheme.size()) : "";
}

void Send(const CloudReply& reply, httplib::Response& response)
{
    if (!reply.trouble.empty())
        spdlog::error("A request failed: {}", reply.trouble);
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

} // namespace

class HttpServer::Listener final : public httplib::Server {
public:
    // The certificate is loaded first, so a bad one throws before a port is taken. The endpoint is
    // kept by reference and must outlive the listener.
    Listener(CloudEndpoint& endpoint, const HttpServer::Options& options) : tls(LoadCertificate(options))
    {
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(threadCount).release(); };
        set_tcp_nodelay(true);

        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](int socket) {
            const int on = 1;
            // Lets a restarted server bind while old connections on the port are still winding
            // down.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            const auto refusal = CheckHeaders(request);
            if (refusal)
                Send(CloudReply::For(*refusal), response);
            // `Handled` ends the request here, with its body unread.
            return refusal ? HandlerResponse::Handled : HandlerResponse::Unhandled;
        });
        // Takes any path of up to 64 characters, so the endpoint decides which routes exist.
        Post(".{0,64}", [&endpoint](const httplib::Request& request, httplib::Response& response) {
            Send(endpoint.Call({request.path, BearerToken(request), request.body}), response);
        });
    }

    /// Returns the port.
    int Bind(const HostAndPort& address)
    {
        int port = address.port;
        if (port == 0)
            port = bind_to_any_port(address.host);
        else if (!bind_to_port(address.host, port))
            port = -1;

        // The library lets only five callers queue.
        if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
            throw std::runtime_error("cannot listen on " + address.ToString());
        return port;
    }

    /// Unlike the library's own, this also works before the first caller is awaited.
    void Close()
    {
        stopping = true;
        // The exchange gives the socket to one caller only, so repeated stops close it once. It
        // also comes before the shutdown, so the accept loop wakes to find a deliberate stop and
        // not a failure.
        if (const int socket = svr_sock_.exchange(INVALID_SOCKET); socket != INVALID_SOCKET) {
            shutdown(socket, SHUT_RDWR);
            close(socket);
        }
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        try {
            Connection connection{socket, tls.get(), stopping};
            bool closed = false;
            // The `true` asks the library to close after this request, which gives each request a
            // fresh `Connection` with its own limits.
            return process_request(connection, true, closed, IgnoreCostlyWishes);
        } catch (const std::exception&) {
            // An exception that left a worker thread would end the program.
            return false;
        }
    }

    TlsContext tls;
    std::atomic<bool> stopping = false;
};

HttpServer::HttpServer(CloudEndpoint& endpoint, const Options& options)
    : listener(std::make_unique<Listener>(endpoint, options))
{
    // Uses the port that was really bound, so a request for port 0 still yields a usable URL.
    const HostAndPort bound{options.address.host, listener->Bind(options.address)};
    url = (options.certificate.empty() ? "http://" : "https://") + bound.ToString();
}

HttpServer::~HttpServer()
{
    // This does not wait for `Run`, which must have returned before the object is destroyed.
    Stop();
}

bool HttpServer::Run()
{
    return listener->listen_after_bind();
}

void HttpServer::Stop()
{
    listener->Close();
}
