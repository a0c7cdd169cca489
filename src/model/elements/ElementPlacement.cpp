/*
 * Creates plants and model objects at a plan position and appends them to the element list. Each
 * is held by a unique_ptr until AddTail receives the released pointer, and the returned raw
 * pointer is for use, not for deletion.
 */
#include "elements/ElementPlacement.h"

#include "catalogue/PlantRecord.h"
#include "document/ModelPaths.h"
#include "elements/CElementList.h"
#include "elements/CPlanObject.h"

#include <memory>

namespace placement {

CPlanObject* AddPlant(CElementList& list, const PlantRecord& record, float x, float z) {
    auto plant = std::make_unique<CPlanObject>();
    plant->SetType(kTypePlant);
    plant->InitFromPlant(record);
    plant->CreatePlant(record);
    plant->SetPosition(x, z);
    CPlanObject* added = plant.get();
    list.AddTail(plant.release());
    return added;
}

int ModelTypeOfPath(const wxString& path) {
    const wxString lower = path.Lower();
    // The first match wins and may lie anywhere in the path, so "landscape/lamps" counts as
    // landscape.
    if (lower.Contains("landscape")) return kTypeLandscape;
    if (lower.Contains("lamps")) return kTypeLamp;
    if (lower.Contains("solids")) return kTypeSolid;
    if (lower.Contains("photos")) return kTypePhoto;
    return kTypeModel;
}

CPlanObject* AddObjectFromFile(CElementList& list, const wxString& path, float x, float z) {
    projectfile::ModelFile model;
    if (!projectfile::PrepareModelFile(path, model)) return nullptr;
    auto element = std::make_unique<CPlanObject>();
    element->SetType(ModelTypeOfPath(path));
    const bool loaded = element->LoadModel(model.folder, model.fileName,
                                           projectfile::StoredModelPath(wxString::FromUTF8(model.path.string())));
    // Done before the result is looked at, so that the prepared file is released after a failed
    // load too.
    projectfile::ReleaseModelFile(model);
    if (!loaded) {
        element->Remove3D();
        return nullptr;
    }
    element->Create3DFrame();
    // The position must be set before Update3D, so that the update works with the object's final
    // place.
    element->SetPosition(x, z);
    element->Update3D();
    CPlanObject* added = element.get();
    list.AddTail(element.release());
    return added;
}

}  // namespace placement
