#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Starts the level: brings in its extra objects, restores the company's world into it, adds the props, and then
/// lets the driven vehicle go.
class LoadGUIOnStart : public Component {
public:
    // Developer tools, which look for objects by layer.
    LayerMask findLayers_Mask;
    std::string changeToLayers; ///< A layer's name.
    RefList<Object> layerObjects;

    /// Those on the layers of `findLayers_Mask`, also kept in `layerObjects`.
    RefList<Object> PrintObjectsWithLayer();
    /// Moves those to the layer `changeToLayers`, and answers them.
    RefList<Object> ChangeLayerA_to_B();
    static int GetLayerValue(int layer);
    void Capture() {}

private:
    void OnCreate() override;
    void OnStart() override;
    Routine StartLevel();
    static void KeepOneAudioListener();
};

} // namespace bw
