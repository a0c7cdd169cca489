// A planted bed: a closed outline on the plan whose ground picture the terrain texture shows
// inside it, and the plants the bed owns. A bed is planted by one of two methods: one species
// on a square grid turned by the grid angle and clipped to the outline (28), or single plants
// of any species set out one by one (29). The bed has no mesh of its own; its plants are plant
// elements that cannot be picked in 3D and stand 0.1 m above the terrain.
//
// Points are metres from the plot centre; plan point (x, y) is 3D (x, z).
#pragma once

#include "catalogue/PlantRecord.h"
#include "document/ElementReaders.h"
#include "elements/CBedGround.h"
#include "elements/CElementList.h"
#include "elements/CPolylineElement.h"
#include "elements/CPointF.h"
#include "elements/CSpeciesUser.h"
#include "elements/FlowerBedGrid.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class CPlanObject;
class CVerdelDoc;

class CFlowerBed : public CPolylineElement, public CBedGround, public CSpeciesUser {
public:
    static constexpr int kGridPlanting = 28;
    static constexpr int kSinglePlanting = 29;
    // The grid's spacing is held to this range wherever it comes from (the planting window,
    // a file, an undo step): a smaller one would make the grid loop practically endless.
    static constexpr float kMinSpacing = bedgrid::kMinSpacing;
    static constexpr float kMaxSpacing = 10.0f;

    CFlowerBed();
    // A bed of these corners, as the flower-bed tool makes it: grid angle 0 and spacing 0 until
    // the planting window gives its values. Its type is the caller's to set.
    explicit CFlowerBed(CPointFArray outline);
    ~CFlowerBed() override;
    CFlowerBed(const CFlowerBed&) = delete;
    CFlowerBed& operator=(const CFlowerBed&) = delete;

    // Whether corners make a bed: at least three distinct ones.
    static bool IsUsableOutline(const CPointFArray& outline);

    void SetState(const CElementState& state, int aspect) override;
    void GetState(CElementState& state, int aspect) override;
    // The even-odd rule over the outline; false while inactive.
    bool HitTest(float x, float y) override;
    void Load(const std::vector<std::string>& lines, size_t& pos) override;
    void Save(std::vector<std::string>& lines) override;
    void Draw(wxDC& dc) override;
    void Update3D() override;
    // Empties the outline and the screen polygon; the plants stay.
    void Remove3D() override;

    // The ground texture's view of the bed.
    const CPointFArray& GetOutline() const override { return m_points; }
    const wxString& GetGroundTexture() const override { return m_strGroundTexture; }
    const wxString& GetWinterTexture() const override { return m_strWinterTexture; }

    // A planted bed uses its record's species with the record's seasonal-pictures flag.
    bool GetSpecies(int& speciesId, bool& seasonal) const override;
    int GetPlantCount() const override { return m_plants.GetCount(); }
    void ApplySeason() override;

    // The bed and its plants read this document (CPlanElement::SetCurrentDocument).
    bool SetDocument(CVerdelDoc* doc);

    // Plants the grid of the record's species inside the outline. False, with nothing planted,
    // for an unplanted bed, species 0 (the bed becomes unplanted) or a spacing out of range.
    bool PlantGrid(const PlantRecord& record);
    // One plant of the record's species at the point, when the point lies inside the outline.
    // Species 0 makes the bed unplanted and plants nothing.
    void AddPlantAt(const PlantRecord& record, float x, float z);
    // Null outside the outline; else the first plant in list order that the point hits.
    CPlanObject* FindPlantAt(float x, float z) const;
    void MovePlants(float dx, float dz);
    // Turns outline and plants about the centre of the outline's pixel box on the plan; a
    // positive angle turns clockwise as the plan shows it.
    void Rotate(double degrees);
    void SetGrowthPercent(int percent);
    // 0 while unplanted or without plants, else the first plant's species.
    int GetSpeciesId() const;
    unsigned char GetSeasonTexturesFlag() const { return m_species.m_bSeasonalPictures; }
    void DeleteAllPlants() { m_plants.RemoveAll(); }
    // The settings a pasted bed takes from the copied one: the base fields but the id, the
    // planted flag, reference point, grid angle, method, growth, spacing and both textures;
    // neither the species record, the outline nor the plants.
    CFlowerBed& CopyFrom(const CFlowerBed& other);

    // The bed's block reader (kind 2).
    static void ReadBlock(ElementBlock& block);

    double m_dLastRotation = 0.0;  // degrees; the rotation undo turns back by it
    CPointF m_referencePoint;      // where the last bed drag started; the copy origin
    CPointF m_dragEndPoint;        // where the last bed drag ended
    int m_nPlantingMethod = kGridPlanting;
    CElementList m_plants;
    int m_nPlanted = 0;
    PlantRecord m_species;        // the grid's species, or the last single plant's
    float m_fSpacing = 2.0f;      // metres between grid points
    std::vector<wxPoint> m_screenPolygon;  // plan pixels of the last drawing
    float m_fGridAngle = 30.0f;   // degrees
    wxString m_strGroundTexture = "piasek01.jpg";
    wxString m_strWinterTexture = "snieg.jpg";
    int m_nGrowth = 50;           // percent, given to every plant

private:
    // One plant at the point, inside test already done; true when it collides with an element
    // of the document while collision detection is on.
    bool SetOutPlant(const PlantRecord& record, float x, float z);
    // The record of a species by id; one the catalogue lacks becomes a record of that id
    // without pictures (its seasonal flag kept).
    static void ReadSpecies(int speciesId, PlantRecord& record);
    // A plant that stood in the bed before (a file, an undo step): set out where it was,
    // without the inside test and quietly, the bed's species record becoming its species.
    void SetOutStoredPlant(int speciesId, float x, float z);
    // The plants' positions and species in list order, and plants made again from them.
    void StorePlants(CElementState& state) const;
    void RestorePlants(const CElementState& state);
    void RestorePositions(const CElementState& state);
    // The properties step (growth, or the planting window's result) taken back; the plants are
    // made again only when they are not the ones the state holds.
    bool HasPlantsOf(const CElementState& state) const;
    void RestoreProperties(const CElementState& state);
    wxString& SeasonTexture();
};
