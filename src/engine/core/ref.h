#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace bw {

/// Thrown when an empty `Ref` is used.
class EmptyRef : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Names one life of one slot in the table of tracked things. The slot's generation moves on when that life ends.
class Ticket {
public:
    static Ticket Issue();
    void Revoke() const;

    bool valid() const { return slot_ != 0 && generations_[slot_] == generation_; }
    bool operator==(const Ticket&) const = default;

private:
    static constinit inline std::uint32_t* generations_ = nullptr;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// The base of everything that a `Ref` can point at. A copy is another thing, with a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked& /*other*/) {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; }
    virtual ~Tracked() { Expire(); }

    Ticket ticket() const { return ticket_; }
    bool alive() const { return ticket_.valid(); }

protected:
    /// Empties every reference now, for things whose memory has to outlast their life.
    void Expire() { ticket_.Revoke(); }

private:
    Ticket ticket_ = Ticket::Issue();
};

/// As it is written in the source, for messages.
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

template <class U, class T>
concept KindOf = std::convertible_to<U*, T*>;

/// A weak handle: it reads as empty once its target is destroyed, and using an empty one throws.
///
/// It converts to and from `T*` and compares like one. `T` is `Tracked`, or an interface of something that is, and
/// may be only declared where the handle is stored. Being trivially copyable, it is safe in any routine's frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), ticket_(target ? TicketOf(*target) : Ticket{}) {}

    template <KindOf<T> U>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}

    template <KindOf<T> U>
    Ref(const Ref<U>& other) : target_(other.get()), ticket_(other.ticket()) {}

    /// Null when empty.
    T* get() const { return ticket_.valid() ? target_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!ticket_.valid()) ThrowEmptyRef(typeid(T*));
        return target_;
    }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    /// Tells targets apart even after they are gone.
    Ticket ticket() const { return ticket_; }

private:
    static Ticket TicketOf(const T& target) {
        if constexpr (std::derived_from<T, Tracked>) return target.ticket();
        else return dynamic_cast<const Tracked&>(target).ticket();
    }

    T* target_ = nullptr;
    Ticket ticket_;
};

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

} // namespace bw
