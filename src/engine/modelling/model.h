#pragma once

#include "engine/modelling/profile.h"
#include "engine/render/finish.h"
#include "engine/render/mesh.h"

#include <fmt/core.h>

#include <functional>

namespace bw {

/// Builds one vertex-coloured mesh out of simple solids.
///
///     MeshPtr Bollard() {
///         return Cached("bollard", [](Model& m) {
///             m.Box({0, 0.05f, 0}, {0.4f, 0.1f, 0.4f}, palette::kConcrete);
///             m.Cylinder({0, 0.1f, 0}, {0, 1, 0}, 0.08f, Glossy(palette::kRed));
///             m.DarkenTowards(0, 0.3f);
///         });
///     }
class Model {
public:
    using Steps = std::function<void()>;
    /// A bevel that suits the solid's size. Slender solids get none. A bevelled box has 44 triangles, a sharp one 12.
    static constexpr float kFittingBevel = -1;
    static constexpr float kSharp = 0;

    // Boxes.

    void Box(Vec3 center, Vec3 size, Color color, float bevel = kFittingBevel);
    /// By two opposite corners.
    void Block(Vec3 corner, Vec3 opposite, Color color, float bevel = kFittingBevel);
    /// A box from one point to another. `section` is its width, which is level, and its height.
    void Beam(Vec3 from, Vec3 to, Vec2 section, Color color, float bevel = kFittingBevel);
    /// Joins two outlines with the same number of corners, and closes both ends: wedges, hoppers, tapering booms.
    void Loft(const std::vector<Vec3>& from, const std::vector<Vec3>& to, Color color);

    // Outlines, given depth. Shallow corners are shaded smooth.

    /// The outline is the view from the side, as (z, y).
    void ExtrudeX(const Profile& outline, float fromX, float toX, Color color, float bevel = kFittingBevel);
    /// The outline is the plan, as (x, z).
    void ExtrudeY(const Profile& outline, float fromY, float toY, Color color, float bevel = kFittingBevel);
    /// The outline is the view from behind, as (x, y).
    void ExtrudeZ(const Profile& outline, float fromZ, float toZ, Color color, float bevel = kFittingBevel);

    // Round things.

    /// Turns a line of (radius, distance along the axis) about the axis. Walk it from the near end to the far one on
    /// the outside; begin and end at radius 0 to close it.
    void Lathe(Vec3 origin, Vec3 axis, const Profile& line, Color color, int sides = 12);
    void Cylinder(Vec3 from, Vec3 to, float radius, Color color, int sides = 10);
    void Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 10);
    void Ellipsoid(Vec3 center, Vec3 radii, Color color, int sides = 10);
    void Sphere(Vec3 center, float radius, Color color, int sides = 10) {
        Ellipsoid(center, kOne * radius, color, sides);
    }
    /// A pipe, hose or rail through the points, open at the ends.
    void Tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 6);
    /// A girder of four chords with diagonal braces on every side, in so many bays.
    void Lattice(Vec3 from, Vec3 to, Vec2 section, int bays, float chordRadius, Color color);

    // Single faces.

    /// Flat and convex, seen from the side to which `facing` points.
    void Face(const std::vector<Vec3>& corners, Vec3 facing, Color color);
    /// A rectangle, for windows, signs and markings. Its height runs upwards, or along z when it lies flat.
    void Panel(Vec3 center, Vec3 facing, Vec2 size, Color color);

    // Placing. What `steps` adds is moved; these nest.

    void Within(const Affine& frame, const Steps& steps);
    void At(Vec3 position, const Steps& steps) { Within(Affine::Of(position), steps); }
    void At(Vec3 position, Vec3 euler, const Steps& steps) { Within(Affine::Of(position, Quat::Euler(euler)), steps); }
    /// As given, and again mirrored from right to left.
    void Mirrored(const Steps& steps);
    /// So many times, each `stride` further.
    void Row(int count, Vec3 stride, const Steps& steps);
    /// So many times, evenly around an axis through the origin.
    void Ring(int count, Vec3 axis, const Steps& steps);
    /// Merges a finished mesh in, with its repaintable vertices in `paint`.
    void Add(const Mesh& part, const Affine& frame = {}, Color paint = Repaintable());

    // Touching up all that has been added so far.

    /// Darkens what is near a level, as the ground does what stands on it.
    void DarkenTowards(float groundY, float height, float darkest = 0.68f);
    void Recolor(const std::function<Color(Vec3 position, Vec3 normal, Color color)>& recolor);
    /// Moves each vertex, and leaves its normal.
    void Deform(const std::function<Vec3(Vec3 position)>& move);
    /// Gives every triangle its own normal, for a cut look.
    void Facet();
    void MapUvs(const std::function<Vec2(Vec3 position)>& uvAt);

    // For shapes of one's own.

    int AddVertex(Vec3 position, Vec3 normal, Color color);
    /// In either order: it faces the way its vertices' normals point.
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);

    int triangleCount() const { return mesh_.triangleCount(); }
    /// Hands the mesh over and leaves the model empty.
    MeshPtr Build(std::string name = {});

private:
    void Extrude(const Profile& outline, const Affine& axes, float from, float to, Color color, float bevel);

    Mesh mesh_;
    Affine frame_;
};

/// Builds a mesh the first time that its key is asked for, and shares it from then on.
MeshPtr Cached(const std::string& key, const std::function<void(Model&)>& build);

/// A key for `Cached` that holds what the mesh depends on: `MeshKey("wheel", radius, width, rimColor)`.
template <class... Values>
std::string MeshKey(std::string key, const Values&... values) {
    const auto append = [&key]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, Color>) key += fmt::format(" {},{},{},{}", value.r, value.g, value.b, value.a);
        else if constexpr (std::is_same_v<T, Vec3>) key += fmt::format(" {},{},{}", value.x, value.y, value.z);
        else if constexpr (std::is_same_v<T, Vec2>) key += fmt::format(" {},{}", value.x, value.y);
        else if constexpr (std::is_enum_v<T>) key += fmt::format(" {}", int(value));
        else key += fmt::format(" {}", value);
    };
    (append(values), ...);
    return key;
}

/// A copy for the distance, with about that share of the triangles. Each solid, and each finish of it, is simplified by
/// itself and within its own size, so that thin parts keep their shape and glass stays glass; the smallest stay whole.
MeshPtr Simplified(const Mesh& mesh, float share);

} // namespace bw
