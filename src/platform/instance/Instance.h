// One running program per user, and the hand-over of a second start's request to it.
// The lock and the socket live in the user's private runtime folder (mode 0700); the socket
// itself is mode 0600 and the receiver accepts only peers of its own uid. The payload is a
// short UTF-8 text (an import file name, or nothing).
#pragma once

#include <wx/string.h>

#include <filesystem>
#include <memory>
#include <optional>

class wxSingleInstanceChecker;

namespace instance {

// Longest payload, in bytes, that travels; a longer name is cut at this length by the sender
// and a receiver that sees more drops the connection.
constexpr std::size_t kMaxPayload = 4096;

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

// The running instance's end of the hand-over. It never blocks for long: Poll() looks for a
// waiting sender, reads its payload (briefly waiting for it) and returns it.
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

    // One hand-over from a sender of our uid, or nothing. Senders of another uid, and
    // payloads longer than kMaxPayload, are dropped.
    std::optional<wxString> Poll();

    int Descriptor() const { return m_fd; }

private:
    int m_fd = -1;
    std::filesystem::path m_path;
};

}  // namespace instance
