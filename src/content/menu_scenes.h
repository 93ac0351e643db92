#pragma once

namespace bw {

/// "PreMenu", which makes what lasts the whole run and shows the game's name; "Menu", with the companies; and
/// "PreGame", which loads the town.
void DefineMenuScenes();

} // namespace bw
