#include "platform/instance/Instance.h"

#include "platform/fs/Paths.h"

#include <wx/snglinst.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace instance {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until `deadline`, never negative.
int Remaining(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool FillAddress(const std::filesystem::path& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    const std::string s = path.string();
    if (s.empty() || s.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, s.c_str(), s.size() + 1);
    return true;
}

bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, Remaining(deadline));
        if (r > 0) return true;
        if (r == 0) return false;
        if (errno != EINTR) return false;
    }
}

class FdCloser {
public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

private:
    int m_fd;
};

wxString DecodePayload(const std::string& bytes) {
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    // Only empty or not matters to the receiver, so a name that is not UTF-8 must not turn
    // into "no name".
    if (text.empty() && !bytes.empty()) text = wxString::From8BitData(bytes.data(), bytes.size());
    return text;
}

// Reads one sender's payload: everything up to its end of stream, within a short wait.
std::optional<wxString> ReadPayload(int fd) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(200);
    std::string bytes;
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n == 0) return DecodePayload(bytes);
        if (n > 0) {
            bytes.append(buffer, static_cast<std::size_t>(n));
            if (bytes.size() > kMaxPayload) return std::nullopt;
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return std::nullopt;
        if (!WaitFor(fd, POLLIN, deadline)) return std::nullopt;
    }
}

}  // namespace

std::filesystem::path RuntimeFolder() { return fsys::ScratchFolder(); }

std::filesystem::path SocketPath(const wxString& name) {
    const auto folder = RuntimeFolder();
    if (folder.empty()) return {};
    return folder / (std::string(name.utf8_str()) + ".sock");
}

SingleInstanceLock::SingleInstanceLock() = default;
SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::Create(const wxString& name) {
    const auto folder = RuntimeFolder();
    if (folder.empty()) {
        m_error = errno ? errno : EACCES;
        return false;
    }
    m_checker = std::make_unique<wxSingleInstanceChecker>();
    errno = 0;
    if (!m_checker->Create(name + ".lock", wxString::FromUTF8(folder.string()))) {
        m_error = errno ? errno : EACCES;
        m_checker.reset();
        return false;
    }
    return true;
}

bool SingleInstanceLock::IsAnotherRunning() const { return m_checker && m_checker->IsAnotherRunning(); }

bool SendHandOver(const wxString& name, const wxString& payload, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    sockaddr_un addr;
    if (!FillAddress(SocketPath(name), addr)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    FdCloser closer(fd);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN) return false;
        if (!WaitFor(fd, POLLOUT, deadline)) return false;
        int err = 0;
        socklen_t len = sizeof err;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) return false;
    }
    std::string bytes(payload.utf8_str());
    if (bytes.size() > kMaxPayload) bytes.resize(kMaxPayload);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLOUT, deadline)) continue;
        return false;
    }
    // The data stays queued for the receiver after we close, even when it is busy right now.
    ::shutdown(fd, SHUT_WR);
    return true;
}

HandOverReceiver::~HandOverReceiver() { Close(); }

bool HandOverReceiver::Listen(const wxString& name) {
    Close();
    const auto path = SocketPath(name);
    sockaddr_un addr;
    if (!FillAddress(path, addr)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    ::unlink(path.c_str());
    // The socket is created with no permissions for anyone else from the start.
    const mode_t old = ::umask(0177);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    ::umask(old);
    if (bound != 0 || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

void HandOverReceiver::Close() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_path.c_str());
    m_path.clear();
}

std::optional<wxString> HandOverReceiver::Poll() {
    while (m_fd >= 0) {
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return std::nullopt;
        }
        FdCloser closer(client);
        ucred cred{};
        socklen_t len = sizeof cred;
        if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || cred.uid != ::getuid()) continue;
        if (auto payload = ReadPayload(client)) return payload;
    }
    return std::nullopt;
}

}  // namespace instance
