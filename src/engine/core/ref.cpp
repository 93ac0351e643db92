/*
 * Keeps one table of generation counters, by which a weak handle learns that its target is gone.
 * Issuing a ticket takes a freed slot or adds a new one. Revoking it raises the slot's generation,
 * so that older tickets stop matching, and frees the slot for reuse.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations{0}; ///< Slot 0 is the empty ticket's.
    std::vector<std::uint32_t> free;
};

/// Never destroyed, because static events and handles are still using it while the process exits.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

Ticket Ticket::Issue() {
    SlotTable& table = Slots();
    Ticket ticket;
    if (table.free.empty()) {
        ticket.slot_ = table.generations.size();
        table.generations.push_back(0);
        // Growing may move the array, so the pointer that `valid` reads through is fetched again.
        generations_ = table.generations.data();
    } else {
        ticket.slot_ = table.free.back();
        table.free.pop_back();
    }
    ticket.generation_ = generations_[ticket.slot_];
    return ticket;
}

void Ticket::Revoke() const {
    // A second call finds the ticket stale, which keeps the slot from being freed twice.
    if (!valid()) return;
    ++generations_[slot_];
    Slots().free.push_back(slot_);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ThrowEmptyRef(const std::type_info& pointerType) { throw EmptyRef("used an empty " + TypeName(pointerType)); }

} // namespace bw
