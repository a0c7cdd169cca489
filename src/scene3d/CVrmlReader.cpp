/*
 * Reads the shapes of a scene file one after another and keeps them only when the whole file was
 * read. ReadFile calls ReadNextShape until the input ends or fails; each call skips to a line with
 * "Shape", lets a new CVrmlShape read on from there, and moves the load progress.
 */
#include "scene3d/CVrmlReader.h"

#include "controls/CPercentProgressCtrl.h"
#include "document/LoadProgress.h"
#include "scene3d/VrmlSyntax.h"

#include <algorithm>
#include <climits>

namespace {

// The bar counts in ints; a file beyond that is refused by the input's limit long before.
int ProgressUnits(long long bytes) { return static_cast<int>(std::clamp<long long>(bytes, 0, INT_MAX)); }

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
    // A failure part way also drops the shapes already read, so the list holds the full set or
    // nothing.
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
    // Also reached when the input ends without another shape, so trailing lines still move the
    // bar.
    g_nLoadProgressPos = static_cast<long>(m_input.Position());
    if (g_pLoadProgress) {
        g_pLoadProgress->SetPos(ProgressUnits(m_input.Position()));
        g_pLoadProgress->Update();
    }
}
