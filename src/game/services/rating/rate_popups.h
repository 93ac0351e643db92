#pragma once

#include "engine/scene/component.h"

namespace bw {

class InputField;

/// The five stars, and the button that sends them.
class RatePopup : public Component {
public:
    RefList<Object> stars; ///< The lit overlays, one star first.
    Ref<Object> buttons;   ///< Holds the send button, which shows once a star is chosen.

    /// Opens with no star lit.
    void Show();
    void Hide();
    void SelectRate(int rate);
    void SendRate();

private:
    void init();

    int currentRate = 0;
};

/// A star button, named after its count: "Star_4".
class StarElement : public Component {
public:
    Ref<RatePopup> ratePopup;

    void SendRate();
};

/// The form in which a player who gave few stars says why.
class FormPopup : public Component {
public:
    Ref<InputField> input;

    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
    void Send();
    void Later();
};

/// Leads a player who gave many stars to the store's page of the game.
class ItunesRatePopup : public Component {
public:
    void Show(bool /*isFirst*/) { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
    void Later();
    void GoToRate();
};

} // namespace bw
