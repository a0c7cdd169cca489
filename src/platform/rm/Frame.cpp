/*
 * Keeps a tree of frames in which parents share ownership of their children and children point
 * back with plain pointers. World matrices are worked out on demand as local times parent and
 * cached until SetLocal or a change of parent invalidates the frame and those below it. The
 * placement calls convert from a reference frame to the parent's space and end in SetLocal. Light
 * and callback counts are carried up the parent chain on each change, which lets Move skip
 * branches that have no callbacks.
 */
#include "platform/rm/Frame.h"

#include "platform/rm/RayPicker.h"

#include <algorithm>

namespace rm {

// Without a parent the returned pointer is the only owner, so the caller must keep it.
FramePtr Frame::Create(const FramePtr& parent) {
    FramePtr frame(new Frame());
    if (parent) parent->AddChild(frame);
    return frame;
}

// Children held elsewhere outlive this frame and become roots, so their back pointers must not
// stay.
Frame::~Frame() {
    for (auto& child : m_children) child->m_parent = nullptr;
}

bool Frame::AddChild(const FramePtr& child) {
    if (!child || child.get() == this) return false;
    for (const Frame* p = this; p; p = p->m_parent)
        if (p == child.get()) return false;  // would make a cycle
    FramePtr keep = child;
    // Leaving the old parent first takes the child's counts off the old ancestors before the new
    // ones gain them. Adding a child again to the same parent moves it to the end of the list.
    if (child->m_parent) child->m_parent->DeleteChild(child);
    child->m_parent = this;
    m_children.push_back(child);
    // Adds the totals of the whole branch: a child with 2 lights below it raises this frame and
    // each ancestor by 2.
    CountInSubtree(static_cast<std::ptrdiff_t>(child->m_subtreeLights),
                   static_cast<std::ptrdiff_t>(child->m_subtreeCallbacks));
    child->InvalidateWorld();
    return true;
}

bool Frame::DeleteChild(const FramePtr& child) {
    // From the back: children are mostly removed in the reverse of their adding.
    auto found = std::find(m_children.rbegin(), m_children.rend(), child);
    if (found == m_children.rend()) return false;
    // A reverse iterator's base is one element further on. In [a, b, c] with b found, its base is
    // c, so stepping once before taking the base gives b.
    const auto it = std::next(found).base();
    // The list may hold the last reference; this copy keeps the frame alive for the steps after
    // the erase.
    FramePtr keep = *it;
    m_children.erase(it);
    keep->m_parent = nullptr;
    CountInSubtree(-static_cast<std::ptrdiff_t>(keep->m_subtreeLights),
                   -static_cast<std::ptrdiff_t>(keep->m_subtreeCallbacks));
    keep->InvalidateWorld();
    return true;
}

FramePtr Frame::GetParent() const { return m_parent ? m_parent->shared_from_this() : nullptr; }

FramePtr Frame::GetScene() const {
    const Frame* f = this;
    while (f->m_parent) f = f->m_parent;
    return std::const_pointer_cast<Frame>(f->shared_from_this());
}

// Refuses null and duplicates, so a light is counted at most once per frame.
template <class T>
static bool AddUnique(std::vector<T>& list, const T& item) {
    if (!item || std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

template <class T>
static bool Remove(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool Frame::AddVisual(const VisualPtr& visual) { return AddUnique(m_visuals, visual); }
bool Frame::DeleteVisual(const VisualPtr& visual) { return Remove(m_visuals, visual); }
bool Frame::AddLight(const LightPtr& light) {
    if (!AddUnique(m_lights, light)) return false;
    CountInSubtree(1, 0);
    return true;
}

bool Frame::DeleteLight(const LightPtr& light) {
    if (!Remove(m_lights, light)) return false;
    CountInSubtree(-1, 0);
    return true;
}

// Starts at this frame, so its totals include its own lights and callbacks. Each change of those
// lists or of the children must come through here, or Move may skip a branch.
void Frame::CountInSubtree(std::ptrdiff_t lights, std::ptrdiff_t callbacks) {
    for (Frame* f = this; f; f = f->m_parent) {
        f->m_subtreeLights += lights;
        f->m_subtreeCallbacks += callbacks;
    }
}

void Frame::InvalidateWorld() {
    // Invariant: below an invalid frame every frame is invalid, so the walk can stop there.
    if (!m_worldValid) return;
    m_worldValid = false;
    for (auto& child : m_children) child->InvalidateWorld();
}

// Validating a frame validates its ancestors too, which keeps the invariant InvalidateWorld relies
// on. Local comes first in the product: a local offset of (1, 0, 0) under a parent scaled by 2
// ends at (2, 0, 0).
const Matrix& Frame::WorldMatrix() const {
    if (!m_worldValid) {
        m_world = m_parent ? m_local * m_parent->WorldMatrix() : m_local;
        m_worldValid = true;
    }
    return m_world;
}

Matrix Frame::ParentWorld() const { return m_parent ? m_parent->WorldMatrix() : Matrix(); }

// A null reference means world space, here and in the calls that take one.
Matrix Frame::RefWorld(const FramePtr& ref) const { return ref ? ref->WorldMatrix() : Matrix(); }

void Frame::SetLocal(const Matrix& m) {
    m_local = m;
    InvalidateWorld();
}

void Frame::SetTransform(const Matrix& local) { SetLocal(local); }

// Goes from the reference to the world and then into the parent's space, keeping rotation and
// scale. With an unrotated, unscaled parent at (10, 0, 0) and no reference, asking for (12, 0, 0)
// stores (2, 0, 0).
void Frame::SetPosition(const FramePtr& ref, float x, float y, float z) {
    const Vector world = RefWorld(ref).TransformPoint({x, y, z});
    Matrix local = m_local;
    local.SetPosition(ParentWorld().InverseAffine().TransformPoint(world));
    SetLocal(local);
}

Vector Frame::GetPosition(const FramePtr& ref) const {
    const Vector world = WorldMatrix().Position();
    return ref ? ref->WorldMatrix().InverseAffine().TransformPoint(world) : world;
}

void Frame::SetOrientation(const FramePtr& ref, float dx, float dy, float dz, float ux, float uy,
                           float uz) {
    const Matrix refWorld = RefWorld(ref);
    const Matrix toLocal = ParentWorld().InverseAffine();
    const Vector dir = toLocal.TransformDirection(refWorld.TransformDirection({dx, dy, dz}));
    const Vector up = toLocal.TransformDirection(refWorld.TransformDirection({ux, uy, uz}));
    // Built afresh from the two directions, so only the position of the old local matrix survives;
    // a scale in it is lost.
    Matrix local = Matrix::Orientation(dir, up);
    local.SetPosition(m_local.Position());
    SetLocal(local);
}

// Row 2 holds the forward axis and row 1 the up axis; normalising takes out any scale.
void Frame::GetOrientation(const FramePtr& ref, Vector& dir, Vector& up) const {
    const Matrix rel = GetTransform(ref);
    dir = Normalized(rel.Row(2));
    up = Normalized(rel.Row(1));
}

void Frame::SetQuaternion(const FramePtr& ref, const Quaternion& q) {
    // The quaternion is relative to the reference, so that frame's rotation is applied after it
    // and the parent's is then undone.
    const Matrix worldRotation = Matrix::FromQuaternion(q) * RefWorld(ref).RotationPart();
    Matrix local = worldRotation * ParentWorld().InverseAffine().RotationPart();
    local.SetPosition(m_local.Position());
    SetLocal(local);
}

// BEFORE applies m in the frame's own axes, AFTER in the parent's. For a frame at (5, 0, 0), a
// rotation BEFORE turns it in place, while AFTER swings it around the parent's origin.
void Frame::AddTransform(CombineType combine, const Matrix& m) {
    switch (combine) {
        case COMBINE_BEFORE: SetLocal(m * m_local); break;
        case COMBINE_AFTER: SetLocal(m_local * m); break;
        case COMBINE_REPLACE: SetLocal(m); break;
    }
}

void Frame::AddRotation(CombineType combine, float x, float y, float z, float theta) {
    const Matrix r = Matrix::Rotation({x, y, z}, theta);
    // Unlike AddTransform, replacing here keeps the position.
    if (combine == COMBINE_REPLACE) {
        Matrix local = r;
        local.SetPosition(m_local.Position());
        SetLocal(local);
    } else {
        AddTransform(combine, r);
    }
}

// COMBINE_REPLACE discards rotation and scale as well, leaving a pure translation.
void Frame::AddTranslation(CombineType combine, float x, float y, float z) {
    AddTransform(combine, Matrix::Translation({x, y, z}));
}

Matrix Frame::GetTransform(const FramePtr& ref) const {
    return ref ? WorldMatrix() * ref->WorldMatrix().InverseAffine() : WorldMatrix();
}

Vector Frame::InverseTransform(const Vector& world) const {
    return WorldMatrix().InverseAffine().TransformPoint(world);
}

// The same pair may be registered twice and then runs twice per Move; DeleteMoveCallback takes off
// one registration at a time.
bool Frame::AddMoveCallback(MoveCallback callback, void* arg) {
    if (!callback) return false;
    m_callbacks.push_back({callback, arg});
    CountInSubtree(0, 1);
    return true;
}

bool Frame::DeleteMoveCallback(MoveCallback callback, void* arg) {
    auto it = std::find_if(m_callbacks.begin(), m_callbacks.end(),
                           [&](const Callback& c) { return c.fn == callback && c.arg == arg; });
    if (it == m_callbacks.end()) return false;
    m_callbacks.erase(it);
    CountInSubtree(0, -1);
    return true;
}

void Frame::Move(float delta) {
    // A callback may change the tree or its own registration: callbacks run from a copy, and
    // each child is held while it moves.
    if (!m_callbacks.empty()) {
        const auto callbacks = m_callbacks;
        for (const Callback& c : callbacks) c.fn(this, c.arg, delta);
    }
    // Indexed, with the size read again on each pass, because a callback that adds or removes
    // children would invalidate iterators.
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (!m_children[i]->m_subtreeCallbacks) continue;
        const FramePtr child = m_children[i];
        child->Move(delta);
    }
}

void Frame::SetSceneFogParams(float start, float end, float density) {
    m_fog.start = start;
    m_fog.end = end;
    m_fog.density = density;
}

PickArray Frame::RayPick(const FramePtr& ref, const Ray& ray) const {
    const Matrix refWorld = RefWorld(ref);
    const Ray world{refWorld.TransformDirection(ray.dir), refWorld.TransformPoint(ray.pos)};
    PickArray hits = RayPicker::Pick(*this, world);
    // Back into the ray's frame; distances scale with the reference frame only if it scales.
    if (ref) {
        const Matrix toRef = refWorld.InverseAffine();
        // A reference scaled by 2 turns a direction of length 1 into length 2, so a world distance
        // of 10 becomes 5. A zero direction uses 1 to avoid dividing by zero.
        const float scale = Length(ray.dir) > 0 ? Length(world.dir) / Length(ray.dir) : 1.0f;
        for (auto& h : hits) {
            h.position = toRef.TransformPoint(h.position);
            h.distance /= scale;
        }
    }
    return hits;
}

}  // namespace rm
