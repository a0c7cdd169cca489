// The element placed at one point of the plot: a plant, shown in 3D as a picture billboard, or
// a 3D model read from a model file (library models, solids, lamps, landscapes, photos). On the
// plan a plant is a circle and a model the polygon of its footprint.
//
// Its 3D parts: the element's frame under the scene frame (position and facing direction; the
// element id as application data), one child frame holding the element's own visual (the id
// again, for picking), and below that the selection box while the element is selected.
// Metres; 3D x along the plot width, z along its length, y up; plan point (x, y) is 3D (x, z).
#pragma once

#include "document/ElementReaders.h"
#include "elements/CPlanElement.h"
#include "elements/CPointF.h"
#include "elements/CSpeciesUser.h"
#include "platform/rm/Box.h"
#include "platform/rm/Frame.h"
#include "platform/rm/Mesh.h"
#include "platform/rm/MeshBuilder.h"

#include <wx/gdicmn.h>
#include <wx/region.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class CTextureImage;
struct PlantRecord;
namespace plantseason {
struct SpeciesPictures;
}

// Whether placing and moving plants and models tests them for collisions; off at start. The
// model reads it; the tool palette's check box is the only place that changes it.
extern bool g_bCollisionDetection;

class CPlanObject : public CPlanElement, public CSpeciesUser {
public:
    // Plan pixels; left, top, right, bottom.
    struct PixelRect {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    CPlanObject();
    ~CPlanObject() override;
    CPlanObject(const CPlanObject&) = delete;
    CPlanObject& operator=(const CPlanObject&) = delete;

    void SetState(const CElementState& state, int aspect) override;
    void GetState(CElementState& state, int aspect) override;
    bool HitTest(float x, float y) override;
    bool IsInRect(float x1, float y1, float x2, float y2) override;
    void Load(const std::vector<std::string>& lines, size_t& pos) override;
    void Save(std::vector<std::string>& lines) override;
    void Draw(wxDC& dc) override;
    void Select(bool select) override;
    void Update3D() override;
    void Remove3D() override;

    // A plant uses its species, with seasonal pictures unless it is of plant kind 3.
    bool GetSpecies(int& speciesId, bool& seasonal) const override;
    int GetPlantCount() const override { return 1; }
    void ApplySeason() override { UpdateSeasonTexture(); }

    rm::Vector GetSize() const { return m_size; }
    // The frame's position and facing direction; zero without a frame.
    rm::Vector GetPosition() const;
    rm::Vector GetOrientation() const;
    // Each does nothing while the element is locked or has no frame.
    void SetOrientation(const rm::Vector& direction);
    void SetPosition(float x, float z);
    void SetSize(float width, float height, float depth);
    // Plants only, 1 to 100 percent: 20 is the young size, 100 the mature size.
    void SetGrowth(int percent);
    int GetGrowth() const { return m_nGrowth; }
    // False keeps the frame rendered but out of picking (a flower bed's plants).
    void SetPickable(bool pickable);
    // A solid's, landscape's or photo's texture from the textures folder of its type; false,
    // with the name kept as the first texture name, when the picture cannot be loaded.
    bool SetTexture(const wxString& fileName);
    wxString GetTextures() const;
    // A picture a model file names: `name` becomes the next texture name, and the element
    // holds one use of the texture of `file` (a full path) until its textures are released.
    // Null (the name kept, no use taken) when `file` is empty or cannot be loaded.
    rm::TexturePtr HoldModelTexture(const wxString& name, const wxString& file);
    // The plan pixel of the position.
    wxPoint GetPlanPoint() const;
    // The footprint outline scaled to the size, turned by the facing direction and moved to
    // the position: plot-centred metres, as the plan draws it.
    CPointFArray PlacedFootprint() const;

    // Plants: the plant kind, species and young and mature sizes from the record; then the
    // picture names, the 3D form and the month's picture. The caller places the plant and
    // applies its growth.
    void InitFromPlant(const PlantRecord& record);
    bool CreatePlant(const PlantRecord& record);
    // The same with the species' picture names and bloom months worked out already.
    bool CreatePlant(const PlantRecord& record, const plantseason::SpeciesPictures& pictures);
    void UpdateSeasonTexture();
    void ParseBloomPeriod(const PlantRecord& record);
    // The hidden element whose mesh every ground-cover plant clones; kept until the 3D window
    // goes (DeleteGroundCoverPrototype). A failed build shows its message once per scene.
    static void CreateGroundCoverPrototype();
    static CPlanObject* GetGroundCoverPrototype();
    static void DeleteGroundCoverPrototype();

    // Reading a model file into the element: `fileName` in `folder`, stored as `modelPath`
    // (which also decides the flat flag). The model file reader (CModelLoader) is the loader
    // from the start; tests put their own in its place, and without one no model loads.
    using ModelLoader = std::function<bool(CPlanObject& element, const wxString& folder, const wxString& fileName)>;
    static void SetModelLoader(ModelLoader loader);
    static bool HasModelLoader();
    bool LoadModel(const wxString& folder, const wxString& fileName, const wxString& modelPath);
    // Houses, greenhouses and water objects lie flat on the plot for the collision tests;
    // lamps are made flat once read.
    static bool IsFlatModelPath(const wxString& modelPath);
    static bool IsLampModelPath(const wxString& modelPath);
    // The element's frame under the scene frame (a free frame while there is no scene) and the
    // child frame that holds its visual.
    void Create3DFrame();
    // The model box, and the size, from the visuals of the first child frame; false (nothing
    // changed) when locked or when that frame holds no visual.
    bool UpdateBoundingBox();
    // The footprint outline from the model's triangles: every three points (millimetres in the
    // model's horizontal plane, x and z negated) one triangle.
    void BuildOutline(const std::vector<wxPoint>& points);
    // The first element of the current document's list that this plant or flat model collides
    // with; none for other models or without a document.
    CPlanElement* FindCollision();
    // The same for a plant or flat model that a drag on the plan has just moved, by the plan
    // pixels SetPosition gave it at the present zoom: a plant runs into a flat model's
    // footprint, a road under its centre or a wall or hedge under its square; a flat model into
    // another flat model's footprint or over a plant. While the element is dragged alone,
    // `mouse` (plan pixels) over a plant counts as well. None for other models.
    CPlanElement* FindDragCollision(const wxPoint* mouse = nullptr);
    // The first child frame: the one that holds the element's own visual.
    rm::FramePtr GetVisualFrame() const;
    // A lamp's light: the first light of the second child frame; null for anything else.
    rm::LightPtr GetLampLight() const;

    // The reader of element blocks of kind 1.
    static void ReadBlock(ElementBlock& block);

    bool IsPlant() const { return m_nType == kTypePlant; }
    bool IsModel() const { return m_nType == kTypeModel || (m_nType >= kTypeSolid && m_nType <= kTypePhoto); }
    bool HasSelectionBox() const { return m_pBoxFrame != nullptr; }

    std::vector<wxString> m_textureNames;
    PixelRect m_rcPixel;
    std::vector<wxPoint> m_probePoints;   // plan pixels the collision tests check
    wxRegion m_footprintRegion;           // a flat model's footprint, plan pixels
    bool m_bFlat = false;
    float m_planExtent[4] = {0, 0, 0, 0};  // x - w/2, z - d/2, x + w/2, z + d/2
    float m_modelExtent[3] = {0, 0, 0};    // the model's own size when it was read
    CPointFArray m_outline;                // footprint outline in model units
    int m_nSpeciesId = 0;
    bool m_bBoxShown = false;
    wxString m_strModelPath;
    int m_nGrowth = 20;
    bool m_bPickable = true;
    rm::Vector m_size;
    int m_nBloomFrom = -1;
    int m_nBloomTo = -1;
    int m_nQuadGroup = -1;
    int m_nFlatGroup = -1;
    rm::MeshPtr m_pBillboard;
    int m_nPlantKind = 0;
    rm::MeshBuilderPtr m_pTexturedMesh;
    rm::Box m_modelBox;
    rm::FramePtr m_pFrame;
    float m_fYoungHeight = 0.0f;
    float m_fMatureHeight = 0.0f;
    float m_fYoungWidth = 0.0f;
    float m_fMatureWidth = 0.0f;
    float m_fSeasonOffset = 0.0f;
    // A lamp's light as its block stores it (the colour as the 32-bit value of the light); the
    // lamp's light follows them once it exists.
    float m_fLampAttenuation = 1.0f;
    unsigned m_nLampColour = 0xFFFFFFFF;

private:
    // The textures folder of a solid, landscape or photo; empty for other types.
    wxString TypeTextureFolder() const;
    // Takes one use of texture name `index` (once) and returns the texture, or null.
    rm::TexturePtr HoldTexture(size_t index);
    void ReleaseTextures();
    void ApplyPicture(int index);
    bool BuildGroundCover(const PlantRecord& record);
    void BuildBillboard(const PlantRecord& record);
    void CreateSelectionBox();
    void RemoveSelectionBox();
    void UpdatePlanExtent(float x, float z);
    // The plan circle's centre and radii (at least 2 pixels) at the current position.
    void PlanCircle(int& cx, int& cy, int& rx, int& rz) const;
    void BuildProbePoints(int cx, int cy, int rx, int rz);
    // The footprint in plan pixels at the current position and direction.
    std::vector<wxPoint> FootprintPixels(bool printing) const;
    void BuildFootprintRegion(const std::vector<wxPoint>& polygon);
    CPlanElement* FindPlantCollision(const CVerdelDoc& doc);
    CPlanElement* FindFlatModelCollision(const CVerdelDoc& doc);
    bool PlantDragHits(const CPlanElement& element) const;
    bool FlatModelDragHits(const CPlanElement& element, const wxPoint* mouse) const;
    // This element's box footprint against the other's, on the 10 cm grid.
    bool BoxCollides(const CPlanObject& other) const;

    // Where this element holds its one use of a texture: a plant picture's archive and entry,
    // or a texture file (no entry); an empty source where it holds none.
    struct HeldTexture {
        wxString source;
        wxString entry;
    };
    static const CTextureImage* Held(const HeldTexture& held);

    rm::FramePtr m_pBoxFrame;
    // Per texture name.
    std::vector<HeldTexture> m_heldTextures;
};
