#pragma once

#include "engine/widgets/widgets.h"
#include "support/engine_test.h"

#include <memory>

namespace bw {

struct Profile;

/// The game from its first own scene on, with the menus as the player meets them, and a town that loads in a few
/// ticks. Everything is done by fingers and keys.
class MenuTest : public EngineTest {
protected:
    MenuTest();

    /// Starts at "PreMenu" and waits for the menu. `firstRun` leaves the choice of language to be made.
    void StartGame(bool firstRun = true);
    /// The visible control with that text.
    void Tap(std::string_view text);
    /// The visible control whose path ends so.
    void TapControlAt(std::string_view pathEnd);
    bool CanTap(std::string_view text) const;
    void Type(std::string_view text);
    bool Shows(std::string_view text) const;
    static bool IsLoaded(std::string_view scene);
    /// The next start of the game, on the same data folder.
    void StartAgain();
    std::vector<VisibleWidget> Visible() const { return Widgets::ListVisible(); }

    /// Makes `count` companies as the menu does, without the menu.
    void StoreCompanies(int count);
    std::vector<std::shared_ptr<Profile>> StoredCompanies() const;

private:
    static void DefineScenes();
    void TapAt(Vec2 pixel);
};

} // namespace bw
