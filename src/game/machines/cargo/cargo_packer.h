#pragma once

#include "engine/core/vector.h"

#include <memory>
#include <optional>

namespace bw {

/// A rectangle of a bed's floor. Putting something into its corner cuts what is left into two more.
class CargoPackerNode {
public:
    struct Placement {
        Vec2 center;
        bool turned = false; ///< By a quarter turn.
    };

    explicit CargoPackerNode(Vec2 size, Vec2 corner = {}) : width(size.x), height(size.y), origin(corner) {}

    /// Takes the first free place that holds the footprint, either way round.
    std::optional<Placement> Place(Vec2 footprint);

private:
    bool Holds(Vec2 footprint) const { return footprint.x <= width && footprint.y <= height; }
    CargoPackerNode* GetFittingNode(Vec2 footprint);
    void AddObject(Vec2 extent);

    float width, height;
    Vec2 origin;
    bool isOccupied = false;
    std::unique_ptr<CargoPackerNode> left;  ///< Ahead of what lies here.
    std::unique_ptr<CargoPackerNode> right; ///< Beside it.
};

} // namespace bw
