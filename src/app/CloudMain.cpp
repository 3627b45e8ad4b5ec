/*
 * Runs the cloud server until a signal ends it or it gives up by itself. The main thread blocks
 * the ending signals, opens the database, starts the server on a second thread and then sleeps in
 * `sigwait`. Both ways of ending pass through that one wait, after which the server is stopped and
 * its thread joined.
 */
#include "backend/CloudBackend.h"
#include "backend/HttpServer.h"

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

/// Keeps the signals that end the server from every thread started later, so that one thread can wait for them.
sigset_t BlockEndingSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int Serve(const std::string& databaseFile, const HttpServer::Options& options)
{
    // Must come before anything that may start a thread, since a thread takes over the mask of the
    // one that creates it.
    const sigset_t endingSignals = BlockEndingSignals();
    CloudBackend backend{databaseFile};
    HttpServer server{backend, options};

    spdlog::flush_on(spdlog::level::info);
    spdlog::info("Listening on {}", server.Url());
    if (options.certificate.empty() && !options.address.IsLoopback())
        spdlog::warn("Without --cert and --key, the game will not talk to this server from another machine");

    // Written by the serving thread and read after `join`, which orders the two, so it needs no
    // lock.
    bool healthy = true;
    std::thread serving{[&] {
        healthy = server.Run();
        kill(getpid(), SIGTERM); // Ends the wait below if the server has given up by itself.
    }};
    int received = 0;
    sigwait(&endingSignals, &received);
    // Has to come before `join`, which would otherwise wait for a `Run` that nothing has told to
    // return. It is also called when `Run` has already returned.
    server.Stop();
    serving.join();

    spdlog::info("Stopped");
    return healthy ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    std::string databaseFile;
    std::string address = "127.0.0.1:8470";
    HttpServer::Options options;

    CLI::App app{"Serves Cinderwake's accounts and cloud saves.", "cinderwake-cloud"};
    app.add_option("--db", databaseFile, "The database; made when missing")->type_name("FILE")->required();
    app.add_option("--listen", address, "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str()
        ->check([](const std::string& text) { return HostAndPort::Parse(text) ? "" : "expected HOST:PORT"; });
    auto* certificate = app.add_option("--cert", options.certificate, "The certificate chain, for HTTPS");
    auto* key = app.add_option("--key", options.key, "The certificate's private key");
    // Each needs the other, so giving just one of them is an error of the command line, and an
    // empty certificate later means that there is no key either.
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
    CLI11_PARSE(app, argc, argv);

    try {
        // The option's check has already refused a typed address that does not parse.
        options.address = HostAndPort::Parse(address).value();
        return Serve(databaseFile, options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cinderwake-cloud: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
