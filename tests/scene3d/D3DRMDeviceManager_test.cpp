// The 3D window's device rules without a display: the first paint, the resize state machine
// and the failures, against a device maker that records what it is asked for.
#include "scene3d/CD3DRMDeviceManager.h"

#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Drives CD3DRMDeviceManager through start, resize, failure and release with no display. The
// manager asks the Recorder for every device through the callback the Fixture hands it, and the
// Recorder notes the driver and size before it answers with a headless device or null. Tests steer
// the outcome by putting driver names in the failing set, then read the manager's state, the
// recorded requests and the captured messages. SetSoftwareOnly has to come before Start where a
// test needs it, because the driver is picked during InitD3D.
struct Made {
    std::string driver;
    int width, height;
};

class Recorder : public CD3DRMDeviceManager::Client {
public:
    bool BuildScene(rm::Root*, const rm::DevicePtr&, const rm::ViewportPtr&, const rm::FramePtr& scene,
                    const rm::FramePtr&) override {
        ++built;
        scene->SetSceneBackgroundRGB(0.4f, 0.5f, 0.6f);
        return true;
    }
    void AfterResize() override { ++resized; }

    rm::DevicePtr Make(const rm::Driver& driver, int w, int h) {
        // Recorded before the failure check, so refused requests count too. The retry test relies
        // on this to see both attempts.
        made.push_back({driver.name, w, h});
        if (failing.count(driver.name)) return nullptr;
        return std::make_shared<rm::Device>(nullptr, w, h);  // headless: nothing is drawn
    }

    int built = 0;
    int resized = 0;
    std::vector<Made> made;
    std::set<std::string> failing;
};

struct Fixture {
    Recorder client;
    // Declared after client because the manager keeps using it through the callback: members are
    // built in order and destroyed in reverse, so the client outlives the manager. The callback
    // captures this, so a Fixture must not be copied or moved.
    CD3DRMDeviceManager rm{client, [this](const rm::Driver& d, int w, int h) { return client.Make(d, w, h); }};
    ui::MessageCapture messages;

    void Start(int w, int h, std::vector<rm::Driver> drivers = rm::DriversFor("Test GPU")) {
        rm.InitD3D(drivers, 24, w, h);
    }
    float Back() const { return rm.GetViewport()->GetBack(); }
};

TEST(D3DRMDeviceManager, FirstPaintMakesDeviceViewportAndScene) {
    Fixture f;
    f.Start(300, 250);
    ASSERT_TRUE(f.rm.GetDevice());
    EXPECT_TRUE(f.rm.IsRunning());
    EXPECT_EQ(f.client.built, 1);
    EXPECT_EQ(f.rm.GetDevice()->GetWidth(), 300);
    EXPECT_EQ(f.rm.GetViewport()->GetHeight(), 250);
    // The back plane tells the paths apart: 10000 after a device is made, 5000 after a resize that
    // keeps the device.
    EXPECT_EQ(f.Back(), 10000.0f);
    EXPECT_EQ(f.rm.GetCamera()->GetParent(), f.rm.GetScene());
    EXPECT_EQ(f.rm.GetDevice()->GetQuality(), rm::RENDER_GOURAUD);
    EXPECT_EQ(f.rm.GetDevice()->GetShades(), 256u);
    unsigned char r, g, b;
    f.rm.BackgroundRGB(r, g, b);
    // The scene's 0.4, 0.5 and 0.6 scaled by 255 give 102, 127.5 and 153. The middle one is
    // expected as 128, so the conversion rounds instead of truncating.
    EXPECT_EQ(r, 102);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 153);
    EXPECT_TRUE(f.messages.Calls().empty());
}

TEST(D3DRMDeviceManager, NoDeviceWithoutDriverOrClientArea) {
    // An empty driver list and a zero width must end alike: one message, no scene built, and a
    // manager that can still be called.
    for (const bool noDriver : {true, false}) {
        Fixture f;
        if (noDriver) f.Start(300, 250, {});
        else f.Start(0, 250);
        EXPECT_FALSE(f.rm.GetDevice());
        EXPECT_FALSE(f.rm.IsRunning());
        EXPECT_EQ(f.client.built, 0);
        ASSERT_EQ(f.messages.Calls().size(), 1u);
        EXPECT_EQ(f.messages.Calls()[0].text, "Failed to create the D3DRM device.\n");
        EXPECT_EQ(f.rm.Render(0), E_FAIL);
        f.rm.Resize(300, 250);  // stays without a device
        EXPECT_FALSE(f.rm.GetDevice());
        // Starts from 1 so that the zero sum proves the call wrote black to all three when there
        // is no scene to ask.
        unsigned char r = 1, g = 1, b = 1;
        f.rm.BackgroundRGB(r, g, b);
        EXPECT_EQ(r + g + b, 0);
    }
}

TEST(D3DRMDeviceManager, FailedChosenDriverRetriesDriverZero) {
    Fixture f;
    // Makes entry 1, RGB Emulation, the chosen driver. Otherwise driver 0 would be the first try
    // and the fallback could not be seen.
    f.rm.SetSoftwareOnly(true);
    f.client.failing = {"RGB Emulation"};
    f.Start(300, 250);
    ASSERT_EQ(f.client.made.size(), 2u);
    EXPECT_EQ(f.client.made[0].driver, "RGB Emulation");
    EXPECT_EQ(f.client.made[1].driver, "OpenGL Test GPU");
    EXPECT_EQ(f.rm.ChosenDriver(), 0);
    EXPECT_TRUE(f.rm.IsRunning());
}

TEST(D3DRMDeviceManager, ShrinkKeepsTheDeviceAndGrowMakesANewOne) {
    Fixture f;
    f.Start(300, 250);
    const rm::DevicePtr first = f.rm.GetDevice();

    f.rm.Resize(300, 250);  // nothing changed, nothing pending
    EXPECT_EQ(f.client.resized, 0);

    // Both sides fit in the 300 by 250 device, so only the viewport changes and the maker is not
    // asked again.
    f.rm.Resize(200, 100);
    EXPECT_EQ(f.rm.GetDevice(), first);
    EXPECT_EQ(f.rm.GetViewport()->GetWidth(), 200);
    EXPECT_EQ(f.Back(), 5000.0f);
    EXPECT_EQ(f.client.made.size(), 1u);
    EXPECT_EQ(f.client.resized, 1);

    // Height 100 would still fit, but one side beyond the device is enough to need a new one.
    f.rm.Resize(400, 100);  // wider than the device
    EXPECT_NE(f.rm.GetDevice(), first);
    EXPECT_EQ(f.rm.GetDevice()->GetWidth(), 400);
    EXPECT_EQ(f.Back(), 10000.0f);
    EXPECT_EQ(f.client.made.size(), 2u);
    EXPECT_EQ(f.client.resized, 2);
    EXPECT_TRUE(f.rm.IsRunning());
}

TEST(D3DRMDeviceManager, ZeroSizeIsPendingAndTheNextSizeIsAppliedEvenWhenUnchanged) {
    Fixture f;
    f.Start(300, 250);
    // A zero size keeps the device and only marks the resize as pending. The mark is what gets the
    // next 300 by 250 applied, although the same call without it does nothing, as the shrink test
    // shows.
    f.rm.Resize(0, 0);
    EXPECT_TRUE(f.rm.IsResizePending());
    EXPECT_TRUE(f.rm.GetDevice());
    f.rm.Resize(300, 250);
    EXPECT_FALSE(f.rm.IsResizePending());
    EXPECT_EQ(f.client.resized, 1);
    EXPECT_EQ(f.Back(), 5000.0f);
}

TEST(D3DRMDeviceManager, FailedGrowKeepsTheSceneUntilASizeWorks) {
    Fixture f;
    f.Start(300, 250);
    const rm::FramePtr scene = f.rm.GetScene();
    const rm::FramePtr camera = f.rm.GetCamera();

    // Both drivers must fail, since a failure of the chosen one alone is caught by the retry with
    // driver 0.
    f.client.failing = {"OpenGL Test GPU", "RGB Emulation"};
    f.rm.Resize(500, 400);
    EXPECT_TRUE(f.messages.Saw("Failed to create the D3DRM device.\n"));
    EXPECT_FALSE(f.rm.GetDevice());
    EXPECT_FALSE(f.rm.GetViewport());
    EXPECT_FALSE(f.rm.IsRunning());
    EXPECT_EQ(f.rm.GetScene(), scene);
    EXPECT_EQ(f.rm.GetCamera(), camera);
    EXPECT_EQ(f.rm.Render(0), E_FAIL);

    f.client.failing.clear();
    // Scene and camera outlived the lost device, so this resize only has to make a device and
    // viewport around them.
    f.rm.Resize(500, 400);
    ASSERT_TRUE(f.rm.GetDevice());
    EXPECT_EQ(f.rm.GetScene(), scene);
    EXPECT_TRUE(f.rm.IsRunning());
    EXPECT_EQ(f.client.built, 1);  // the scene was kept, not built again
}

TEST(D3DRMDeviceManager, GrowWithAFailingDriverFallsBackToDriverZero) {
    Fixture f;
    f.rm.SetSoftwareOnly(true);
    f.Start(300, 250);
    // Set after Start, so the first device is made with RGB Emulation and only the grow has to
    // fall back.
    f.client.failing = {"RGB Emulation"};
    f.rm.Resize(500, 400);
    EXPECT_TRUE(f.messages.Saw("Not enough vidmem to use the 3D hardware device.\nUsing software rendering."));
    EXPECT_EQ(f.rm.ChosenDriver(), 0);
    EXPECT_EQ(f.rm.GetDevice()->GetWidth(), 500);
    EXPECT_TRUE(f.rm.IsRunning());
}

TEST(D3DRMDeviceManager, ReleaseTwiceAndRenderWithoutDeviceFailCleanly) {
    Fixture f;
    f.Start(300, 250);
    f.rm.ReleaseD3D();
    // The second call finds nothing left to release and must be harmless.
    f.rm.ReleaseD3D();
    EXPECT_FALSE(f.rm.GetScene());
    EXPECT_FALSE(f.rm.IsRunning());
    EXPECT_EQ(f.rm.Render(1.0f), E_FAIL);
}

}  // namespace
