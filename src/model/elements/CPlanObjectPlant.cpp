// The plant side of the plant and model element: its set-up from the catalogue record, the
// picture billboard or ground-cover clone, the month's picture, and the ground-cover prototype.
#include "elements/CPlanObject.h"

#include "catalogue/PlantRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/PlantSeasons.h"
#include "platform/fs/Paths.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"
#include "resources/Folders.h"
#include "resources/Strings.h"
#include "scene3d/CModelLoader.h"
#include "scene3d/PlantBillboard.h"
#include "scene3d/UnpackFolder.h"

#include <memory>

namespace {

// Builds a plant's 3D form and keeps its picture in step with the month. InitFromPlant must run
// first, because CreatePlant relies on the plant kind and young width it sets when choosing
// between a clone of the shared ground-cover mesh and a billboard of crossed pictures. For kinds
// with seasons UpdateSeasonTexture then picks a texture name, and ApplyPicture puts that texture
// on whichever mesh was built. The prototype, its failure flag and the model loader are shared by
// all elements; the prototype is made on first need and lasts until it is deleted explicitly.
constexpr int kMessageGroundCoverMissing = 61448;
constexpr float kHiddenOffset = -1000.0f;  // a plant without a picture for the month, under the ground
constexpr float kHiddenPosition = 10000.0f;

// A plain pointer: the 3D window deletes the prototype with its scene, and no static destructor
// may touch the scene.
CPlanObject* s_pPrototype = nullptr;
// A prototype that failed is not tried again in the same scene: one message, not one per plant.
bool s_bPrototypeFailed = false;
CPlanObject::ModelLoader s_modelLoader = &CModelLoader::Load;

// Other kinds keep the picture they have when the month offers none.
bool SinksWithoutPicture(int plantKind) {
    return plantKind == plantseason::kGroundCover || plantKind == plantseason::kFlatPicture;
}

}  // namespace

void CPlanObject::InitFromPlant(const PlantRecord& record) {
    m_nSpeciesId = record.m_nId;
    m_fElevation = 0.0f;
    // Set before the switch, which derives the widths from it.
    m_nPlantKind = plantseason::PlantKindOf(record);
    m_fMatureHeight = record.m_fHeight;
    switch (m_nPlantKind) {
        case plantseason::kGroundCover:
            m_fMatureWidth = 1.0f;
            m_fYoungWidth = 1.0f;
            break;
        case plantseason::kSinglePicture:
            m_fMatureWidth = record.m_fWidth;
            m_fYoungWidth = m_fMatureWidth / 2;
            break;
        default:
            // The picture's proportions give the width: a height of 2 and a ratio of 0.75 make a
            // mature width of 1.5 and a young one of 0.75, with a young height of 1.
            m_fMatureWidth = record.m_fHeight * record.m_fPictureRatio;
            m_fYoungWidth = m_fMatureWidth / 2;
            break;
    }
    m_fYoungHeight = m_fMatureHeight / 2;
}

void CPlanObject::ParseBloomPeriod(const PlantRecord& record) {
    plantseason::ParseBloomPeriod(record.m_strFloweringTime, m_nBloomFrom, m_nBloomTo);
}

bool CPlanObject::CreatePlant(const PlantRecord& record) {
    // The picture names depend on m_nPlantKind, so InitFromPlant has to come before this call.
    return CreatePlant(record, plantseason::PicturesOf(record, m_nPlantKind));
}

bool CPlanObject::CreatePlant(const PlantRecord& record, const plantseason::SpeciesPictures& pictures) {
    // Texture uses are recorded per texture name, so they are given back before the names are
    // replaced.
    ReleaseTextures();
    m_textureNames = pictures.names;
    m_nBloomFrom = pictures.bloomFrom;
    m_nBloomTo = pictures.bloomTo;
    // False means there is no prototype to clone; the plant then falls through to a billboard.
    if (m_nPlantKind == plantseason::kGroundCover && BuildGroundCover(record)) return true;
    BuildBillboard(record);
    // UpdateSeasonTexture returns at once for this kind, so its one picture is applied directly.
    if (m_nPlantKind == plantseason::kSinglePicture) ApplyPicture(plantseason::kSummer);
    else UpdateSeasonTexture();
    return true;
}

void CPlanObject::BuildBillboard(const PlantRecord& record) {
    // A quarter of the mature height is half of the young height: a record height of 2 gives 0.5,
    // for a plant 1 high.
    const float halfHeight = record.m_fHeight * 0.25f;
    float halfWidth = halfHeight * record.m_fPictureRatio;
    if (m_nPlantKind == plantseason::kSinglePicture) halfWidth = record.m_fWidth * 0.25f;
    // A ground-cover plant without its prototype stands as pictures of its young width.
    if (m_nPlantKind == plantseason::kGroundCover) halfWidth = m_fYoungWidth / 2;

    auto mesh = std::make_shared<rm::Mesh>();
    m_nQuadGroup = billboard::AddCrossedQuads(*mesh, halfHeight, halfWidth);
    billboard::PrepareGroup(*mesh, m_nQuadGroup);
    m_nFlatGroup = -1;
    if (m_nPlantKind == plantseason::kFlatPicture) {
        // Zero stands for a text that yields no number. With factor 0.5, half width 0.4 and half
        // height 0.5 the value passed on is -0.3.
        float factor = 0.0f;
        text::Scan(text::ToCp1250(record.m_strGroundCover), "%f", &factor);
        m_nFlatGroup = billboard::AddFlatPicture(*mesh, factor * halfWidth - halfHeight, halfWidth);
        billboard::PrepareGroup(*mesh, m_nFlatGroup);
    }
    m_pBillboard = mesh;
    // The order matters: the visual needs the child frame made here, and UpdateBoundingBox
    // measures the visuals found in that frame.
    Create3DFrame();
    if (const rm::FramePtr frame = GetVisualFrame()) frame->AddVisual(mesh);
    UpdateBoundingBox();
}

bool CPlanObject::BuildGroundCover(const PlantRecord& record) {
    if (!s_pPrototype) CreateGroundCoverPrototype();
    const CPlanObject* prototype = s_pPrototype;
    if (!prototype) return false;
    m_strModelPath = prototype->m_strModelPath;
    m_nType = prototype->m_nType;
    m_size = prototype->m_size;
    std::copy(std::begin(prototype->m_modelExtent), std::end(prototype->m_modelExtent), m_modelExtent);
    m_outline = prototype->m_outline;

    Create3DFrame();
    const rm::FramePtr source = prototype->GetVisualFrame();
    // Exactly one visual can be cloned. In any other case the result is still true, so CreatePlant
    // adds no billboard.
    if (!source || source->GetVisuals().size() != 1) {
        ui::ShowMessage("Bodendecker error");
        return true;
    }
    const rm::VisualPtr& visual = source->GetVisuals().front();
    // ApplyPicture sets the texture on the whole mesh, so each plant needs a mesh of its own; a
    // plain mesh is first put into a new builder.
    if (auto builder = std::dynamic_pointer_cast<rm::MeshBuilder>(visual)) {
        m_pTexturedMesh = builder->Clone();
    } else if (auto mesh = std::dynamic_pointer_cast<rm::Mesh>(visual)) {
        m_pTexturedMesh = std::make_shared<rm::MeshBuilder>();
        m_pTexturedMesh->AddMesh(*mesh);
    }
    if (m_pTexturedMesh) GetVisualFrame()->AddVisual(m_pTexturedMesh);
    // Needs m_pTexturedMesh in place, since that is where the picture goes.
    UpdateSeasonTexture();
    const rm::Vector direction = prototype->GetOrientation();
    // A zero vector means the prototype has no frame and gives no direction to copy.
    if (rm::Length(direction) > 0.0f) SetOrientation(direction);
    m_bActive = true;
    UpdateBoundingBox();
    // Set after UpdateBoundingBox, which overwrites the size with the measured one. The result is
    // the young size: 1 by 1 on the ground and, for a record height of 0.4, 0.2 high.
    m_size = {1.0f, record.m_fHeight * 0.5f, 1.0f};
    return true;
}

void CPlanObject::UpdateSeasonTexture() {
    if (!IsPlant() || m_nPlantKind == plantseason::kSinglePicture) return;
    const CVerdelDoc* doc = GetCurrentDocument();
    // Without a document the plant is shown as in July.
    const int month = doc ? doc->m_nMonth : 7;
    const int index = plantseason::ChoosePicture(m_nPlantKind, month, m_nBloomFrom, m_nBloomTo, m_textureNames);
    // A negative index means no picture for this month: the offset becomes -1000, and returns to 0
    // in the next month that has one.
    if (SinksWithoutPicture(m_nPlantKind)) m_fSeasonOffset = index < 0 ? kHiddenOffset : 0.0f;
    if (index >= 0 && m_fSeasonOffset > -10.0f) ApplyPicture(index);
    if (SinksWithoutPicture(m_nPlantKind)) Update3D();
}

void CPlanObject::ApplyPicture(int index) {
    auto fetch = [this](int i) {
        rm::TexturePtr texture = HoldTexture(static_cast<size_t>(i));
        if (texture) texture->SetDecalTransparency(true);
        return texture;
    };
    const rm::TexturePtr texture = fetch(index);
    // A cloned mesh carries a single texture; a billboard has one per group and is handled below.
    if (m_pTexturedMesh && !m_pBillboard) {
        m_pTexturedMesh->SetTexture(texture);
        return;
    }
    if (!m_pBillboard) return;
    m_pBillboard->SetGroupTexture(m_nQuadGroup, texture);
    // The flat picture has its own texture name, kFlatOffset places after the upright one for the
    // same season.
    if (m_nFlatGroup >= 0) m_pBillboard->SetGroupTexture(m_nFlatGroup, fetch(index + plantseason::kFlatOffset));
}

// --- ground-cover prototype ------------------------------------------------------------------

void CPlanObject::CreateGroundCoverPrototype() {
    // After a failure only DeleteGroundCoverPrototype clears the way for another attempt.
    if (s_pPrototype || s_bPrototypeFailed) return;
    auto prototype = std::make_unique<CPlanObject>();
    prototype->m_nType = kTypePlant;
    bool loaded = false;
    // A missing archive leaves loaded false and ends in the same message as a failed load.
    if (const auto archive = fsys::Resolve(fsys::Path(g_strObjectsFolder.utf8_string()), "GRZADKA_opt.wrc")) {
        unpack::ExtractAll(*archive);
        const fsys::Path folder = unpack::ArchiveFolder(*archive);
        loaded = prototype->LoadModel(wxString::FromUTF8(folder.string()), "GRZADKA_opt.wrl", "GRZADKA_opt.wrc");
        // The unpacked files go whether or not the load worked, but not before the loader has read
        // them.
        unpack::DeleteUnpacked(folder);
    }
    if (!loaded) {
        // Takes out whatever frames a failed load had already made, before the element is
        // destroyed on return.
        prototype->Remove3D();
        s_bPrototypeFailed = true;
        ui::ShowMessage(res::LoadString(kMessageGroundCoverMissing), wxString(), wxOK | wxICON_ERROR);
        return;
    }
    prototype->m_bActive = false;
    prototype->SetPosition(kHiddenPosition, kHiddenPosition);
    prototype->Select(false);
    // Ownership passes to the plain pointer only now that everything has succeeded.
    s_pPrototype = prototype.release();
}

CPlanObject* CPlanObject::GetGroundCoverPrototype() { return s_pPrototype; }

void CPlanObject::DeleteGroundCoverPrototype() {
    // The 3D parts leave the scene before the element is deleted. Clearing the flag as well lets
    // the next scene try again.
    if (s_pPrototype) s_pPrototype->Remove3D();
    delete s_pPrototype;
    s_pPrototype = nullptr;
    s_bPrototypeFailed = false;
}

// --- models ----------------------------------------------------------------------------------

void CPlanObject::SetModelLoader(ModelLoader loader) { s_modelLoader = std::move(loader); }

// ReadBlock uses this to tell a failed load, which drops the block, from having no loader, which
// keeps it.
bool CPlanObject::HasModelLoader() { return static_cast<bool>(s_modelLoader); }

bool CPlanObject::LoadModel(const wxString& folder, const wxString& fileName, const wxString& modelPath) {
    // Path and flat flag are set before the loader runs and stay when it fails, so a model kept
    // without a shape can still be saved under its path.
    m_strModelPath = modelPath;
    m_bFlat = IsFlatModelPath(modelPath);
    return s_modelLoader && s_modelLoader(*this, folder, fileName);
}
