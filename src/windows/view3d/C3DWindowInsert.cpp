// New elements from the 3D window: a model from its file, a plant from its record, and copies
// of the selection in place.
#include "view3d/C3DWindow.h"

#include "catalogue/CPlantCatalog.h"
#include "document/CVerdelDoc.h"
#include "document/ModelPaths.h"
#include "elements/CPlanObject.h"
#include "elements/ElementPlacement.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <memory>

namespace {

const char* const kCloneFailed = "Wystąpił błąd przy klonowaniu obiektu";

// The model file an element was read from, as a path LoadModelFile takes.
wxString ModelFileOf(const CPlanObject& element) {
    const auto path = projectfile::ResolveModelPath(element.m_strModelPath);
    return path ? wxString::FromUTF8(path->string()) : wxString();
}

// A model copied: the same file read again, then everything the source has of its own.
std::unique_ptr<CPlanObject> CloneModel(const CPlanObject& source) {
    const rm::FramePtr visual = source.GetVisualFrame();
    if (!visual || visual->GetVisuals().size() != 1) return nullptr;
    auto clone = std::make_unique<CPlanObject>();
    if (!placement::LoadModelFile(*clone, ModelFileOf(source))) return nullptr;
    clone->SetType(source.m_nType);
    clone->SetOrientation(source.GetOrientation());
    clone->m_outline = source.m_outline;
    std::copy(std::begin(source.m_modelExtent), std::end(source.m_modelExtent), clone->m_modelExtent);
    clone->m_modelBox = source.m_modelBox;
    if (!source.m_textureNames.empty() &&
        (source.m_nType == kTypeSolid || source.m_nType == kTypeLandscape || source.m_nType == kTypePhoto))
        clone->SetTexture(source.m_textureNames.front());
    clone->m_fLampAttenuation = source.m_fLampAttenuation;
    clone->m_nLampColour = source.m_nLampColour;
    if (const rm::LightPtr from = source.GetLampLight()) {
        if (const rm::LightPtr to = clone->GetLampLight()) {
            to->SetColor(from->GetColor());
            to->SetUmbra(from->GetUmbra());
            to->SetPenumbra(from->GetPenumbra());
            to->SetConstantAttenuation(from->GetConstantAttenuation());
        }
    }
    return clone;
}

std::unique_ptr<CPlanObject> ClonePlant(CPlanObject& source) {
    PlantRecord record;
    if (!g_plantCatalog.ReadRecordById(source.m_nSpeciesId, record)) return nullptr;
    auto clone = std::make_unique<CPlanObject>();
    clone->InitFromPlant(record);
    clone->m_nPlantKind = source.m_nPlantKind;
    clone->SetType(source.m_nType);
    clone->m_size = source.GetSize();
    if (!clone->CreatePlant(record)) return nullptr;
    return clone;
}

}  // namespace

CPlanObject* C3DWindow::AddObjectFromFile(const wxString& path, CPlanObject* reload, float x, float z) {
    if (!reload) return m_pDoc ? placement::AddObjectFromFile(m_pDoc->m_elements, path, x, z) : nullptr;
    // The new model is tried on an element of its own first, so that a file that does not
    // read leaves the element as it stands.
    {
        CPlanObject trial;
        if (!placement::LoadModelFile(trial, path)) return nullptr;
    }
    const rm::Vector direction = reload->GetOrientation();
    const wxString oldFile = ModelFileOf(*reload);
    const rm::Vector oldPosition = reload->GetPosition();
    reload->Remove3D();
    if (placement::LoadModelFile(*reload, path)) {
        reload->SetOrientation(direction);
        reload->SetPosition(x, z);
    } else if (placement::LoadModelFile(*reload, oldFile)) {
        reload->SetOrientation(direction);
        reload->SetPosition(oldPosition.x, oldPosition.z);
    }
    reload->Update3D();
    return nullptr;
}

CPlanObject* C3DWindow::AddPlant(const PlantRecord& record, float x, float z) {
    return m_pDoc ? placement::AddPlant(m_pDoc->m_elements, record, x, z) : nullptr;
}

void C3DWindow::CloneSelected() {
    if (!m_pDoc) return;
    CElementList& elements = m_pDoc->m_elements;
    // Only what stands in the list now: the clones appended meanwhile are not copied again.
    std::vector<CPlanObject*> sources;
    for (int i = 0; i < elements.GetCount(); ++i) {
        CPlanElement* element = elements.GetAt(i);
        if (element->m_nKind == kKindObject && element->IsSelected())
            if (auto* object = dynamic_cast<CPlanObject*>(element)) sources.push_back(object);
    }
    for (CPlanObject* source : sources) {
        std::unique_ptr<CPlanObject> clone = source->IsPlant() ? ClonePlant(*source) : CloneModel(*source);
        // A clone that cannot be built is not added: it would stand without a frame at the
        // plot centre and be saved there.
        if (!clone) {
            if (!source->IsPlant()) ui::ShowMessage(wxString::FromUTF8(kCloneFailed));
            continue;
        }
        const rm::Vector position = source->GetPosition(), size = source->GetSize();
        clone->SetPosition(position.x, position.z);
        clone->SetSize(size.x, size.y, size.z);
        clone->m_bFlat = source->m_bFlat;
        clone->m_fElevation = source->m_fElevation;
        clone->Update3D();
        m_pDoc->m_undo.BeginRecord(4);
        CPlanObject* added = clone.release();
        elements.AddTail(added);
        m_pDoc->m_undo.SaveObject(added);
    }
    m_pDoc->SetModifiedFlag();
}
