#pragma once

#include <type_traits>

// An enum becomes a set of flags when `constexpr bool IsFlags(TheEnum) { return true; }` is declared in its namespace.
namespace bw {

template <class E>
concept Flags = std::is_enum_v<E> && IsFlags(E{});

// A table of one-liners reads best as one.
// clang-format off
template <Flags E> constexpr E operator|(E a, E b) { return E(int(a) | int(b)); }
template <Flags E> constexpr E operator&(E a, E b) { return E(int(a) & int(b)); }
template <Flags E> constexpr E& operator|=(E& a, E b) { return a = a | b; }
template <Flags E> constexpr bool HasAny(E set, E wanted) { return (set & wanted) != E{}; }
template <Flags E> constexpr bool HasAll(E set, E wanted) { return (set & wanted) == wanted; }
// clang-format on

} // namespace bw
