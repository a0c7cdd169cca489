// A frame is a node of the scene tree: a transform relative to its parent (row vectors,
// v_parent = v_local * M), ordered children, visuals and lights. The root frame of a tree is the
// scene and carries the background and fog. A parent owns its children; a child only points back.
// Reference frames given as null mean world (scene) coordinates.
#pragma once

#include "platform/rm/Color.h"
#include "platform/rm/Light.h"
#include "platform/rm/Material.h"
#include "platform/rm/Matrix.h"
#include "platform/rm/Object.h"
#include "platform/rm/Pick.h"
#include "platform/rm/Types.h"
#include "platform/rm/Visual.h"

#include <memory>
#include <vector>

namespace rm {

class Frame;
using FramePtr = std::shared_ptr<Frame>;

struct SceneFog {
    bool enabled = false;
    FogMode mode = FOG_LINEAR;
    unsigned method = FOGMETHOD_VERTEX;
    float start = 0.0f;
    float end = 1.0f;
    float density = 1.0f;
    Color color = 0;
};

class Frame : public Object, public std::enable_shared_from_this<Frame> {
public:
    using MoveCallback = void (*)(Frame* frame, void* arg, float delta);

    // Made through Root::CreateFrame or directly; a parent takes the new frame as its last child.
    static FramePtr Create(const FramePtr& parent = nullptr);
    ~Frame() override;

    // Tree. AddChild moves a frame from its old parent and keeps its local transform.
    bool AddChild(const FramePtr& child);
    bool DeleteChild(const FramePtr& child);
    const std::vector<FramePtr>& GetChildren() const { return m_children; }
    FramePtr GetParent() const;
    FramePtr GetScene() const;

    bool AddVisual(const VisualPtr& visual);
    bool DeleteVisual(const VisualPtr& visual);
    const std::vector<VisualPtr>& GetVisuals() const { return m_visuals; }
    bool AddLight(const LightPtr& light);
    bool DeleteLight(const LightPtr& light);
    const std::vector<LightPtr>& GetLights() const { return m_lights; }
    // Lights in this frame and below it: a walk for lights leaves out subtrees without any.
    std::size_t LightsInSubtree() const { return m_subtreeLights; }

    // Placement relative to `ref` (null = world). Setting the position keeps the orientation and
    // setting the orientation keeps the position.
    void SetPosition(const FramePtr& ref, float x, float y, float z);
    Vector GetPosition(const FramePtr& ref) const;
    // z := normalised direction, y := up made perpendicular, x := y x z.
    void SetOrientation(const FramePtr& ref, float dx, float dy, float dz, float ux, float uy, float uz);
    void GetOrientation(const FramePtr& ref, Vector& dir, Vector& up) const;
    void SetQuaternion(const FramePtr& ref, const Quaternion& q);
    // BEFORE: R * M (about the frame's own axis); AFTER: M * R (about the parent's axis, the
    // position turns too); REPLACE: the rotation replaces the orientation, the position stays.
    void AddRotation(CombineType combine, float x, float y, float z, float theta);
    void AddTranslation(CombineType combine, float x, float y, float z);
    void AddTransform(CombineType combine, const Matrix& m);
    // Relative to the parent, or to `ref` (null = world).
    const Matrix& GetTransform() const { return m_local; }
    Matrix GetTransform(const FramePtr& ref) const;
    void SetTransform(const Matrix& local);
    // Local point to world, and back.
    Vector Transform(const Vector& local) const { return WorldMatrix().TransformPoint(local); }
    Vector InverseTransform(const Vector& world) const;
    const Matrix& WorldMatrix() const;

    // Every callback in the subtree runs with `delta`, also for a delta of 0.
    bool AddMoveCallback(MoveCallback callback, void* arg);
    bool DeleteMoveCallback(MoveCallback callback, void* arg);
    void Move(float delta);

    void SetTraversalOptions(unsigned options) { m_traversal = options; }
    unsigned GetTraversalOptions() const { return m_traversal; }

    // With MATERIAL_FROMFRAME the frame's visuals are drawn in its colour and material, untextured.
    void SetColor(Color color) { m_color = color; }
    void SetColorRGB(float r, float g, float b) { m_color = CreateColorRGB(r, g, b); }
    Color GetColor() const { return m_color; }
    void SetMaterialMode(MaterialMode mode) { m_materialMode = mode; }
    MaterialMode GetMaterialMode() const { return m_materialMode; }
    void SetMaterial(MaterialPtr material) { m_material = std::move(material); }
    const MaterialPtr& GetMaterial() const { return m_material; }

    // Scene properties, read from the root frame.
    void SetSceneBackground(Color color) { m_background = color; }
    void SetSceneBackgroundRGB(float r, float g, float b) { m_background = CreateColorRGB(r, g, b); }
    Color GetSceneBackground() const { return m_background; }
    void SetSceneFogEnable(bool on) { m_fog.enabled = on; }
    bool GetSceneFogEnable() const { return m_fog.enabled; }
    void SetSceneFogMode(FogMode mode) { m_fog.mode = mode; }
    void SetSceneFogMethod(unsigned method) { m_fog.method = method; }
    void SetSceneFogParams(float start, float end, float density);
    void SetSceneFogColor(Color color) { m_fog.color = color; }
    const SceneFog& GetSceneFog() const { return m_fog; }

    // Every visual hit by the ray (given in `ref`, null = world), nearest first; frames without
    // FRAME_PICKENABLE are skipped with their whole subtree; both sides of a triangle count.
    PickArray RayPick(const FramePtr& ref, const Ray& ray) const;

private:
    Frame() = default;
    void InvalidateWorld();
    Matrix ParentWorld() const;
    Matrix RefWorld(const FramePtr& ref) const;
    void SetLocal(const Matrix& m);
    // Adds to the subtree counts of this frame and every frame above it.
    void CountInSubtree(std::ptrdiff_t lights, std::ptrdiff_t callbacks);

    Frame* m_parent = nullptr;
    std::vector<FramePtr> m_children;
    std::vector<VisualPtr> m_visuals;
    std::vector<LightPtr> m_lights;
    Matrix m_local;
    mutable Matrix m_world;
    mutable bool m_worldValid = false;
    struct Callback {
        MoveCallback fn;
        void* arg;
    };
    std::vector<Callback> m_callbacks;
    std::size_t m_subtreeLights = 0;
    std::size_t m_subtreeCallbacks = 0;  // Move leaves out subtrees without any
    unsigned m_traversal = FRAME_RENDERENABLE | FRAME_PICKENABLE;
    Color m_color = 0xFFFFFFFF;
    MaterialMode m_materialMode = MATERIAL_FROMMESH;
    MaterialPtr m_material;
    Color m_background = 0xFF000000;
    SceneFog m_fog;
};

}  // namespace rm
