#pragma once

#include "engine/scene/component.h"

namespace bw {

class GridLayout;
class Image;
class LayoutGroup;

/// Keeps the cells of the grid on its object as wide as its columns allow.
class DynamicGridColumns : public Component {
protected:
    virtual float CellWidth(float width) const;

    Ref<GridLayout> grid;

private:
    void OnCreate() override;
    void OnStart() override { Adjust(); }
    void Adjust();
};

/// The same for two columns.
class DynamicGridSize : public DynamicGridColumns {
private:
    float CellWidth(float width) const override;
};

/// Lets a background stretch when its layout is wider than the picture.
class UIBackgroundCheck : public Component {
public:
    Ref<Image> backgroundImage;
    Ref<LayoutGroup> layoutGroup;

private:
    void OnStart() override;
};

/// Moves its object on top of its siblings, half a second after it is enabled.
class AlwaysOnTop : public Component {
private:
    void OnEnable() override;
};

/// Keeps its object upright, whatever its parents do.
class UIRotationKeeper : public Component {
private:
    void OnFrame() override { transform().SetRotation({}); }
};

/// Keeps its object's size in the world, whatever its parents do.
class UIScaleSaver : public Component {
public:
    Vec3 targetScale = kOne;
    int framesPerRefresh = 1;

private:
    void OnFrame() override;
};

/// Names the canvas for screens with a notch.
class NotchedScreenMode : public Component {
public:
    Ref<Object> notchedCanvas;
};

} // namespace bw
