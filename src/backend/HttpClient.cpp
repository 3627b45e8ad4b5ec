/*
 * Sends each request as a POST and turns the outcome into a reply, with status 0 when no valid
 * response came. During a call a duplicate of its socket is kept under a mutex, through which
 * `Interrupt` can end the call from another thread.
 */
#include "backend/HttpClient.h"

#include <httplib.h>

namespace {

std::unique_ptr<httplib::ClientImpl> MakeClient(const ServerUrl& url)
{
    if (!url.IsPrivate())
        throw std::invalid_argument("plain HTTP is for this machine only");
    if (url.secure)
        return std::make_unique<httplib::SSLClient>(url.address.host, url.address.port);
    return std::make_unique<httplib::ClientImpl>(url.address.host, url.address.port);
}

/// Writing to a connection that the server has dropped would otherwise end the whole program.
void BlockBrokenPipeSignal()
{
    // The mask belongs to the calling thread, so each call sets it anew.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

HttpClient::HttpClient(const ServerUrl& url, std::chrono::milliseconds timeout) : client(MakeClient(url))
{
    client->enable_server_certificate_verification(true);
    client->set_connection_timeout(timeout);
    client->set_read_timeout(timeout);
    client->set_write_timeout(timeout);
    client->set_tcp_nodelay(true);

    // The library's own way to stop waits for a connection or a handshake that is under way.
    client->set_socket_options([this](int socket) { WatchSocket(socket); });
}

HttpClient::~HttpClient() = default;

CloudReply HttpClient::Call(const CloudRequest& request)
{
    BlockBrokenPipeSignal();

    std::string body;
    httplib::Request post;
    post.method = "POST";
    post.path = request.route;
    post.body = request.body;
    post.set_header("Content-Type", "application/json");
    if (!request.token.empty())
        post.set_header("Authorization", "Bearer " + request.token);
    post.content_receiver = [&](const char* data, size_t size, std::uint64_t, std::uint64_t) {
        body.append(data, size);
        // Returning false aborts the transfer, so a reply above the limit ends as unanswered,
        // without its partial body.
        return body.size() <= CloudLimit::replyBytes;
    };

    const httplib::Result result = client->send(post);
    // The duplicate would hold the connection open after the library closes its own descriptor.
    // Once it is gone, `Interrupt` does nothing.
    WatchSocket(-1);
    if (!result)
        return {.status = CloudReply::unanswered, .trouble = httplib::to_string(result.error())};
    return {result->status, std::move(body)};
}

void HttpClient::Interrupt()
{
    const std::scoped_lock lock{socketMutex};
    // This acts on the connection itself, not just on the duplicate, so the call's blocked read or
    // write returns.
    if (watchedSocket >= 0)
        shutdown(watchedSocket, SHUT_RDWR);
}

void HttpClient::WatchSocket(int socket)
{
    const std::scoped_lock lock{socketMutex};
    if (watchedSocket >= 0)
        close(watchedSocket);
    // A failed duplication also gives -1, and the call then runs without being interruptible.
    watchedSocket = socket >= 0 ? fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
}
