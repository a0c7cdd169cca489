// The preview pictures the sample data maker draws for the shipped catalogue.
#include "catalogue/CPlantCatalog.h"
#include "plants/PlantPicture.h"

#include "controls/CPicture.h"
#include "resources/Folders.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <functional>
#include <set>
#include <string>

namespace {

TEST(SamplePreviews, EveryPlantHasItsOwnPicture) {
    // The image handlers must be registered before wxImage can decode formats such as JPEG.
    wxInitAllImageHandlers();
    const wxString folder = wxString::FromUTF8(HORTIVO_SAMPLE_DATA);
    g_strPreviewsFolder = folder + "/Obrazki";
    CPlantCatalog catalog;
    catalog.LoadIndex(folder);
    ASSERT_GT(catalog.m_nCount, 0);

    CPicture picture;
    PlantRecord none;
    ASSERT_TRUE(LoadPlantPreview(picture, none)) << "empty.jpg";

    std::set<size_t> seen;
    for (int pos = 0; pos < catalog.m_nCount; ++pos) {
        PlantRecord record;
        ASSERT_TRUE(catalog.ReadRecordAt(pos, record));
        ASSERT_TRUE(LoadPlantPreview(picture, record)) << record.m_strPictureName;
        const wxImage image = picture.ToImage();
        EXPECT_EQ(image.GetSize(), wxSize(200, 200));
        // 200 x 200 pixels of three bytes make 120000 bytes.
        const std::string pixels(reinterpret_cast<const char*>(image.GetData()), 200 * 200 * 3);
        // Keeps a hash instead of the pixels; insert reports false in second when an earlier plant
        // had the same one.
        EXPECT_TRUE(seen.insert(std::hash<std::string>{}(pixels)).second)
            << record.m_strLatinName << " looks like another plant";
    }
    // The folder is a global that outlives this test, so it is emptied again.
    g_strPreviewsFolder.clear();
}

}  // namespace
