// The sample data the build writes: the settings file that points the program at it, and
// ground textures that look like ground.
#include "platform/registry/IniFile.h"
#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(SampleData, MachineSettingsPointAtTheDataFolder) {
    registry::IniFile ini;
    const fs::path file = fs::path(HORTIVO_BINARY_DIR) / registry::kMachineFileName;
    ASSERT_TRUE(fs::exists(file));
    ASSERT_TRUE(ini.Load(file));
    // canonical resolves links and relative parts, so the comparisons below are by location and
    // not by spelling. It throws for a path that does not exist, so each folder named in the
    // settings must also be present on disk.
    const fs::path data = fs::canonical(HORTIVO_SAMPLE_DATA);
    namespace keys = registry::keys;
    const auto app = ini.Get(keys::kMachinePath, keys::kAppPath);
    ASSERT_TRUE(app);
    EXPECT_EQ(fs::canonical(app->utf8_string()), data);
    struct Case {
        const char* name;
        const char* folder;
    };
    const Case cases[] = {{keys::kTextures, "Tekstury"},
                          {keys::kPreviews, "Obrazki"},
                          {keys::kObjects, "Obiekty"},
                          {keys::kImport, "Obiekty/import"}};
    // A missing entry ends the test before its value is dereferenced, and the entry's name is
    // printed with the failure.
    for (const Case& c : cases) {
        const auto value = ini.Get(keys::kMachinePath, c.name);
        ASSERT_TRUE(value) << c.name;
        EXPECT_EQ(fs::canonical(value->utf8_string()), data / c.folder) << c.name;
    }
    // The setting is stored as text. Comparing whole optionals makes a missing entry fail too,
    // without a separate check.
    EXPECT_EQ(ini.Get(keys::kMachineSettings, keys::kShowOutro), std::optional<wxString>("0"));
}

// Mean absolute difference of grey values between two columns.
double ColumnDifference(const wxImage& image, int a, int b) {
    // The green channel stands in for grey. The sum is divided by the height, so the result is in
    // grey levels per pixel whatever the picture's size.
    double sum = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        sum += std::abs(image.GetGreen(a, y) - image.GetGreen(b, y));
    return sum / image.GetHeight();
}

TEST(SampleData, GroundTexturesAreTiledNoise) {
    // wxImage can read JPEG only once its handler is registered, so this must come before the
    // first LoadFile.
    wxInitAllImageHandlers();
    struct Case {
        const char* file;
        int size;
    };
    const Case cases[] = {{"Tekstury/terrain/trawa01.jpg", 512},
                          {"Tekstury/terrain/ziemia.jpg", 512},
                          {"Tekstury/terrain/snieg.jpg", 512},
                          {"defTer.jpg", 1024}};
    for (const Case& c : cases) {
        wxImage image;
        ASSERT_TRUE(image.LoadFile(wxString::FromUTF8((fs::path(HORTIVO_SAMPLE_DATA) / c.file).string()),
                                   wxBITMAP_TYPE_JPEG))
            << c.file;
        EXPECT_EQ(image.GetWidth(), c.size) << c.file;
        EXPECT_EQ(image.GetHeight(), c.size) << c.file;
        // Not a flat colour: the green channel varies visibly.
        double sum = 0, sum2 = 0;
        const int n = image.GetWidth() * image.GetHeight();
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                const double g = image.GetGreen(x, y);
                sum += g;
                sum2 += g * g;
            }
        const double mean = sum / n;
        // The standard deviation is the root of the mean square less the squared mean. A picture
        // half 96 and half 104 has mean 100 and mean square 10016, which gives exactly 4 and just
        // fails.
        EXPECT_GT(std::sqrt(sum2 / n - mean * mean), 4.0) << c.file;
        // Seamless: the last column continues into the first as smoothly as neighbours do.
        const int w = image.GetWidth();
        // The step over the seam is measured against two neighbouring columns in the middle. If
        // those differ by 3 on average, the seam must stay below 7. The added 1 keeps the limit
        // above zero when the middle columns are equal.
        EXPECT_LT(ColumnDifference(image, w - 1, 0), 2.0 * ColumnDifference(image, w / 2, w / 2 + 1) + 1.0) << c.file;
    }
}

}  // namespace
