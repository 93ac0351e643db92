#pragma once

#include "engine/scene/component.h"

namespace bw {

class LineRenderer;

/// Draws slings or a rope through some points, with the line renderer of its object.
class LineRendererConnector : public Component {
public:
    RefList<Transform> points;
    bool allToFirstPoint = false; ///< A fan from the first point, in place of one line through all.

    void SwitchRenderer(bool shown);

private:
    void OnLateFrame() override;

    Ref<LineRenderer> lr;
};

} // namespace bw
