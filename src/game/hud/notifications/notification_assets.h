#pragma once

namespace bw {

/// Makes an asset under "Notifications" for each type of message that the game sends, named after its type, so that
/// its term is "NOTIFICATION_" and the type's name. Call it before the queue is first used; a second call adds
/// nothing.
void BuildNotificationAssets();

} // namespace bw
