// The writer of the project file: every line of a version 3 file, in order.
#include "document/CVerdelDoc.h"

#include "controls/CProgressBar.h"

#include "document/CTerrainTextures.h"
#include "document/PlanLineSections.h"
#include "document/ProjectFileVersion.h"
#include "document/ScenePointers.h"
#include "elements/CPlanElement.h"
#include "scene3d/CCameraSet.h"
#include "scene3d/DisplayOptions.h"

#include <wx/frame.h>

#include <algorithm>
#include <optional>

namespace {

using projectfile::AddLine;
using projectfile::AddText;

void WriteHeightPoint(projectfile::Lines& lines, const HeightPoint& p) {
    // ReadHeightPoint drops a version 3 point unless all six fields parse, and takes the node
    // numbers undoubled.
    AddLine(lines, "%d %d %f %f %d %d", p.nodeX, p.nodeY, p.height, p.slope, p.role, p.shape);
}

}  // namespace

// Appends to m_lines without clearing it, so the list must be empty on entry, as ReadObjects
// leaves it. The lines carry no names: ParseHeaderSections and ReadObjects find each value by its
// position alone, so a line added, dropped or moved here needs the same change there.
void CVerdelDoc::BuildSaveLines() {
    std::optional<CProgressBar> progress;
    if (wxFrame* frame = GetMainWindow(); frame && frame->GetStatusBar())
        progress.emplace(frame->GetStatusBar(), wxString::FromUTF8("Zapisywanie projektu"), 40,
                         1000 * m_elements.GetCount() + 6, true, 0);

    projectfile::Lines& lines = m_lines;
    lines.emplace_back(projectfile::kHeaderV3);
    m_labels.Save(lines);

    wxString folder, relative, name;
    SplitPath(m_strBackgroundFile, folder, relative, name);
    // The folder is left out, since loading looks in background::Folder(). The name stands last
    // because the reader takes the rest of the line for it, blanks included.
    AddLine(lines, "%f %s", m_fBackgroundScale, text::ToCp1250(name));

    AddLine(lines, "%d", m_nMonth);
    AddLine(lines, "%d %d", g_bDayMode, g_nLightLevel);

    // Without a terrain mesh the names are those every project starts with.
    const CTerrainTextures fresh;
    const CTerrainTextures& terrain = g_pTerrainMesh ? *g_pTerrainMesh : fresh;
    AddText(lines, terrain.m_strSummerInner);
    AddText(lines, terrain.m_strWinterInner);
    AddText(lines, terrain.m_strSummerOuter);
    AddText(lines, terrain.m_strWinterOuter);
    AddLine(lines, "%d", terrain.m_bWinter ? 1 : 0);

    AddLine(lines, "%.2f %.2f", m_fPlotWidth, m_fPlotLength);
    AddLine(lines, "%d", m_nSkyId);

    AddLine(lines, "%d", static_cast<int>(m_heightPoints.size()));
    for (const HeightPoint& p : m_heightPoints) WriteHeightPoint(lines, p);

    // Only finished areas have a level; the one being drawn is left out.
    const size_t areas = std::min(m_areaLevels.size(), m_heightAreas.size());
    // With three outlines and two levels this writes 2, and the third outline gets no lines.
    AddLine(lines, "%d", static_cast<int>(areas));
    for (size_t i = 0; i < areas; ++i) {
        AddLine(lines, "%d %f", static_cast<int>(m_heightAreas[i].size()), m_areaLevels[i]);
        for (const HeightPoint& p : m_heightAreas[i]) WriteHeightPoint(lines, p);
    }

    SavePlanLines(PlanLineList::Dimension, lines);
    SavePlanLines(PlanLineList::Guide, lines);
    g_cameraSet.Save(lines);

    // Blocks that loading kept as CKeptBlock are in this list too and must be counted: ReadObjects
    // notes damage when fewer blocks follow than announced.
    AddLine(lines, "%d", m_elements.GetCount());
    for (int i = 0; i < m_elements.GetCount(); ++i) m_elements.GetAt(i)->Save(lines);
}
