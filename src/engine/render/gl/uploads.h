#pragma once

#include "engine/render/gl/target.h"
#include "engine/render/mesh.h"

#include <unordered_map>

namespace bw::gl {

/// A mesh as GL holds it. The triangles with see-through vertices come last.
struct MeshBuffers {
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    int indexCount = 0;
    int solidIndexCount = 0;
};

/// GL's copies of meshes and textures. Each is made when it is first drawn, follows changes and ends with its source.
class Uploads {
public:
    static constexpr GLuint kFirstInstanceAttribute = 4, kInstanceAttributes = 6;

    Uploads();

    const MeshBuffers& Of(const MeshPtr& mesh);
    /// Plain white for none. The overlay wants its pictures premultiplied, so that their edges filter cleanly.
    GLuint Of(const TexturePtr& texture, bool premultiplied = false);
    GLuint noise() { return Of(noise_); }

    /// Where a texture with no pixels of its own is drawn.
    const Target& TargetOf(const TexturePtr& texture, int samples);
    bool HasTarget(const TexturePtr& texture) { return targets_.Find(texture).copy.has_value(); }

    void DropUnused();

private:
    template <class Source, class Copy>
    class Cache {
    public:
        struct Entry {
            std::weak_ptr<Source> source;
            std::uint64_t version = 0;
            std::optional<Copy> copy;
        };

        Entry& Find(const std::shared_ptr<Source>& source) {
            Entry& entry = entries_[source.get()];
            if (entry.source.expired()) {
                entry.source = source;
                entry.copy.reset();
            }
            return entry;
        }
        /// Runs `upload(copy)` when the copy is new or out of date.
        template <class Upload>
        const Copy& Current(const std::shared_ptr<Source>& source, Upload upload) {
            Entry& entry = Find(source);
            if (!entry.copy || entry.version != source->version()) upload(entry.copy.emplace());
            entry.version = source->version();
            return *entry.copy;
        }
        void DropUnused() {
            std::erase_if(entries_, [](const auto& pair) { return pair.second.source.expired(); });
        }

    private:
        std::unordered_map<const Source*, Entry> entries_;
    };

    Cache<Mesh, MeshBuffers> meshes_;
    Cache<Texture, TextureName> straight_, premultiplied_;
    Cache<Texture, Target> targets_;
    TexturePtr white_, clear_, noise_;
};

} // namespace bw::gl
