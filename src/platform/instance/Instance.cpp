/*
 * Keeps a per-user lock and passes one short text from a second start to the running program over
 * a Unix socket. The sender connects, writes header, length and text, then shuts down its writing
 * side; that end of stream is what makes the receiver parse the message. The receiver must
 * Listen() first and then be polled: Poll() moves connections from the listening socket into
 * m_pending and reads them there without waiting. Both ends derive the socket's path from the same
 * name through SocketPath, so they meet only when given equal names.
 */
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
    // The path must leave room for its terminating zero. A longer one is refused, since a cut path
    // would name another socket; an empty one comes from a missing runtime folder.
    if (s.empty() || s.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, s.c_str(), s.size() + 1);
    return true;
}

bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        // The time left is worked out again on each turn, so repeated signals cannot stretch the
        // wait beyond the deadline. Once it has passed, poll still looks once without waiting.
        const int r = ::poll(&p, 1, Remaining(deadline));
        if (r > 0) return true;
        if (r == 0) return false;
        if (errno != EINTR) return false;
    }
}

// Owns the sender's descriptor, so that every return after the socket is made closes it. Copying
// is barred because two owners would close the same number twice.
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

// The argument of a whole message, or nothing when the bytes are not one: a header of our
// own, the length, then exactly that many bytes of UTF-8 text without control characters.
std::optional<wxString> ParseMessage(const std::string& bytes) {
    const std::size_t header = kHandOverMagic.size() + 4;
    if (bytes.size() < header || bytes.compare(0, kHandOverMagic.size(), kHandOverMagic) != 0) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + kHandOverMagic.size();
    // The length is four bytes, lowest first: 05 01 00 00 is 261. The magic has 19 bytes, so a
    // 5-byte argument makes a message of exactly 28 bytes.
    const std::size_t length = std::size_t(p[0]) | std::size_t(p[1]) << 8 | std::size_t(p[2]) << 16 | std::size_t(p[3]) << 24;
    if (length > kMaxPayload || bytes.size() != header + length) return std::nullopt;
    const std::string_view argument(bytes.data() + header, length);
    // The cast keeps bytes from 0x80 up, which are parts of UTF-8 characters, from comparing as
    // negative and being refused where char is signed.
    for (const char c : argument)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    const wxString text = wxString::FromUTF8(argument.data(), argument.size());
    if (text.empty() && !argument.empty()) return std::nullopt;  // not UTF-8
    // An empty argument gives an empty text, which is a message; only nullopt means that there was
    // none.
    return text;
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
        // EACCES fills in when errno is 0, so a failure leaves a nonzero code.
        m_error = errno ? errno : EACCES;
        return false;
    }
    m_checker = std::make_unique<wxSingleInstanceChecker>();
    // Cleared so that an error left by an earlier call is not reported as this one's.
    errno = 0;
    if (!m_checker->Create(name + ".lock", wxString::FromUTF8(folder.string()))) {
        m_error = errno ? errno : EACCES;
        // Without a checker IsAnotherRunning() answers false, so a failed Create() must be told
        // from "no other instance" by its own result.
        m_checker.reset();
        return false;
    }
    return true;
}

bool SingleInstanceLock::IsAnotherRunning() const { return m_checker && m_checker->IsAnotherRunning(); }

bool SendHandOver(const wxString& name, const wxString& payload, int timeoutMs) {
    // One deadline covers connecting and sending together, rather than each wait getting the full
    // time.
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
    std::string argument(payload.utf8_str());
    // The connection is already open here; closing it unused gives the receiver zero bytes, which
    // ParseMessage refuses.
    if (argument.size() > kMaxPayload) return false;  // a cut name would name another file
    std::string bytes(kHandOverMagic);
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((argument.size() >> (8 * i)) & 0xFF);
    bytes += argument;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a vanished receiver into an error return; otherwise SIGPIPE could end
        // the process. A send may take only part of the bytes, hence the running count.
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
    // True means that the bytes are queued in the socket, not that the receiver has read or
    // accepted them.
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
    // The mask belongs to the whole process, so the old one is put back straight after bind,
    // whether or not bind worked.
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    ::umask(old);
    if (bound != 0 || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    // The members are set only once everything has worked, so after a failure IsListening() is
    // false and Poll() returns nothing.
    m_fd = fd;
    m_path = path;
    return true;
}

void HandOverReceiver::Close() {
    for (Pending& p : m_pending) ::close(p.fd);
    m_pending.clear();
    // Only an object that listened goes on to unlink the path; one that never did must not remove
    // a socket file it does not own.
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_path.c_str());
    m_path.clear();
}

// Empties the queue of waiting connections. The listening socket does not block, so the loop ends
// when accept4 finds no more; an interrupted call or a client that left early is just passed over.
void HandOverReceiver::AcceptWaiting() {
    for (;;) {
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        ucred cred{};
        socklen_t len = sizeof cred;
        // The uid comes from the kernel, not from anything the sender writes.
        const bool sameUser = ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::getuid();
        // A flood of connections must not grow without end: past the few in hand, new ones go.
        if (!sameUser || m_pending.size() >= kMaxPending) {
            ::close(client);
            continue;
        }
        // The deadline is fixed at connection time and does not move when bytes arrive, so a
        // sender that trickles data cannot hold its place for good.
        m_pending.push_back({client, {}, Clock::now() + std::chrono::milliseconds(kSenderTimeoutMs)});
    }
}

// Reads what has arrived; true when the sender is done with it (its message complete or the
// connection to be dropped), with `message` set only for a well-formed one.
bool HandOverReceiver::ReadAvailable(Pending& pending, std::optional<wxString>& message) {
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::recv(pending.fd, buffer, sizeof buffer, 0);
        // End of stream is the only point where the bytes are parsed; a complete message whose
        // sender has not shut down yet still waits.
        if (n == 0) {
            message = ParseMessage(pending.bytes);
            return true;
        }
        if (n > 0) {
            pending.bytes.append(buffer, static_cast<std::size_t>(n));
            // The largest valid message is 19 + 4 + 4096 = 4119 bytes. Stopping beyond that bounds
            // the memory a sender can use.
            if (pending.bytes.size() > kHandOverMagic.size() + 4 + kMaxPayload) return true;
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return true;
        return Clock::now() >= pending.deadline;  // a silent sender is given up in the end
    }
}

// Goes through the pending senders in order of arrival, closing and erasing the finished ones.
// Dropped senders do not end the pass, but the first message does; later ones keep their place for
// the next call.
std::optional<wxString> HandOverReceiver::TakeFinished() {
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        std::optional<wxString> message;
        if (!ReadAvailable(*it, message)) {
            ++it;
            continue;
        }
        ::close(it->fd);
        it = m_pending.erase(it);
        if (message) return message;
    }
    return std::nullopt;
}

std::optional<wxString> HandOverReceiver::Poll() {
    if (m_fd < 0) return std::nullopt;
    // Senders that are done go first, so that they make room for those still waiting.
    if (auto message = TakeFinished()) return message;
    AcceptWaiting();
    // The second pass lets a sender that wrote everything before being accepted be answered in
    // this same Poll().
    return TakeFinished();
}

}  // namespace instance
