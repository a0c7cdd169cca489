// The flower bed's block of the project file, and the reader of kind-2 blocks.
#include "elements/CFlowerBed.h"

#include "document/CVerdelDoc.h"
#include "document/ProjectFileVersion.h"
#include "document/ProjectLines.h"
#include "elements/CPlanObject.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using projectfile::AddLine;
using projectfile::ScanLine;

// One line of the single-plant list while it waits for the rest of the block. The saved height is
// not kept, as SetOutPlant sets the elevation itself.
struct StoredPlant {
    int speciesId = 0;
    float x = 0.0f;
    float z = 0.0f;
};

}  // namespace

// The order of lines is the format and must match Load, which starts at the ground texture; the
// opening line and the kind and type are consumed before it. Plants of a grid are not written,
// since ReadBlock plants them again from species, spacing and angle.
void CFlowerBed::Save(std::vector<std::string>& lines) {
    lines.emplace_back("Object{");
    AddLine(lines, "%d %d", m_nKind, m_nType);
    projectfile::AddText(lines, m_strGroundTexture);
    projectfile::AddText(lines, m_strWinterTexture);
    AddLine(lines, "%d %d %d", m_nPlanted, m_species.m_nId, m_species.m_bSeasonalPictures ? 1 : 0);
    AddLine(lines, "%d", m_nPlantingMethod);
    if (m_nPlantingMethod == kSinglePlanting) {
        // Collected first because the count is written ahead of the plants and has to equal the
        // number of lines that follow.
        std::vector<const CPlanObject*> plants;
        for (int i = 0; i < m_plants.GetCount(); ++i)
            if (const auto* plant = dynamic_cast<const CPlanObject*>(m_plants.GetAt(i))) plants.push_back(plant);
        AddLine(lines, "%d", static_cast<int>(plants.size()));
        for (const CPlanObject* plant : plants) {
            const rm::Vector p = plant->GetPosition();
            AddLine(lines, "%d %f %f %f", plant->m_nSpeciesId, p.x, p.y, p.z);
        }
    }
    SavePoints(lines);
    AddLine(lines, "%f %f", m_fSpacing, m_fGridAngle);
    AddLine(lines, "%d", m_nGrowth);
    SaveLockAndGroup(*this, lines);
    lines.emplace_back("}");
}

void CFlowerBed::Load(const std::vector<std::string>& lines, size_t& pos) {
    const int version = g_fileVersion;
    m_strGroundTexture = projectfile::TakeText(lines, pos);
    // For older versions TakeText is not called, so the position stays on the next line of the
    // block.
    m_strWinterTexture = version >= 3 ? projectfile::TakeText(lines, pos) : wxString("snieg.jpg");

    int planted = m_nPlanted, speciesId = 0, seasonal = 0;
    if (version >= 2) ScanLine(lines, pos, "%d %d %d", &planted, &speciesId, &seasonal);
    else ScanLine(lines, pos, "%d %d", &planted, &speciesId);
    m_nPlanted = planted != 0 ? 1 : 0;
    m_species.m_bSeasonalPictures = version >= 2 && seasonal != 0 ? 1 : 0;
    // Follows the seasonal flag on purpose: ReadSpecies keeps that flag when the catalogue lacks
    // the species.
    if (speciesId != 0) ReadSpecies(speciesId, m_species);

    // The single plants come after the outline, which is not read yet: they wait.
    std::vector<StoredPlant> stored;
    if (version >= 3) {
        int method = m_nPlantingMethod;
        ScanLine(lines, pos, "%d", &method);
        // An unknown method leaves the current one, which is grid planting in a new bed, and then
        // no plant list is read.
        if (method == kGridPlanting || method == kSinglePlanting) m_nPlantingMethod = method;
        if (m_nPlantingMethod == kSinglePlanting) {
            const int n = projectfile::TakeCount(lines, pos, 1);
            for (int i = 0; i < n; ++i) {
                StoredPlant plant;
                float y = 0.0f;
                // A line with missing or unusable numbers loses that one plant; the loop goes on
                // with the next.
                if (ScanLine(lines, pos, "%d %f %f %f", &plant.speciesId, &plant.x, &y, &plant.z) == 4 &&
                    projectfile::IsSaneNumber(plant.x) && projectfile::IsSaneNumber(plant.z))
                    stored.push_back(plant);
            }
        }
    }

    LoadPoints(lines, pos);
    // Preset with the current values, so a line that cannot be read changes nothing. A stored
    // spacing of 50 is held to 10 below.
    float spacing = m_fSpacing, angle = m_fGridAngle;
    ScanLine(lines, pos, "%f %f", &spacing, &angle);
    // A spacing out of range would plant a grid without end; NaN fails both tests.
    m_fSpacing = std::isnan(spacing) ? kMinSpacing : std::clamp(spacing, kMinSpacing, kMaxSpacing);
    if (projectfile::IsSaneNumber(angle)) m_fGridAngle = angle;
    int growth = m_nGrowth;
    ScanLine(lines, pos, "%d", &growth);
    // Settled before the plants are set out, because SetOutPlant gives them m_nGrowth. A stored 0
    // or 130 leaves a new bed at 50.
    if (growth >= 1 && growth <= 100) m_nGrowth = growth;

    // Where they were saved, even where the outline's pixels no longer hold them.
    for (const StoredPlant& plant : stored) SetOutStoredPlant(plant.speciesId, plant.x, plant.z);
}

void CFlowerBed::ReadBlock(ElementBlock& block) {
    if (block.type != kTypeFlowerBed) return;
    auto bed = std::make_unique<CFlowerBed>();
    bed->SetType(block.type);
    bed->Load(block.lines, block.pos);
    ReadLockAndGroup(*bed, block.lines, block.pos);
    // PlantGrid needs a current document for the plot size and plants nothing without one.
    bed->SetDocument(&block.doc);
    CFlowerBed* added = bed.get();
    // The document's list takes the bed over here, so the plain pointer is used from now on.
    block.doc.m_elements.AddTail(bed.release());
    // Files before version 3 carry no method and hold grid beds. Single plants were already set
    // out by Load, so running the grid for them would add plants that were never there.
    if (added->m_nPlanted && (g_fileVersion < 3 || added->m_nPlantingMethod == kGridPlanting))
        added->PlantGrid(added->m_species);
}
