// Feeds arbitrary bytes to the project reader's header phase, then the element phase (no
// element classes: every block is passed over) and writes the result again. Whatever the
// bytes, nothing may read past the lines, crash or hang.
#include "document/CTerrainTextures.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "platform/ui/MessageBox.h"

#include <wx/init.h>

#include <cstddef>
#include <cstdint>

namespace {

CTerrainTextures g_terrain;
// Never destroyed: at exit wx is gone before the statics, and the document's pens with it.
CVerdelDoc* g_doc = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static wxInitializer wx;
    ui::SetMessageHook([](const ui::MessageBoxCall&) { return wxOK; });
    g_pTerrainMesh = &g_terrain;
    g_doc = new CVerdelDoc;
    g_doc->OnNewDocument();
    g_doc->ResetPlan();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    projectfile::ProjectArchive in;
    in.bytes.assign(reinterpret_cast<const char*>(data), size);
    if (g_doc->Serialize(in)) g_doc->ReadObjects();
    projectfile::ProjectArchive out;
    out.storing = true;
    g_doc->Serialize(out);
    return 0;
}
