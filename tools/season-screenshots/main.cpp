// Writes the README's pictures of the sample garden in the 3D view: "3d-summer.png" in July
// and "3d-winter.png" in January, into the folder given (doc/screenshots). It runs the program
// itself on a display with the sample data of the build it belongs to, plants the garden as
// the plant tools do, and takes each month as the season command shows it.
// scripts/season-screenshots.sh builds it and runs it on a screen of its own.
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CPlanObject.h"
#include "planview/CPlotSizeDlg.h"
#include "planview/CVerdelView.h"
#include "platform/registry/Registry.h"
#include "view3d/C3DHostDlg.h"
#include "view3d/C3DHostWindow.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"
#include "view3d/SeasonPreview.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// The garden: catalogue species at plot positions (metres from the plot's centre, z away from
// the camera) and growth (20 is the young size).
struct Planting {
    int species;
    float x, z;
    int growth;
};
const Planting kGarden[] = {
    // Trees at the back: deciduous and evergreen, and the larch that drops its needles.
    {30, -17.0f, 20.0f, 9},    // Quercus robur
    {10, -10.0f, 17.0f, 13},   // Acer platanoides
    {20, -3.5f, 18.0f, 15},    // Betula pendula
    {110, 2.5f, 17.0f, 9},     // Picea abies
    {120, 8.0f, 18.0f, 10},    // Larix decidua
    {60, 14.0f, 15.0f, 22},    // Sorbus aucuparia
    // Shrubs and conifers in the middle.
    {140, -13.0f, 8.0f, 40},   // Thuja occidentalis
    {170, -9.5f, 8.5f, 30},    // Syringa vulgaris
    {200, -5.5f, 6.5f, 45},    // Rosa canina
    {90, -1.0f, 9.0f, 40},     // Magnolia × soulangeana
    {130, 3.0f, 8.0f, 25},     // Taxus baccata
    {320, 6.5f, 7.0f, 40},     // Hamamelis × intermedia
    {180, 10.0f, 7.5f, 40},    // Forsythia × intermedia
    {640, 13.5f, 8.5f, 25},    // Phyllostachys aureosulcata
    // The border in front: roses, perennials, grasses and evergreen shrubs.
    {240, -10.0f, 2.0f, 60},   // Buxus sempervirens
    {420, -7.0f, 2.5f, 60},    // Miscanthus sinensis
    {190, -4.0f, 1.5f, 60},    // Hydrangea macrophylla
    {210, -1.5f, 2.0f, 60},    // Rosa rugosa
    {220, 1.0f, 3.0f, 50},     // Rhododendron catawbiense
    {310, 3.5f, 2.0f, 60},     // Jasminum nudiflorum
    {230, 6.0f, 2.5f, 60},     // Berberis thunbergii
    {160, 8.5f, 2.0f, 60},     // Pinus mugo
    {340, -5.5f, -1.0f, 90},   // Paeonia lactiflora
    {360, -3.5f, -1.5f, 90},   // Echinacea purpurea
    {370, -1.5f, -1.0f, 90},   // Aster novi-belgii
    {260, 0.5f, -1.5f, 100},   // Lavandula angustifolia
    {410, 2.0f, -1.0f, 100},   // Festuca glauca
    {330, 3.5f, -1.5f, 100},   // Helleborus niger
    {350, 5.5f, -1.0f, 90},    // Hosta sieboldiana
    // Ground cover under the camera.
    {270, -4.0f, -4.0f, 40},   // Hedera helix
    {270, -3.0f, -4.5f, 40},
    {270, -4.5f, -5.0f, 40},
    {390, 1.0f, -4.0f, 40},    // Vinca minor
    {390, 2.0f, -4.5f, 40},
    {380, 4.5f, -4.5f, 40},    // Sedum acre
};

// The new project's plot-size question gets its preset answer.
class PlotSizeAnswer : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override { return dynamic_cast<CPlotSizeDlg*>(dialog) ? wxID_OK : wxID_NONE; }
    void Exit(wxDialog*) override {}
};

void Pump(const std::function<bool()>& done, int tries = 1000) {
    for (int i = 0; i < tries && !done(); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

bool Plant(CVerdelDoc& doc, const Planting& planting) {
    PlantRecord record;
    if (!g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(planting.species), record)) return false;
    auto* plant = new CPlanObject;
    plant->SetType(kTypePlant);
    plant->InitFromPlant(record);
    plant->CreatePlant(record);
    plant->SetPosition(planting.x, planting.z);
    plant->SetGrowth(planting.growth);
    doc.m_elements.AddTail(plant);
    return true;
}

bool Shoot(C3DHostDlg& host, CVerdelDoc& doc, int month, const fs::path& file) {
    season::ShowMonth(doc, month, &host);
    C3DWindow* view = host.Get3DWindow();
    if (!view || view->Render(0.0f) != D3DRM_OK) return false;
    const rm::DevicePtr& device = view->Manager().GetDevice();
    const std::vector<std::uint32_t> pixels = device->ReadPixels();
    const int w = device->GetWidth(), h = device->GetHeight();
    if (w <= 0 || pixels.size() != size_t(w) * size_t(h)) return false;
    wxImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = pixels[size_t(y) * w + x];
            image.SetRGB(x, y, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
        }
    return image.SaveFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG);
}

int Fail(const char* what) {
    std::fprintf(stderr, "season-screenshots: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: season-screenshots OUTPUT_DIR\n");
        return 2;
    }
    const fs::path output = fs::absolute(argv[1]);
    // Settings of its own: the build's machine-wide file (pointing at its sample data) in a
    // fresh folder, so no user setting changes the pictures.
    char configTemplate[] = "/tmp/season-screenshots.XXXXXX";
    if (!mkdtemp(configTemplate)) return Fail("cannot make a settings folder");
    const fs::path config = configTemplate;
    std::error_code ec;
    fs::copy_file(fs::path(HORTIVO_BINARY_DIR) / registry::kMachineFileName, config / registry::kMachineFileName, ec);
    if (ec) return Fail("cannot copy the machine settings of the build");
    setenv("HORTIVO_CONFIG_DIR", config.c_str(), 1);
    setenv("HORTIVO_DOCUMENTS_DIR", config.c_str(), 1);
    setenv("GDK_BACKEND", "x11", 1);

    int rc = 0;
    int toolkitArgc = 1;
    if (!wxEntryStart(toolkitArgc, argv)) return Fail("no display");
    PlotSizeAnswer plotSize;
    plotSize.Register();
    auto* app = dynamic_cast<CVerdelApp*>(wxTheApp);
    if (!app || !app->CallOnInit()) {
        rc = Fail("the program did not start");
    } else {
        CMainFrame* frame = app->GetMainFrame();
        CVerdelDoc* doc = app->GetDocument();
        CVerdelView* plan = frame->GetPlanView();
        Pump([&] { return !plan->IsSetupPending(); });
        C3DHostDlg& host = plan->Get3DProjectWindows().Host();
        Pump([&] { return host.Get3DWindow() && host.Get3DWindow()->IsRunning(); });
        if (!host.Get3DWindow() || !host.Get3DWindow()->IsRunning()) {
            rc = Fail("the 3D view did not start");
        } else {
            // A larger view than the floating window's first size.
            host.GetWindow()->SetSize(wxSize(960, 600));
            host.FitViewWindow();
            Pump([] { return false; }, 30);
            for (const Planting& planting : kGarden)
                if (!Plant(*doc, planting)) rc = Fail("a species of the garden is missing from the catalogue");
            C3DWindow* view = host.Get3DWindow();
            const rm::FramePtr& camera = view->Manager().GetCamera();
            const rm::FramePtr& scene = view->Manager().GetScene();
            camera->SetPosition(scene, 0.0f, 4.6f, -9.0f);
            camera->SetOrientation(scene, 0.0f, -0.12f, 1.0f, 0.0f, 1.0f, 0.0f);
            fs::create_directories(output, ec);
            if (!Shoot(host, *doc, 7, output / "3d-summer.png") || !Shoot(host, *doc, 1, output / "3d-winter.png"))
                rc = Fail("cannot write the pictures");
        }
        doc->SetModifiedFlag(false);
        frame->Close(true);
        Pump([] { return false; }, 20);
    }
    plotSize.Unregister();
    if (wxTheApp) wxTheApp->OnExit();
    wxEntryCleanup();
    fs::remove_all(config, ec);
    return rc;
}
