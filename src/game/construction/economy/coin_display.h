#pragma once

#include "engine/scene/component.h"

namespace bw {

class Text;

/// Tells the player that the coins did not suffice, while it is enabled.
class CoinPopup : public Component {
public:
    Ref<Object> popup;

    /// Shows the pop-up, and draws this element over its siblings.
    void Show();
    void Close();

private:
    void OnEnable() override;
};

/// Keeps the balance of the company that is being played in the `Text` of its own object.
class CoinsValue : public Component {
public:
    void CoinUpdate();

private:
    void OnEnable() override;

    Ref<Text> coinValue;
};

} // namespace bw
