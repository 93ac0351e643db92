#pragma once

#include "engine/scene/component.h"

namespace bw {

class Text;

/// Tells the player that the coins did not suffice.
class CoinPopup : public Component {
public:
    Ref<Object> popup;

    void Show();
    void Close();

private:
    void OnEnable() override;
};

/// Keeps the balance in the `Text` of its own object.
class CoinsValue : public Component {
public:
    void CoinUpdate();

private:
    void OnEnable() override;

    Ref<Text> coinValue;
};

} // namespace bw
