#pragma once

#include <string>
#include <vector>

namespace bw::screens {

/// The faces that a company may wear, by the names that its save keeps.
const std::vector<std::string>& AvatarNames();
/// Puts them in the sprite sheet that the rows read.
void AddAvatarSprites();

} // namespace bw::screens
