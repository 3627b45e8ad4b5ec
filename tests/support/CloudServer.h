#pragma once

#include "support/EngineTest.h"

#include <sys/types.h>

/// A real `cinderwake-cloud` process on a free loopback port, with a database of its own.
class CloudServer {
public:
    enum class Scheme { Http, SelfSignedHttps };

    explicit CloudServer(Scheme scheme = Scheme::Http);
    ~CloudServer();

    /// After `End`, on the same database and port.
    void Start();

    /// Callers can still connect, but get no answer.
    void Freeze() const;

    /// Sends the signal, and returns the exit status, or -1 if the signal has killed it.
    int End(int signal);

    const std::string& Url() const { return url; }
    int Port() const { return port; }
    std::filesystem::path DatabaseFile() const { return folder.path / "cloud.db"; }
    std::filesystem::path Certificate() const { return folder.path / "certificate.pem"; }
    const std::filesystem::path& Folder() const { return folder.path; }

    /// The most memory that it has held so far.
    int PeakMegabytes() const;

private:
    void AwaitUrl(const std::filesystem::path& log);

    TemporaryFolder folder;
    std::vector<std::string> extraArguments;
    std::string url;
    int port = 0;
    pid_t process = 0;
};
