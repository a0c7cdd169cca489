// The hand-over between a second start and the running instance, in one process.
#include "platform/instance/Instance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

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

}  // namespace
