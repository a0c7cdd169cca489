// The plant and model element's block of the project file, and the reader of kind-1 blocks.
#include "elements/CPlanObject.h"

#include "document/CVerdelDoc.h"
#include "document/ModelPaths.h"
#include "document/ProjectLines.h"
#include "elements/PlantSeasons.h"
#include "elements/PlantSpeciesTable.h"
#include "resources/Folders.h"

#include <memory>
#include <optional>

namespace {

using projectfile::AddLine;
using projectfile::ScanLine;

// Reads "%f %f %f"; false (the target untouched) unless all three are sane numbers.
bool ReadTriple(const projectfile::Lines& lines, size_t& pos, rm::Vector& out) {
    float v[3] = {0, 0, 0};
    if (ScanLine(lines, pos, "%f %f %f", &v[0], &v[1], &v[2]) != 3) return false;
    for (float f : v)
        if (!projectfile::IsSaneNumber(f)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool HasTextureLine(int type) { return type == kTypeSolid || type == kTypeLandscape || type == kTypePhoto; }

}  // namespace

void CPlanObject::Save(std::vector<std::string>& lines) {
    lines.emplace_back("Object{");
    AddLine(lines, "%d %d", m_nKind, m_nType);
    switch (m_nType) {
        case kTypePlant:
            AddLine(lines, "%d %d %d %f", m_nSpeciesId, m_nPlantKind, m_bAbsoluteHeight ? 1 : 0, m_fAbsoluteHeight);
            break;
        case kTypeModel:
        case kTypeSolid:
        case kTypeLandscape:
        case kTypePhoto:
            projectfile::AddText(lines, projectfile::StoredModelPath(m_strModelPath));
            if (HasTextureLine(m_nType)) projectfile::AddText(lines, GetTextures());
            break;
        case kTypeLamp:
            if (const rm::LightPtr light = GetLampLight()) {
                m_fLampAttenuation = light->GetConstantAttenuation();
                m_nLampColour = light->GetColor();
            }
            projectfile::AddText(lines, projectfile::StoredModelPath(m_strModelPath));
            AddLine(lines, "%f %x", m_fLampAttenuation, m_nLampColour);
            break;
        default:
            AddLine(lines, "%d", 0);
            break;
    }
    const rm::Vector p = GetPosition(), d = GetOrientation();
    AddLine(lines, "%f %f %f", p.x, p.y, p.z);
    AddLine(lines, "%f %f %f", m_size.x, m_size.y, m_size.z);
    AddLine(lines, "%f %f %f", d.x, d.y, d.z);
    AddLine(lines, "%f", m_fElevation);
    SaveLockAndGroup(*this, lines);
    lines.emplace_back("}");
}

void CPlanObject::Load(const std::vector<std::string>& lines, size_t& pos) {
    // Every lamp block has its light line (the writer puts it there whatever the path says).
    if (m_nType == kTypeLamp) {
        float attenuation = m_fLampAttenuation;
        unsigned colour = m_nLampColour;
        ScanLine(lines, pos, "%f %x", &attenuation, &colour);
        if (projectfile::IsSaneNumber(attenuation)) m_fLampAttenuation = attenuation;
        m_nLampColour = colour;
        if (const rm::LightPtr light = GetLampLight()) {
            light->SetConstantAttenuation(m_fLampAttenuation);
            // A light has no alpha: a 24-bit colour is the same light.
            light->SetColor(0xFF000000u | m_nLampColour);
        }
    }
    rm::Vector v;
    if (ReadTriple(lines, pos, v)) SetPosition(v.x, v.z);
    if (ReadTriple(lines, pos, v)) SetSize(v.x, v.y, v.z);
    if (ReadTriple(lines, pos, v)) SetOrientation(v);
    float elevation = m_fElevation;
    ScanLine(lines, pos, "%f", &elevation);
    if (projectfile::IsSaneNumber(elevation)) m_fElevation = elevation;
}

void CPlanObject::ReadBlock(ElementBlock& block) {
    auto element = std::make_unique<CPlanObject>();
    element->SetType(block.type);
    if (block.type == kTypePlant) {
        const PlantHead head = ReadPlantHead(block.lines, block.pos);
        // A species the catalogue no longer has keeps its place, size and id, shown without
        // pictures, so that saving the project again loses nothing.
        std::optional<PlantSpeciesTable> alone;
        PlantSpeciesTable* table = PlantSpeciesTable::Current();
        if (!table) table = &alone.emplace();
        const PlantSpeciesTable::Species& species =
            table->Get(head.speciesId, head.plantKind != plantseason::kSinglePicture);
        element->m_bAbsoluteHeight = head.absoluteHeight != 0;
        element->m_fAbsoluteHeight = head.height;
        element->InitFromPlant(species.record);
        element->CreatePlant(species.record, species.pictures);
    } else if (element->IsModel()) {
        const wxString line = projectfile::TakeText(block.lines, block.pos);
        projectfile::ModelFile model;
        if (!projectfile::PrepareModelFile(line, model)) return;
        const bool loaded = element->LoadModel(model.folder, model.fileName, projectfile::StoredModelPath(
                                                                                  wxString::FromUTF8(model.path.string())));
        projectfile::ReleaseModelFile(model);
        // Until a model reader is installed a model keeps its block's place, size and texture
        // without a shape, so that saving the project does not lose it.
        if (!loaded && HasModelLoader()) return;
        element->Create3DFrame();
        if (HasTextureLine(block.type)) element->SetTexture(projectfile::TakeText(block.lines, block.pos));
    } else {
        // A type this kind does not have: its head line is read past, the block is dropped.
        return;
    }
    element->Load(block.lines, block.pos);
    ReadLockAndGroup(*element, block.lines, block.pos);
    // The elevation read last is not in the frame yet.
    element->Update3D();
    block.doc.m_elements.AddTail(element.release());
}
