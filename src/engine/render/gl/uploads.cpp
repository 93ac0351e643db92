/*
 * Copies meshes and textures to GL on demand and keeps the copies in caches keyed by source. A
 * request uploads only if there is no copy yet or the source's version has changed. Meshes become
 * one interleaved vertex buffer and one index buffer, while textures have separate straight and
 * premultiplied copies. Textures without pixels of their own are served from the target they were
 * drawn into.
 */
#include "engine/render/gl/uploads.h"

#include "engine/core/containers.h"
#include "engine/render/noise_texture.h"

#include <cstddef>

namespace bw::gl {
namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv;
};

// Lists shorter than the vertices are filled up with the fallback, so a mesh may lack normals,
// colours or uvs.
template <class T>
T At(const std::vector<T>& values, int index, T fallback) { return index < Count(values) ? values[index] : fallback; }

void UploadVertices(const Mesh& mesh, const MeshBuffers& buffers) {
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (int i = 0; i < Count(vertices); ++i)
        vertices[i] = {mesh.vertices[i], At(mesh.normals, i, kUp), At(mesh.colors, i, kWhite), At(mesh.uvs, i, Vec2{})};
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);

    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    for (GLuint i = 0; i < Uploads::kFirstInstanceAttribute + Uploads::kInstanceAttributes; ++i) {
        glEnableVertexAttribArray(i);
        // Attributes from kFirstInstanceAttribute on get divisor 1 and advance once per instance.
        // Their pointers are left for ScenePass::DrawBatch to set.
        glVertexAttribDivisor(i, i >= Uploads::kFirstInstanceAttribute);
    }
}

// Triangles with an index outside the vertices are dropped, and so are one or two indices left
// over at the end. The alpha of the first vertex alone decides which part a triangle joins.
void UploadIndices(const Mesh& mesh, MeshBuffers& buffers) {
    std::vector<int> solid, seeThrough;
    for (auto triangle = mesh.triangles.begin(); mesh.triangles.end() - triangle >= 3; triangle += 3) {
        if (!std::all_of(triangle, triangle + 3, [&](int index) { return HasIndex(mesh.vertices, index); })) continue;
        std::vector<int>& part = At(mesh.colors, *triangle, kWhite).a < 1 ? seeThrough : solid;
        part.insert(part.end(), triangle, triangle + 3);
    }
    // Counted before the see-through part is appended, so it marks where that part begins.
    buffers.solidIndexCount = Count(solid);
    solid.insert(solid.end(), seeThrough.begin(), seeThrough.end());
    buffers.indexCount = Count(solid);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(solid.size() * sizeof(int)), solid.data(), GL_STATIC_DRAW);
}

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> bytes) {
    // Adding 127 rounds to the nearest value: 3 at alpha 128 is 384 / 255, about 1.5, and gives 2
    // instead of 1.
    for (std::size_t pixel = 0; pixel + 3 < bytes.size(); pixel += 4)
        for (std::size_t i = pixel; i < pixel + 3; ++i) bytes[i] = std::uint8_t((bytes[i] * bytes[pixel + 3] + 127) / 255);
    return bytes;
}

} // namespace

Uploads::Uploads() : white_(Texture::Filled(1, 1, kWhite)), clear_(Texture::Filled(1, 1)), noise_(NoiseTexture()) {}

const MeshBuffers& Uploads::Of(const MeshPtr& mesh) {
    return meshes_.Current(mesh, [&](MeshBuffers& buffers) {
        // The vertex array must be bound first, as it records the attribute pointers and the index
        // buffer set by both uploads.
        glBindVertexArray(buffers.layout);
        UploadVertices(*mesh, buffers);
        UploadIndices(*mesh, buffers);
    });
}

GLuint Uploads::Of(const TexturePtr& texture, bool premultiplied) {
    if (!texture) return Of(white_);
    // Too few bytes for the size means there is nothing to upload, and reading on would run past
    // the end. The target's texture stands in if there is one, else clear_.
    if (Count(texture->pixels) < texture->width() * texture->height() * 4 || texture->pixels.empty())
        return HasTarget(texture) ? targets_.Find(texture).copy->texture() : Of(clear_);

    return (premultiplied ? premultiplied_ : straight_).Current(texture, [&](const TextureName& name) {
        const std::vector<std::uint8_t> bytes = premultiplied ? Premultiplied(texture->pixels) : texture->pixels;
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        SetSampling(texture->mipmapped, texture->repeats);
    });
}

// A change of size or sample count replaces the target in place, and what was drawn in it is lost.
const Target& Uploads::TargetOf(const TexturePtr& texture, int samples) {
    std::optional<Target>& target = targets_.Find(texture).copy;
    if (!target || !target->Matches(texture->width(), texture->height(), samples))
        target.emplace(texture->width(), texture->height(), samples);
    return *target;
}

// Entries hold their sources weakly, so copies of sources that are gone keep their GL memory until
// this runs or a new source takes the same address.
void Uploads::DropUnused() {
    meshes_.DropUnused();
    straight_.DropUnused();
    premultiplied_.DropUnused();
    targets_.DropUnused();
}

} // namespace bw::gl
