/*
 * Hangs named children with meshes on a parent, belts and jointed parts alike.
 */
#include "content/models/excavator/assembly.h"

#include "engine/render/mesh_renderer.h"

namespace bw::models::excavator {

void AddTrack(Object& root, std::string_view name, Vec3 at, TrackShape shape) {
    root.Child(std::string(name)).At(at).Add<MeshRenderer>(TrackBelt(shape), TrackMaterial());
}

// Returns the new child, so that the next part can hang from it and follow its turning.
Object& AddPart(Object& parent, std::string_view name, Vec3 pivot, MeshPtr mesh, float restAngle) {
    Object& part = parent.Child(std::string(name)).At(pivot).Turned({restAngle, 0, 0});
    part.Add<MeshRenderer>(std::move(mesh));
    return part;
}

} // namespace bw::models::excavator
