/*
 * Runs the cloud service as a child process and controls it with signals. Start launches it, and
 * AwaitUrl learns the address from its log. End forgets the process but keeps port, arguments and
 * database, so another Start brings the service back at the same address.
 */
#include "support/CloudServer.h"

#include "support/Files.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace fs = std::filesystem;

namespace {

/// The process writes to the log, and does not outlive a test that crashes.
pid_t Launch(std::vector<std::string> command, const fs::path& log)
{
    // Built before the fork, so that the child need not allocate memory between fork and exec.
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // Truncating here, before the child exists, keeps AwaitUrl from reading the address of an
    // earlier run. The copies made by dup2 do not inherit O_CLOEXEC, so the log stays open as
    // standard output and error.
    const int output = open(log.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only if execvp fails.
        _exit(EXIT_FAILURE);
    }
    close(output);
    if (child < 0)
        throw std::runtime_error("cannot start " + command[0]);
    return child;
}

int AwaitExit(pid_t process)
{
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

CloudServer::CloudServer(Scheme scheme)
{
    if (scheme == Scheme::SelfSignedHttps) {
        const fs::path key = folder.path / "key.pem";
        AwaitExit(Launch({"openssl", "req", "-x509", "-nodes", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                          "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                          Certificate()},
                         folder.path / "openssl.log"));
        extraArguments = {"--cert", Certificate(), "--key", key};
    }
    Start();
}

CloudServer::~CloudServer()
{
    // SIGKILL also ends a process that Freeze has stopped.
    End(SIGKILL);
}

void CloudServer::Start()
{
    // Port 0 lets the system choose a free one at first. Later starts pass the port that was read
    // then.
    std::vector<std::string> command{BuildFolder() / "cinderwake-cloud", "--db", DatabaseFile(), "--listen",
                                     fmt::format("127.0.0.1:{}", port)};
    command.insert(command.end(), extraArguments.begin(), extraArguments.end());
    const fs::path log = folder.path / "server.log";
    process = Launch(command, log);
    AwaitUrl(log);
}

void CloudServer::AwaitUrl(const fs::path& log)
{
    std::string text;
    // The closing newline shows that the address is complete. An early exit ends the wait as well.
    while (!(text = ReadFile(log)).ends_with('\n') && waitpid(process, nullptr, WNOHANG) == 0)
        std::this_thread::yield();

    const size_t start = text.find("http");
    if (start == std::string::npos)
        throw std::runtime_error("the server did not start: " + text);
    url = text.substr(start, text.find('\n') - start);
    port = std::stoi(url.substr(url.rfind(':') + 1));
}

void CloudServer::Freeze() const
{
    kill(process, SIGSTOP);
    // Waits until the stop has taken effect.
    waitpid(process, nullptr, WUNTRACED);
}

int CloudServer::End(int signal)
{
    if (process == 0)
        return -1;
    kill(process, signal);
    // Zeroed so that a second End, or the destructor, signals nobody.
    return AwaitExit(std::exchange(process, 0));
}

int CloudServer::PeakMegabytes() const
{
    constexpr std::string_view label = "VmHWM:";
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process));
    // The kernel reports kibibytes: "VmHWM: 20480 kB" gives 20.
    return std::stoi(status.substr(status.find(label) + label.size())) / 1024;
}
