#pragma once

#include <cstdint>
#include <vector>

namespace bw {

/// Names a vertex of a ground's mesh.
using VertexIndex = std::uint16_t;
using VertexList = std::vector<VertexIndex>;

/// Vertices in the order in which they were added, with a test of membership that costs nothing.
class VertexSet {
public:
    /// False when it was there already.
    bool Add(int vertex) {
        if (Contains(vertex)) return false;
        if (vertex >= int(isMember_.size())) isMember_.resize(vertex + 1);
        isMember_[vertex] = 1;
        members_.push_back(VertexIndex(vertex));
        return true;
    }
    void Remove(const VertexList& vertices) {
        for (const VertexIndex vertex : vertices)
            if (Contains(vertex)) isMember_[vertex] = 0;
        std::erase_if(members_, [this](VertexIndex vertex) { return !Contains(vertex); });
    }
    void Clear() {
        for (const VertexIndex vertex : members_) isMember_[vertex] = 0;
        members_.clear();
    }

    bool Contains(int vertex) const { return vertex >= 0 && vertex < int(isMember_.size()) && isMember_[vertex] != 0; }
    const VertexList& list() const { return members_; }
    bool empty() const { return members_.empty(); }
    std::size_t size() const { return members_.size(); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    VertexList members_;
    std::vector<std::uint8_t> isMember_;
};

} // namespace bw
