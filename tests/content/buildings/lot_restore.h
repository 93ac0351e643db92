#pragma once

#include "game/construction/sites/plot.h"

namespace bw {

/// A new, sleeping lot of the same catalogue entry and soil, at `at`, that does not build its project by itself: for a
/// test that restores a lot from its record in place of the first.
inline Plot& FreshLotLike(const Plot& site, Vec3 at) {
    Object& root = Object::Create("Lot again").At(at);
    root.SetActive(false);
    Plot& plot = root.Add<Plot>();
    plot.plotObj = site.plotObj;
    plot.terrainType = site.terrainType;
    plot.spawnBuildingInStart = false;
    return plot;
}

} // namespace bw
