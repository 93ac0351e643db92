#pragma once

#include "engine/scene/component.h"

namespace bw {

class CementDropper;
class DirtDropper;

/// A stand-alone digger and dumper over the droppers on its object: it digs where it touches a ground, and digs,
/// drops dirt or pours concrete on request. Nothing in the game calls it; scenes and tools may.
class DropDirt : public Component {
public:
    Ref<DirtDropper> dd;
    Ref<CementDropper> cd;
    float rad = 3;               ///< Of a dig below it, and what the last drop answered.
    float cementQuantity = 100;  ///< Litres a second.
    float tmpQuantity = 100;     ///< Of a dig or a drop.
    float frad = 1;              ///< The radius that the last contact's dig answered.

    /// Digs the ground straight below.
    void Dig();
    /// The same through the pit's own digging.
    void Dig2();
    /// One drop of dirt; answers what the dropper answered.
    float Drop();
    /// One frame's concrete.
    void DropConcrete();

private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

    void DigAt(Vec3 point, class Ground& ground, float radius);
};

} // namespace bw
