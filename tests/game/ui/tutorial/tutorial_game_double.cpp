#include "game/ui/tutorial/tutorial_game.h"
#include "tutorial_fixture.h"

// Stands in for the session and the panels, whose vehicles this program does not hold.
namespace bw::tutorial_game {

bool PanelIsOpen() { return TutorialTest::panelOpen; }
void ResumeDrivenVehicle() { ++TutorialTest::resumes; }

} // namespace bw::tutorial_game
