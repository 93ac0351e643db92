/*
 * Turns a mesh or an object tree into a list of parts, and places a camera so that they fill the
 * picture. `AddTree` gathers the enabled renderers of active children, without the coarse twins,
 * and `Frame` fits the view to their vertices. `PictureOf` puts this off: it stores a function on
 * the texture that builds the portrait when called.
 */
#include "engine/render/portrait.h"

#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw {
namespace {

/// Those that only stand in for others at a distance.
void NoteCoarseRenderers(const LodGroup& group, RefList<MeshRenderer>& coarse) {
    for (int level = 1; level < Count(group.levels()); ++level)
        for (const Ref<MeshRenderer> renderer : group.levels()[level].renderers)
            if (!Contains(group.levels()[0].renderers, renderer)) coarse.push_back(renderer);
}

// `coarse` is shared by the whole descent, because a group can name renderers further down the
// tree. It is therefore filled before this object's renderers are read.
void AddTree(const Object& object, const Affine& frame, RefList<MeshRenderer>& coarse, Portrait& portrait) {
    if (const Ref<LodGroup> group = object.Get<LodGroup>()) NoteCoarseRenderers(*group, coarse);
    for (const Ref<MeshRenderer> renderer : object.GetAll<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh || Contains(coarse, renderer)) continue;
        const MaterialPtr material = renderer->material ? renderer->material : Material::Default();
        portrait.parts.push_back({renderer->mesh, material, frame, renderer->color.value_or(material->color), renderer->paint});
    }
    // Frames build up from the root's, so the root's own place in the world does not matter.
    for (const Object* child : object.childrenView())
        if (child->activeSelf()) AddTree(*child, frame * child->transform().RelativeTo(object.transform()), coarse, portrait);
}

template <class Subject>
TexturePtr LazyPicture(int width, int height, Portrait::Framing framing, Subject subject) {
    TexturePtr picture = Texture::RenderTarget(width, height);
    picture->mipmapped = true;
    picture->portrait = [framing, subject = std::move(subject)] {
        Portrait portrait = Portrait::Of(subject());
        portrait.framing = framing;
        return portrait;
    };
    return picture;
}

} // namespace

Portrait Portrait::Of(MeshPtr mesh) { return {.parts = {{std::move(mesh), Material::Default()}}}; }

Portrait Portrait::Of(const Object& root) {
    Portrait portrait;
    RefList<MeshRenderer> coarse;
    AddTree(root, {}, coarse, portrait);
    return portrait;
}

View Portrait::Frame(float aspect) const {
    constexpr float kLens = 24, kMargin = 1.06f;
    View view{.pose = {kZero, Quat::Euler(framing.pitch, framing.yaw, 0)}, .fieldOfView = kLens, .aspect = aspect};
    // How far the view widens to each side per metre of depth, made a little smaller to leave a
    // margin.
    const Vec2 slope = view.HalfSizeAt(1) / kMargin;

    // Slide each of the four sides of the view inwards until it touches the model. The eye is where they meet.
    const Quat toView = Inverse(view.pose.rotation);
    Vec2 low{kInfinity, kInfinity}, high = -low;
    float deepest = -kInfinity;
    for (const Part& part : parts) {
        for (const Vec3 vertex : part.mesh->vertices) {
            const Vec3 p = toView * part.frame.Point(vertex);
            // Carries each vertex along the side's slope to depth 0. For a slope of 0.2 and
            // vertices at x = -1 and 1, z = -1, this gives -1.2 and 1.2, so the eye goes back 1.2
            // / 0.2 = 6. The vertices are then 5 away, where the view is 1 wide to each side.
            low = {std::min(low.x, p.x + slope.x * p.z), std::min(low.y, p.y + slope.y * p.z)};
            high = {std::max(high.x, p.x - slope.x * p.z), std::max(high.y, p.y - slope.y * p.z)};
            deepest = std::max(deepest, p.z);
        }
    }
    // Without a vertex there is nothing to fit, and the infinities must not reach the sums below.
    if (!std::isfinite(deepest)) return view;

    const Vec2 middle = (low + high) / 2, half = (high - low) / 2;
    // The direction that needs more distance decides; the other gets room to spare.
    const float back = std::max(half.x / slope.x, half.y / slope.y);
    view.pose.position = view.pose.rotation * Vec3{middle.x, middle.y, -back};
    // Zooms by narrowing the lens, with the eye left in place: a zoom of 2 turns 24 degrees into
    // about 12.
    view.fieldOfView = 2 * Atan2Deg(view.HalfSizeAt(1).y / framing.zoom, 1);
    // The sum is the depth of the farthest vertex from the eye. At 10 metres the planes lie at 0.5
    // and 2000.
    view.nearClip = (deepest + back) / 20;
    view.farClip = (deepest + back) * 200;
    return view;
}

TexturePtr PictureOf(Template model, int width, int height, Portrait::Framing framing) {
    // The return type is spelled out because the lambda would otherwise return the object by
    // value.
    return LazyPicture(width, height, framing, [model]() -> const Object& { return model.Prototype(); });
}

TexturePtr PictureOf(std::function<MeshPtr()> model, int width, int height, Portrait::Framing framing) {
    return LazyPicture(width, height, framing, std::move(model));
}

} // namespace bw
