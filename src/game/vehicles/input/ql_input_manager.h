#pragma once

#include "engine/input/input_map.h"
#include "engine/scene/component.h"

namespace bw {

/// The game's door to the input-mapping layer. The layer has one player, number 0, and reports once a tick.
class QLInputManager : public Component {
public:
    static constexpr std::string_view managerName = "InputManager";
    static inline StaticEvent<> OnInputLayerReady;

    /// Empty until the input scene is loaded.
    static Ref<QLInputManager> GetInstance();

    bool IsReady() const { return true; }
    void Init() { UpdatePlayers(); }
    void UpdatePlayers() { players = {0}; }
    void UpdateControllers() {}

    /// Leaves the other categories as they are.
    void SetCategory(std::string_view category, int player = 0);
    void ClearCategories(int player = 0);

    /// `callback` is a member function of `owner` that takes a `const InputActionEvent&`, or nothing.
    template <class Owner, class Method>
    void AddInputEventDelegate(Owner* owner, Method callback, InputEventType type, std::string_view action,
                               int player = 0) {
        UpdatePlayers();
        if (HasPlayer(player)) InputMap::Listeners(action, type).Add(owner, callback);
    }
    /// For every tick.
    template <class Owner, class Method>
    void AddInputEventDelegate(Owner* owner, Method callback, std::string_view action, int player = 0) {
        AddInputEventDelegate(owner, callback, InputEventType::Update, action, player);
    }
    template <class Owner, class Method>
    void RemoveInputEventDelegate(Owner* owner, Method callback, InputEventType type, std::string_view action,
                                  int player = 0) {
        UpdatePlayers();
        if (HasPlayer(player)) InputMap::Listeners(action, type).Remove(owner, callback);
    }

    float GetAxis(std::string_view action, int player = 0);
    bool GetButton(std::string_view action, int player = 0);
    bool GetButtonDown(std::string_view action, int player = 0);
    bool GetButtonUp(std::string_view action, int player = 0);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    bool HasPlayer(int player) const { return HasIndex(players, player); }
    /// Warns when there is no such player.
    bool CanAsk(int player);

    std::vector<int> players;
    bool isStarted = false;
};

} // namespace bw
