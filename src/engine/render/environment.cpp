/*
 * Tracks the enabled suns and skies in the order they were enabled. `Current` is the last, or null
 * if there is none; disabling it brings back the one before.
 */
#include "engine/render/environment.h"

namespace bw {
namespace {

AppStatic<RefList<Sun>> liveSuns;
AppStatic<RefList<Sky>> liveSkies;

} // namespace

Ref<Sun> Sun::Current() { return liveSuns->empty() ? nullptr : liveSuns->back(); }

void Sun::OnEnable() { liveSuns->push_back(this); }

void Sun::OnDisable() { RemoveFirst(*liveSuns, this); }

Ref<Sky> Sky::Current() { return liveSkies->empty() ? nullptr : liveSkies->back(); }

void Sky::OnEnable() { liveSkies->push_back(this); }

void Sky::OnDisable() { RemoveFirst(*liveSkies, this); }

} // namespace bw
