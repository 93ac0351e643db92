/*
 * Gathers vertices, normals, colours and triangle indices in one mesh. `AddVertex` carries each
 * vertex through the current frame as it is stored, and `Within` changes that frame for the length
 * of its steps, so nested placements multiply. The touch-ups therefore see finished model
 * coordinates, and only what was added before them. `Build` moves the result into a shared mesh,
 * which `Cached` keeps by key. `Simplified` stands apart: it splits a finished mesh into parts,
 * thins each and joins them again.
 */
#include "engine/modelling/model.h"

#include "engine/core/containers.h"
#include "engine/core/per_app.h"

#include <meshoptimizer.h>

#include <map>
#include <numeric>
#include <utility>

namespace bw {
namespace {

/// How far a simplified surface may stray, as a share of the mesh's size. More loses roofs and rams at a distance.
constexpr float kLargestError = 0.25f;

// Nothing here removes an entry, so a mesh stays alive as long as the cache does.
struct MeshCache {
    std::map<std::string, MeshPtr> meshes;
};

/// Normals stay upright on their faces, whatever the frame's scale, and flip with a mirror.
Vec3 CarryNormal(const Affine& f, Vec3 n) {
    // Cross products of the axes, not the axes themselves, keep a normal upright under uneven
    // scale. With x stretched by 2, the normal (1, 1, 0) is carried to (1, 2, 0), away from the
    // stretch.
    const Vec3 carried = Cross(f.y, f.z) * n.x + Cross(f.z, f.x) * n.y + Cross(f.x, f.y) * n.z;
    // The result has unit length whatever came in, so callers may pass plain sums of normals.
    return carried * DivideOrZero(Sign(f.Determinant()), Length(carried));
}

// Normals, colours and uvs are optional. They stay in step with the vertices as long as `to` began
// empty and is filled from one mesh only.
void CopyVertex(const Mesh& from, int index, Mesh& to) {
    to.vertices.push_back(from.vertices[index]);
    if (!from.normals.empty()) to.normals.push_back(from.normals[index]);
    if (!from.colors.empty()) to.colors.push_back(from.colors[index]);
    if (!from.uvs.empty()) to.uvs.push_back(from.uvs[index]);
}

/// The triangles of each solid: those that share corners, and have one finish, so that glass never takes the colour of
/// paint. Each is simplified by itself, within its own size, so that a thin roof stays a roof.
std::vector<std::vector<int>> Parts(const Mesh& mesh) {
    // A union-find over vertex indices: each vertex points towards the representative of its
    // group, and at first is its own.
    std::vector<int> root(mesh.vertices.size());
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&](int v) {
        while (root[v] != v) v = root[v] = root[root[v]];
        return v;
    };
    const auto finish = [&](int v) { return mesh.colors.empty() ? 1.0f : mesh.colors[v].a; };
    // Links a triangle's other two corners to its first. Triangles (0, 1, 2) and (2, 3, 4) end up
    // in one group through vertex 2. Two vertices at the same place but with different indices
    // link nothing.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        for (const std::size_t corner : {i + 1, i + 2}) root[find(mesh.triangles[corner])] = find(mesh.triangles[i]);

    // Runs after all the links are made, as a representative can still change before that. A
    // triangle's finish is the alpha of its first corner.
    std::map<std::pair<int, float>, std::vector<int>> parts;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        std::vector<int>& part = parts[{find(mesh.triangles[i]), finish(mesh.triangles[i])}];
        part.insert(part.end(), mesh.triangles.begin() + std::ptrdiff_t(i),
                    mesh.triangles.begin() + std::ptrdiff_t(i + 3));
    }
    std::vector<std::vector<int>> result;
    result.reserve(parts.size());
    for (auto& [key, part] : parts) result.push_back(std::move(part));
    return result;
}

/// The corners of the triangles that remain of one part.
std::vector<int> SimplifiedPart(const Mesh& mesh, const std::vector<int>& part, float share) {
    constexpr std::size_t kTooFewToSimplify = 3 * 16; // A bevelled box stays one; a sharp one would be no cheaper.
    // Sizes here count corners, three to a triangle, so the limit is 16 triangles.
    if (part.size() <= kTooFewToSimplify) return part;
    // Renumbers the part's vertices from 0 without gaps: corners 7, 9, 7 become 0, 1, 0. The
    // simplifier measures its error against the extent of the positions it gets, so they must be
    // this part's alone.
    std::map<int, unsigned> local;
    std::vector<Vec3> positions;
    std::vector<unsigned> indices;
    for (const int index : part) {
        const auto [entry, isNew] = local.try_emplace(index, unsigned(positions.size()));
        if (isNew) positions.push_back(mesh.vertices[index]);
        indices.push_back(entry->second);
    }
    // The sloppy method merges across the seams between faces, which the careful one would have to keep.
    std::vector<unsigned> kept(indices.size());
    // 300 corners at a share of 0.25 ask for 75. The error limit can stop it earlier, with more
    // left, so `kept` has room for all of them and is then cut to the number returned.
    const auto wanted = std::size_t(float(indices.size()) * Clamp01(share));
    kept.resize(meshopt_simplifySloppy(kept.data(), indices.data(), indices.size(), &positions[0].x, positions.size(),
                                       sizeof(Vec3), wanted, kLargestError, nullptr));
    // The inverse of `local`, to lead the result back to the mesh's own indices.
    std::vector<int> global(positions.size());
    for (const auto& [index, at] : local) global[at] = index;
    std::vector<int> corners;
    corners.reserve(kept.size());
    for (const unsigned at : kept) corners.push_back(global[at]);
    return corners;
}

} // namespace

// Returns the index that `AddTriangle` takes. It adds no uv; `Build` makes up for that.
int Model::AddVertex(Vec3 position, Vec3 normal, Color color) {
    mesh_.vertices.push_back(frame_.Point(position));
    mesh_.normals.push_back(CarryNormal(frame_, normal));
    mesh_.colors.push_back(color);
    return Count(mesh_.vertices) - 1;
}

void Model::AddTriangle(int a, int b, int c) {
    const Vec3 front = Cross(mesh_.vertices[b] - mesh_.vertices[a], mesh_.vertices[c] - mesh_.vertices[a]);
    // Drops triangles without area, such as half of each quad where a turned shape closes at
    // radius 0.
    if (LengthSquared(front) < 1e-16f) return;
    // Positions and normals are both in model coordinates by now, so a mirrored frame needs no
    // case of its own.
    if (Dot(front, mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c]) < 0) std::swap(b, c);
    mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c});
}

// Corners go around the rim in either direction; the cut runs from a to c.
void Model::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Model::Within(const Affine& frame, const Steps& steps) {
    // The inner frame applies first, then the outer one, which is put back afterwards.
    const Affine outer = std::exchange(frame_, frame_ * frame);
    steps();
    frame_ = outer;
}

void Model::Mirrored(const Steps& steps) {
    steps();
    // Mirrors at x = 0 of the current frame: what was at 1.2 appears at -1.2 too.
    Within({.x = kLeft}, steps);
}

void Model::Row(int count, Vec3 stride, const Steps& steps) {
    for (int i = 0; i < count; ++i) At(stride * float(i), steps);
}

void Model::Ring(int count, Vec3 axis, const Steps& steps) {
    for (int i = 0; i < count; ++i)
        Within(Affine::Of(kZero, Quat::AngleAxis(360 * float(i) / float(count), axis)), steps);
}

void Model::Add(const Mesh& part, const Affine& frame, Color paint) {
    Within(frame, [&] {
        const int first = Count(mesh_.vertices);
        for (int i = 0; i < Count(part.vertices); ++i) {
            Color color = part.colors.empty() ? kWhite : part.colors[i];
            // The marker alpha is replaced by 1 before the paint is multiplied in, so that it does
            // not scale the paint's own alpha.
            if (color.a == kRepaintableAlpha) color = color.WithAlpha(1) * paint;
            AddVertex(part.vertices[i], part.normals.empty() ? kUp : part.normals[i], color);
        }
        // These triangles bypass `AddTriangle` and keep the part's winding, which a mirror turns
        // inside out. The corner order is then 0, 2, 1 instead of 0, 1, 2.
        const int mirrored = frame_.Determinant() < 0;
        for (std::size_t i = 0; i + 2 < part.triangles.size(); i += 3)
            for (const int corner : {0, 1 + mirrored, 2 - mirrored})
                mesh_.triangles.push_back(first + part.triangles[i + corner]);
    });
}

void Model::DarkenTowards(float groundY, float height, float darkest) {
    Recolor([=](Vec3 position, Vec3 /*normal*/, Color color) {
        // With the ground at 0, a height of 0.3 and `darkest` 0.68, a vertex at 0.15 is shaded by
        // 0.84.
        return color.a == kGlowingAlpha ? color : color.Shaded(Lerp(darkest, 1.0f, (position.y - groundY) / height));
    });
}

void Model::Recolor(const std::function<Color(Vec3, Vec3, Color)>& recolor) {
    for (int i = 0; i < Count(mesh_.vertices); ++i)
        mesh_.colors[i] = recolor(mesh_.vertices[i], mesh_.normals[i], mesh_.colors[i]);
}

void Model::Deform(const std::function<Vec3(Vec3)>& move) {
    for (Vec3& vertex : mesh_.vertices) vertex = move(vertex);
}

// Gives each corner a vertex of its own, so no normal is shared between triangles. Vertex indices
// handed out earlier no longer hold.
void Model::Facet() {
    Mesh faceted;
    for (const int index : mesh_.triangles) {
        faceted.triangles.push_back(Count(faceted.vertices));
        CopyVertex(mesh_, index, faceted);
    }
    faceted.RecalculateNormals();
    mesh_ = std::move(faceted);
}

void Model::MapUvs(const std::function<Vec2(Vec3)>& uvAt) {
    mesh_.uvs.clear();
    for (const Vec3 vertex : mesh_.vertices) mesh_.uvs.push_back(uvAt(vertex));
}

MeshPtr Model::Build(std::string name) {
    // Vertices added after `MapUvs` have no uv yet; they get a default one, so that the lengths
    // agree.
    if (!mesh_.uvs.empty()) mesh_.uvs.resize(mesh_.vertices.size());
    // A copy has no spare capacity.
    auto mesh = std::make_shared<Mesh>(std::as_const(mesh_));
    mesh->name = std::move(name);
    mesh->Changed();
    mesh_ = {};
    return mesh;
}

MeshPtr Cached(const std::string& key, const std::function<void(Model&)>& build) {
    // References into a map survive insertions, so `build` may itself call `Cached` with other
    // keys. For a key already there, `build` is not run at all.
    MeshPtr& mesh = PerApp<MeshCache>().meshes[key];
    if (!mesh) {
        Model model;
        build(model);
        mesh = model.Build(key);
    }
    return mesh;
}

MeshPtr Simplified(const Mesh& mesh, float share) {
    auto simple = std::make_shared<Mesh>();
    simple->name = mesh.name;
    for (const std::vector<int>& part : Parts(mesh)) {
        // The share applies to each part, not to the total. Corners are written out unshared,
        // three vertices to a triangle.
        const std::vector<int> kept = SimplifiedPart(mesh, part, share);
        for (const int index : kept) {
            simple->triangles.push_back(Count(simple->vertices));
            CopyVertex(mesh, index, *simple);
        }
    }
    simple->RecalculateNormals();
    return simple;
}

} // namespace bw
