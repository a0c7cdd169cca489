// The hand-over between a second start and the running instance, in one process.
#include "platform/instance/Instance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const wxString kName = "hortivo-instance-test";

// Polls like the frame's timer does, for at most a few seconds.
std::optional<wxString> WaitForHandOver(instance::HandOverReceiver& receiver) {
    for (int i = 0; i < 300; ++i) {
        if (auto payload = receiver.Poll()) return payload;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

TEST(Instance, ImportNameAndEmptyHandOverArrive) {
    instance::HandOverReceiver receiver;
    ASSERT_TRUE(receiver.Listen(kName));
    struct stat st {};
    ASSERT_EQ(::stat(instance::SocketPath(kName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    for (const wxString& sent : {wxString::FromUTF8("/home/u/dom ogrodowy ż.wrl"), wxString()}) {
        bool ok = false;
        std::thread sender([&] { ok = instance::SendHandOver(kName, sent, 200); });
        const auto got = WaitForHandOver(receiver);
        sender.join();
        EXPECT_TRUE(ok);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, sent);
    }
    EXPECT_FALSE(receiver.Poll().has_value());
}

TEST(Instance, SenderGivesUpWithoutAReceiverAndQueuesForABusyOne) {
    EXPECT_FALSE(instance::SendHandOver(kName, "x.wrl", 200));

    // A receiver that does not look right now still gets the name later.
    instance::HandOverReceiver receiver;
    ASSERT_TRUE(receiver.Listen(kName));
    EXPECT_TRUE(instance::SendHandOver(kName, "x.wrl", 200));
    const auto got = WaitForHandOver(receiver);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, "x.wrl");
}

TEST(Instance, OverlongPayloadIsDroppedAndTheNextOneStillArrives) {
    instance::HandOverReceiver receiver;
    ASSERT_TRUE(receiver.Listen(kName));
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, instance::SocketPath(kName).c_str());
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        const std::string big(instance::kMaxPayload + 100, 'a');
        ASSERT_EQ(::send(fd, big.data(), big.size(), 0), static_cast<ssize_t>(big.size()));
        ::close(fd);
    }
    EXPECT_TRUE(instance::SendHandOver(kName, "y.wrl", 200));
    const auto got = WaitForHandOver(receiver);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, "y.wrl");
}

TEST(Instance, ListeningReplacesAStaleSocket) {
    {
        instance::HandOverReceiver first;
        ASSERT_TRUE(first.Listen(kName));
    }
    // A crashed instance leaves its socket file behind.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, instance::SocketPath(kName).c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    instance::HandOverReceiver receiver;
    EXPECT_TRUE(receiver.Listen(kName));
    EXPECT_TRUE(instance::SendHandOver(kName, "z", 200));
    EXPECT_TRUE(WaitForHandOver(receiver).has_value());
}

// A connection of our own that sends `bytes` (nothing at all when empty) and, unless
// `keepOpen`, closes; the descriptor stays open otherwise and is returned.
int Connect(const std::string& bytes, bool keepOpen = false) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, instance::SocketPath(kName).c_str());
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    if (!bytes.empty()) {
        EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    }
    if (keepOpen) return fd;
    ::close(fd);
    return -1;
}

std::string Framed(const std::string& argument, std::size_t claimed) {
    std::string bytes(instance::kHandOverMagic);
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((claimed >> (8 * i)) & 0xFF);
    return bytes + argument;
}

// Whatever is not a whole message of ours is dropped without a trace: the good message sent
// after it is the only one that arrives, and silent senders still connected hold nothing up.
TEST(Instance, OnlyWellFormedMessagesArrive) {
    instance::HandOverReceiver receiver;
    ASSERT_TRUE(receiver.Listen(kName));
    const std::string bad[] = {
        std::string("\x89\x01garbage\xff\x00", 11),  // binary garbage
        "/home/u/dom.wrl",                             // a bare name, as an old sender wrote it
        Framed("dom.wrl", 3),                          // longer than it says
        Framed("dom", 7),                              // shorter than it says
        Framed(std::string("\xC3") + "(bad.wrl", 9),   // not UTF-8
        Framed("a\nb.wrl", 7),                         // a control character
        Framed(std::string(instance::kMaxPayload + 1, 'a'), instance::kMaxPayload + 1),
    };
    // Polled after each, as the frame's timer does, so that the queue never fills.
    auto sent = [&](const std::string& bytes, bool keepOpen = false) {
        const int fd = Connect(bytes, keepOpen);
        EXPECT_FALSE(receiver.Poll().has_value());
        return fd;
    };
    const int silent1 = sent("", true);
    for (const std::string& bytes : bad) sent(bytes);
    sent("");  // a connection that sends nothing is no New
    const int silent2 = sent(Framed("", 0).substr(0, 5), true);
    EXPECT_TRUE(instance::SendHandOver(kName, wxString::FromUTF8("/home/u/róża.wrl"), 200));
    const auto got = WaitForHandOver(receiver);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, wxString::FromUTF8("/home/u/róża.wrl"));
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(receiver.Poll().has_value());
    ::close(silent1);
    ::close(silent2);
    EXPECT_FALSE(receiver.Poll().has_value());

    // The empty message is a New.
    Connect(Framed("", 0));
    const auto empty = WaitForHandOver(receiver);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

// A flood of senders is turned away past the few in hand; once they are gone, hand-overs
// arrive again.
TEST(Instance, AFloodOfSilentSendersIsBounded) {
    instance::HandOverReceiver receiver;
    ASSERT_TRUE(receiver.Listen(kName));
    std::vector<int> silent;
    for (std::size_t i = 0; i < instance::HandOverReceiver::kMaxPending + 4; ++i) {
        silent.push_back(Connect("", true));
        receiver.Poll();
    }
    for (int fd : silent) ::close(fd);
    EXPECT_TRUE(instance::SendHandOver(kName, "/x.wrl", 200));
    const auto got = WaitForHandOver(receiver);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, "/x.wrl");
}

}  // namespace
