#pragma once

#include "engine/core/color.h"
#include "engine/scene/template.h"
#include "game/hud/map/map_icon_point.h"

#include <string_view>

// The icons of the map, which its camera sees from above on the layer "Map".
namespace bw::screens {

/// A site's icon lies at "IconContainer/NewMapIcon", where the map's rows look for it.
inline constexpr std::string_view kSiteIconContainer = "IconContainer";
inline constexpr std::string_view kMapIconName = "NewMapIcon";

struct IconLook {
    Color available = Color::Hex(0xf2f5f8); ///< On offer, or the only look of a place.
    Color owned = Color::Hex(0xffc21a);
    float height = 110;   ///< Metres above its object: over the roofs, below the vehicles' icons.
    int priority = 0;     ///< Rows are listed in rising order of it.
    bool markers = true;  ///< A ring for the tracked site and an arrow for the current step's target.
    bool pickable = true; ///< A tap on the map selects it. Loose objects have none, for it would join their body.
};

/// An icon above `parent`, with its sign, markers, pulse and the sphere that a tap hits. The caller sets what it marks.
MapIconPoint& AddMapIcon(Object& parent, MapIconPoint::MapIconType type, IconLook look = {});
/// The same on `holder` itself, which is put `look.height` above where it stands.
MapIconPoint& MakeMapIcon(Object& holder, MapIconPoint::MapIconType type, IconLook look = {});
/// The same at the place where a site's icon belongs.
MapIconPoint& AddSiteIcon(Object& site, MapIconPoint::MapIconType type, IconLook look = {});

/// Builds a vehicle with its map icon, whose sign is an arrow mesh of that model's own: the map knows a vehicle's
/// icon, and the switcher the vehicle that a step needs, by that mesh.
Template::Builder WithMapIcon(std::string_view model, Template::Builder build);

} // namespace bw::screens
