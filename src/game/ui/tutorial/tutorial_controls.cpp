/*
 * Copies the text from left to right, putting the bold caption from the input map in place of each
 * pair of braces and the name inside it.
 */
#include "game/ui/tutorial/tutorial_controls.h"

#include "engine/input/input_map.h"

namespace bw {

std::string NameControls(std::string_view text, InputDevice device) {
    std::string named;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // Without a closing brace the rest is copied as it stands.
        if (close == std::string_view::npos) {
            named += text.substr(at);
            break;
        }
        const std::string caption = InputMap::Caption(text.substr(open + 1, close - open - 1), device);
        if (caption.empty()) return {};
        named += text.substr(at, open - at);
        named += "<b>" + caption + "</b>";
        at = close + 1;
    }
    return named;
}

} // namespace bw
