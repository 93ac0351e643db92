/*
 * Turns a notification into the strings that are shown for it. Without a notification object the
 * text falls back to a fixed word and the icon to an empty name.
 */
#include "game/hud/notifications/ql_notifications2.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/localization.h"

namespace bw {

namespace {

constexpr std::string_view kTermPrefix = "NOTIFICATION_";
constexpr std::string_view kAchievementPlace = "<ACHIEVEMENT>";
constexpr std::string_view kUndefinedText = "Undefined";

} // namespace

std::string QLNotifications2::QLNotification2::GetText() const {
    if (!notificationObject) return std::string(kUndefinedText);
    std::string text = Localization::Translate(Localization::Term(kTermPrefix, notificationObject->name));
    // The place mark is replaced only when there is an achievement, and before the pattern is
    // filled, so both can be used in one message.
    if (!achievement.empty()) text = ReplaceAll(text, kAchievementPlace, ToUpper(achievement));
    return fillMsgText.empty() ? text : FillPattern(text, fillMsgText);
}

std::string QLNotifications2::QLNotification2::GetDate() const {
    return ShortDateText(date) + ' ' + ShortTimeText(date);
}

std::string QLNotifications2::QLNotification2::GetIcon() const {
    return notificationObject ? notificationObject->icon : std::string();
}

} // namespace bw
