// One running program per user, and the hand-over of a second start's request to it.
// The lock and the socket live in the user's private runtime folder (mode 0700); the socket
// itself is mode 0600 and the receiver accepts only peers of its own uid. A message is a
// header the program writes itself, the argument's length, then the argument: a short UTF-8
// text (an import file name, or nothing). Whatever else arrives is dropped.
#pragma once

#include <wx/string.h>

#include <chrono>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class wxSingleInstanceChecker;

namespace instance {

// Longest argument, in bytes, that travels; the sender refuses a longer name (cut, it would
// name another file) and a receiver that sees more drops the connection.
constexpr std::size_t kMaxPayload = 4096;
// The header every message starts with.
constexpr std::string_view kHandOverMagic = "HORTIVO-HANDOVER-1\n";

// Where the lock file and the socket of `name` live.
std::filesystem::path RuntimeFolder();
std::filesystem::path SocketPath(const wxString& name);

// The per-user single-instance lock.
class SingleInstanceLock {
public:
    SingleInstanceLock();
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // False when the lock could not be set up at all; ErrorCode() then holds errno.
    bool Create(const wxString& name);
    bool IsAnotherRunning() const;
    int ErrorCode() const { return m_error; }

private:
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    int m_error = 0;
};

// Sends `payload` to the running instance's receiver. Gives up when nothing answers within
// `timeoutMs` milliseconds in all; returns whether the whole payload was handed over.
bool SendHandOver(const wxString& name, const wxString& payload, int timeoutMs);

// The running instance's end of the hand-over. It never blocks: Poll() takes the senders
// waiting, reads what each has sent so far and returns the first whole message; a sender that
// has not finished stays for the next Poll(), until kSenderTimeoutMs after it connected.
class HandOverReceiver {
public:
    HandOverReceiver() = default;
    ~HandOverReceiver();
    HandOverReceiver(const HandOverReceiver&) = delete;
    HandOverReceiver& operator=(const HandOverReceiver&) = delete;

    // Replaces a stale socket left by an ended instance (the caller holds the lock).
    bool Listen(const wxString& name);
    bool IsListening() const { return m_fd >= 0; }
    void Close();

    // One hand-over from a sender of our uid, or nothing. Senders of another uid, messages
    // without the header, of another length than they say, longer than kMaxPayload or not UTF-8
    // text, and senders that send nothing, are dropped.
    std::optional<wxString> Poll();

    int Descriptor() const { return m_fd; }

    // Senders in hand at one time; more are turned away until these are done.
    static constexpr std::size_t kMaxPending = 8;
    static constexpr int kSenderTimeoutMs = 2000;

private:
    struct Pending {
        int fd = -1;
        std::string bytes;
        std::chrono::steady_clock::time_point deadline;
    };
    void AcceptWaiting();
    std::optional<wxString> TakeFinished();
    static bool ReadAvailable(Pending& pending, std::optional<wxString>& message);

    int m_fd = -1;
    std::filesystem::path m_path;
    std::list<Pending> m_pending;
};

}  // namespace instance
