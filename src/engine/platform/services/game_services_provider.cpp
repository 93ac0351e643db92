/*
 * Gives each status of a saved-game request its name as text.
 */
#include "engine/platform/services/game_services_provider.h"

namespace bw {

std::string_view NameOf(GameServicesProvider::Status status) {
    using Status = GameServicesProvider::Status;
    switch (status) {
    case Status::Success: return "Success";
    case Status::UserClosedUI: return "UserClosedUI";
    case Status::InternalError: return "InternalError";
    case Status::AuthenticationError: return "AuthenticationError";
    case Status::BadInputError: return "BadInputError";
    }
    // Only a value outside the enumerators gets here, such as one cast from an integer.
    return "Unknown";
}

} // namespace bw
