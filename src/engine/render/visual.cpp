/*
 * Keeps the list of live visuals, each knowing its slot, so that a disabled one is replaced by the
 * last without a search.
 */
#include "engine/render/visual.h"

#include "engine/core/per_app.h"

namespace bw {
namespace {

AppStatic<std::vector<Visual*>> liveVisuals;

} // namespace

const std::vector<Visual*>& Visual::Live() { return *liveVisuals; }

void Visual::OnEnable() {
    slot_ = Count(*liveVisuals);
    liveVisuals->push_back(this);
}

void Visual::OnDisable() {
    Visual* last = liveVisuals->back();
    (*liveVisuals)[slot_] = last;
    last->slot_ = slot_;
    liveVisuals->pop_back();
}

} // namespace bw
