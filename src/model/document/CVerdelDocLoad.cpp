// The reader of the project file: the header phase when the file is opened, the element phase
// once the new 3D scene asks for the blocks. Every count and number is checked against what
// the file holds, so a damaged file loads what it can and nothing reads past its end.
#include "document/CVerdelDoc.h"

#include "controls/CLoadProgressScope.h"
#include "document/BackgroundFolder.h"
#include "document/CBackgroundPictures.h"
#include "document/CTerrainTextures.h"
#include "document/ElementReaders.h"
#include "document/LoadProgress.h"
#include "document/PlanLineSections.h"
#include "document/ProjectFileVersion.h"
#include "document/ScenePointers.h"
#include "elements/CKeptBlock.h"
#include "elements/PlantSpeciesTable.h"
#include "platform/fs/Paths.h"
#include "platform/ui/GuiState.h"
#include "platform/ui/MessageBox.h"
#include "resources/Strings.h"
#include "scene3d/CCameraSet.h"
#include "scene3d/DisplayOptions.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

using projectfile::Lines;
using projectfile::ScanLine;
using projectfile::TakeText;

constexpr int kMessageBackgroundFailed = 61450;
constexpr float kMinPlotSide = 10.0f;
constexpr float kMaxPlotSide = 1000.0f;
constexpr int kMaxOldNode = 1 << 20;  // doubling stays far from overflow

// The scale and the name of the background line "%f %s": the name is the rest of the line
// after the number, so a name with blanks comes back whole.
void ReadBackgroundLine(const Lines& lines, size_t& pos, float& scale, wxString& name) {
    std::string line;
    if (!projectfile::TakeLine(lines, pos, line)) return;
    const std::string_view rest = text::Trim(line);
    const size_t end = rest.find_first_of(" \t");
    const std::string_view number = rest.substr(0, end);
    float value = 0.0f;
    if (!text::ParseFloat(number, value)) {
        projectfile::NoteDamage();
        return;
    }
    if (!projectfile::IsSaneNumber(value)) return;
    scale = value;
    if (end != std::string_view::npos) name = text::FromCp1250(text::Trim(rest.substr(end)));
}

// One height point line; version 1 and 2 points have no shape and half the grid resolution.
// False for a line that is not a point, or a point of no known role or shape.
bool ReadHeightPoint(const Lines& lines, size_t& pos, int version, HeightPoint& p) {
    if (version >= 3) {
        if (ScanLine(lines, pos, "%d %d %f %f %d %d", &p.nodeX, &p.nodeY, &p.height, &p.slope, &p.role, &p.shape) != 6)
            return false;
    } else {
        if (ScanLine(lines, pos, "%d %d %f %f %d", &p.nodeX, &p.nodeY, &p.height, &p.slope, &p.role) != 5) return false;
        if (p.nodeX < 0 || p.nodeY < 0 || p.nodeX > kMaxOldNode || p.nodeY > kMaxOldNode) return false;
        p.nodeX *= 2;
        p.nodeY *= 2;
        p.shape = 0;
    }
    return p.role >= 0 && p.role <= 3 && (p.shape == 0 || p.shape == 1) && projectfile::IsSaneNumber(p.height) &&
           projectfile::IsSaneNumber(p.slope);
}

// The scene reads the blocks while it is built, inside a paint: the message waits until that
// is over.
void TellFileDamaged() {
    const wxString message = wxString::FromUTF8(
        "Plik projektu jest uszkodzony: wczytano tylko jego część. Przy zapisie projekt otrzyma nową "
        "nazwę, aby plik oryginalny pozostał bez zmian.");
    auto show = [message] { ui::ShowMessage(message, wxString(), wxOK | wxICON_EXCLAMATION); };
    if (ui::GuiRunning() && wxTheApp) wxTheApp->CallAfter(show);
    else show();
}

// The lines of the block from its "Object{" at `first` to its "}" at `end`; a block cut off
// by the end of the file gets its "}", so that a block written after it stays apart.
Lines BlockLines(const Lines& lines, size_t first, size_t end) {
    const bool closed = end < lines.size();
    Lines block(lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(closed ? end + 1 : end));
    if (!closed) block.emplace_back("}");
    return block;
}

// A kept block's group id (its line before the "}" in version 3) stays taken: when the block
// is read as an element one day, it must not find its id given to another group meanwhile.
void KeepGroupIdTaken(const Lines& block) {
    if (g_fileVersion < 3 || block.size() < 5) return;
    int group = 0;
    if (text::ParseInt(block[block.size() - 2], group) && group > 0 && group < 0x7fffffff && group >= g_nNextGroupId)
        g_nNextGroupId = group + 1;
}

}  // namespace

int CVerdelDoc::CountKeptBlocks() const {
    int kept = 0;
    for (int i = 0; i < m_elements.GetCount(); ++i)
        if (dynamic_cast<const CKeptBlock*>(m_elements.GetAt(i))) ++kept;
    return kept;
}

bool CVerdelDoc::ParseHeaderSections() {
    Lines& lines = m_lines;
    size_t& pos = m_posReadLine;
    bool damaged = false;
    projectfile::DamageWatch watch(damaged);
    m_bObjectsPending = 1;
    pos = 0;
    std::string header;
    projectfile::TakeLine(lines, pos, header);
    const int version = projectfile::VersionOfHeader(header);
    if (version == 0) {
        ui::ShowMessage(wxString::FromUTF8("Niewłaściwa wersja pliku."), wxString(), wxOK | wxICON_EXCLAMATION);
        m_bObjectsPending = 0;
        return false;
    }
    g_fileVersion = version;

    m_labels.DeleteAll();
    m_labels.Load(lines, pos);

    // What an older file does not hold starts from a new project's values, not from the
    // project opened before it.
    if (version < 3) {
        m_fBackgroundScale = 0.0f;
        m_strBackgroundFile.clear();
        g_bDayMode = kDefaultDayMode;
        g_nLightLevel = kDefaultLightLevel;
    }
    if (version < 2) m_nMonth = kNewProjectMonth;
    if (version >= 3) {
        ReadBackgroundLine(lines, pos, m_fBackgroundScale, m_strBackgroundFile);
        if (!m_strBackgroundFile.empty() && m_pBackgroundPictures) {
            // A picture that does not load must not leave the last project's in its place.
            m_pBackgroundPictures->ClearBackgroundPictures();
            const auto file = fsys::Resolve(background::Folder(), m_strBackgroundFile.utf8_string());
            if (!file || !m_pBackgroundPictures->LoadBackgroundPicture(wxString::FromUTF8(file->string())))
                ui::ShowMessage(res::LoadString(kMessageBackgroundFailed), wxString(), wxOK | wxICON_EXCLAMATION);
        }
    }
    if (version >= 2) {
        int month = m_nMonth;
        ScanLine(lines, pos, "%d", &month);
        if (month >= 1 && month <= 12) m_nMonth = month;
    }
    if (version >= 3) {
        int day = g_bDayMode, light = g_nLightLevel;
        ScanLine(lines, pos, "%d %d", &day, &light);
        if (day == 0 || day == 1) g_bDayMode = day;
        if (light >= 1 && light <= 80) g_nLightLevel = light;
    }

    // Without a terrain mesh the names are read past.
    CTerrainTextures unused;
    CTerrainTextures& terrain = g_pTerrainMesh ? *g_pTerrainMesh : unused;
    terrain.m_strSummerInner = TakeText(lines, pos);
    terrain.m_strWinterInner = version >= 3 ? TakeText(lines, pos) : wxString("snieg.jpg");
    terrain.m_strSummerOuter = TakeText(lines, pos);
    terrain.m_strWinterOuter = version >= 3 ? TakeText(lines, pos) : wxString("snieg.jpg");
    if (version >= 3) {
        int winter = -1;
        ScanLine(lines, pos, "%i", &winter);
        if (winter == 0 || winter == 1) terrain.m_bWinter = winter == 1;
    } else {
        terrain.m_bWinter = false;
    }

    float width = m_fPlotWidth, length = m_fPlotLength;
    ScanLine(lines, pos, "%f %f", &width, &length);
    if (width >= kMinPlotSide && width <= kMaxPlotSide) m_fPlotWidth = width;
    if (length >= kMinPlotSide && length <= kMaxPlotSide) m_fPlotLength = length;
    int sky = m_nSkyId;
    ScanLine(lines, pos, "%d", &sky);
    if (sky >= 40 && sky <= 58) m_nSkyId = sky;

    ResetPlan();
    ResetViewForLoad();

    m_heightPoints.clear();
    const int points = projectfile::TakeCount(lines, pos, 1);
    for (int i = 0; i < points; ++i) {
        HeightPoint p;
        // A point off the grid would be drawn and raised nowhere.
        if (ReadHeightPoint(lines, pos, version, p) && IsGridNode(p.nodeX, p.nodeY)) m_heightPoints.push_back(p);
    }

    m_heightAreas.clear();
    m_areaLevels.clear();
    if (version >= 3) {
        const int areas = projectfile::TakeCount(lines, pos, 1);
        m_heightAreas.resize(static_cast<size_t>(areas));
        m_areaLevels.assign(static_cast<size_t>(areas), 0.0f);
        for (int a = 0; a < areas; ++a) {
            int corners = 0;
            float level = 0.0f;
            ScanLine(lines, pos, "%d %f", &corners, &level);
            if (projectfile::IsSaneNumber(level)) m_areaLevels[static_cast<size_t>(a)] = level;
            const size_t left = lines.size() - pos;
            if (corners < 0 || static_cast<size_t>(corners) > left) projectfile::NoteDamage();
            corners = corners < 0 ? 0 : static_cast<int>(std::min<size_t>(static_cast<size_t>(corners), left));
            for (int i = 0; i < corners; ++i) {
                HeightPoint p;
                if (ReadHeightPoint(lines, pos, version, p) && IsGridNode(p.nodeX, p.nodeY))
                    m_heightAreas[static_cast<size_t>(a)].push_back(p);
            }
        }
        LoadPlanLines(PlanLineList::Dimension, lines, pos);
        LoadPlanLines(PlanLineList::Guide, lines, pos);
    } else {
        const Lines none;
        size_t at = 0;
        LoadPlanLines(PlanLineList::Dimension, none, at);
        LoadPlanLines(PlanLineList::Guide, none, at);
    }
    PlanLinesLoaded();
    m_bFileDamaged = damaged;
    // The cursor stands on the camera block; the element blocks wait for the 3D scene.
    return true;
}

void CVerdelDoc::ReadObjects() {
    Lines& lines = m_lines;
    size_t& pos = m_posReadLine;
    g_nLoadProgressTotal = 0;
    g_nLoadProgressPos = 0;
    std::optional<CLoadProgressScope> progress;
    std::optional<wxBusyCursor> busy;
    if (wxFrame* frame = GetMainWindow()) {
        progress.emplace(frame->GetStatusBar(), frame, &g_pLoadProgress);
        busy.emplace();
    }

    projectfile::DamageWatch watch(m_bFileDamaged);
    PlantSpeciesTable species;
    g_cameraSet.Load(lines, pos);
    int count = 0;
    ScanLine(lines, pos, "%d", &count);
    int read = 0;
    for (; read < count; ++read) {
        if (pos + 1 >= lines.size() || lines[pos] != "Object{") break;
        const size_t first = pos++;
        // The element sees its own block only: whatever it reads, it cannot run into the next.
        size_t end = pos;
        while (end < lines.size() && (lines[end].empty() || lines[end][0] != '}')) ++end;
        // The block's lines are moved out for its reader (the file's lines go after this
        // load) and back should the block be kept as it was read.
        Lines block(std::make_move_iterator(lines.begin() + static_cast<long>(pos)),
                    std::make_move_iterator(lines.begin() + static_cast<long>(end)));
        size_t at = 0;
        int kind = 0, type = 0;
        ScanLine(block, at, "%d %d", &kind, &type);
        const int before = m_elements.GetCount();
        if (const ElementReader reader = FindElementReader(kind)) {
            ElementBlock element{*this, block, at, kind, type};
            reader(element);
        }
        // Whatever could not be made stays as it was read, in its place.
        if (m_elements.GetCount() == before) {
            std::move(block.begin(), block.end(), lines.begin() + static_cast<long>(pos));
            Lines kept = BlockLines(lines, first, end);
            KeepGroupIdTaken(kept);
            m_elements.AddTail(new CKeptBlock(std::move(kept), kind, type));
        }
        if (end + 1 >= lines.size()) {
            if (end >= lines.size()) projectfile::NoteDamage();
            ++read;
            break;
        }
        pos = end + 1;
    }
    if (read < count || count < 0) projectfile::NoteDamage();

    m_bObjectsPending = 0;
    progress.reset();
    busy.reset();
    ClearLoadProgress();
    m_lines.clear();
    m_posReadLine = 0;
    RebuildTerrainTexture();
    if (m_bFileDamaged) TellFileDamaged();
}
