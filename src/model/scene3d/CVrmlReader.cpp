#include "scene3d/CVrmlReader.h"

#include "controls/CPercentProgressCtrl.h"
#include "document/LoadProgress.h"
#include "scene3d/VrmlSyntax.h"

#include <algorithm>
#include <climits>

namespace {

// The bar counts in ints; a file beyond that is refused by the input's limit long before.
int ProgressUnits(long long bytes) { return static_cast<int>(std::clamp<long long>(bytes, 0, INT_MAX)); }

// The bar is painted at once, as the reading holds the event loop up; only when its filled
// part grows, as a file of many small shapes would otherwise wait on the display for each.
void ShowLoadProgress(long long position) {
    g_nLoadProgressPos = static_cast<long>(position);
    if (!g_pLoadProgress) return;
    const int total = ProgressUnits(g_nLoadProgressTotal);
    const int width = g_pLoadProgress->GetClientSize().x;
    const int before = CPercentProgressCtrl::FilledWidth(g_pLoadProgress->GetPos(), 0, total, width);
    g_pLoadProgress->SetPos(ProgressUnits(position));
    if (CPercentProgressCtrl::FilledWidth(g_pLoadProgress->GetPos(), 0, total, width) != before) g_pLoadProgress->Update();
}

}  // namespace

CVrmlReader::~CVrmlReader() {
    DeleteShapes();
    m_input.Close();
}

bool CVrmlReader::ReadFile(const wxString& path) {
    g_nLoadProgressPos = 0;
    g_nLoadProgressTotal = 0;
    DeleteShapes();
    if (!m_input.Open(fsys::Path(path.utf8_string()))) return false;

    g_nLoadProgressTotal = static_cast<long>(m_input.Size());
    if (g_pLoadProgress) {
        g_pLoadProgress->SetRange(0, ProgressUnits(m_input.Size()));
        g_pLoadProgress->SetPos(0);
    }
    while (!m_input.Failed() && !m_input.AtEnd()) ReadNextShape();

    const bool complete = !m_input.Failed();
    m_input.Close();
    if (!complete) DeleteShapes();
    return complete;
}

void CVrmlReader::DeleteShapes() { m_shapes.clear(); }

void CVrmlReader::ReadNextShape() {
    std::string line;
    while (m_input.ReadLine(line)) {
        if (!VrmlContains(line, "Shape")) continue;
        m_input.SpendRecord();
        auto shape = std::make_unique<CVrmlShape>();
        shape->Read(m_input);
        m_shapes.push_back(std::move(shape));
        break;
    }
    ShowLoadProgress(m_input.Position());
}
