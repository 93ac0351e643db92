#pragma once

namespace bw {
class Object;
} // namespace bw

namespace bw::screens {

// Sheets of every control in the theme, for judging the look and for the gallery. Each fills a canvas.

/// The screen kit's widgets: buttons, toggles, sliders, fields, lists, pages, texts and key caps.
void BuildWidgetSheet(Object& root);
/// The driving HUD's controls: stick, lever, held and tapped buttons, virtual buttons. The game shows through.
void BuildDrivingSheet(Object& root);

} // namespace bw::screens
