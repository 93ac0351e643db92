/*
 * Holds the names of analytics reports and of their parameters as compile-time constants, so that
 * a misspelt constant fails to build where a misspelt string would be sent. Being inline, each is
 * one object however many sources include it, and each views a literal that lasts as long as the
 * program.
 */
#pragma once

#include <string_view>

/// The analytics service's own names of the reports and parameters that have a standard meaning.
namespace bw::analytics {

inline constexpr std::string_view kAppOpen = "app_open";
inline constexpr std::string_view kSignUp = "sign_up";
inline constexpr std::string_view kLogin = "login";
inline constexpr std::string_view kShare = "share";
inline constexpr std::string_view kLevelUp = "level_up";
inline constexpr std::string_view kSelectContent = "select_content";
inline constexpr std::string_view kViewItemList = "view_item_list";
inline constexpr std::string_view kViewItem = "view_item";
inline constexpr std::string_view kSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr std::string_view kEarnVirtualCurrency = "earn_virtual_currency";
// Unlike the other names here it starts with a capital. Comparisons of text heed case, so a
// lower-case spelling would count as another name.
inline constexpr std::string_view kPurchaseFailed = "Purchase_failed";

inline constexpr std::string_view kMethod = "method";
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kCharacter = "character";
inline constexpr std::string_view kScore = "score";
inline constexpr std::string_view kContentType = "content_type";
inline constexpr std::string_view kItemId = "item_id";
inline constexpr std::string_view kItemName = "item_name";
inline constexpr std::string_view kItemCategory = "item_category";
inline constexpr std::string_view kPrice = "price";
inline constexpr std::string_view kVirtualCurrencyName = "virtual_currency_name";
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kLocalTime = "local_time";
inline constexpr std::string_view kUserName = "user_name";

inline constexpr std::string_view kCoins = "coins";

} // namespace bw::analytics
