#include "driver/operator/pairing.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace bw::driver {
namespace {

/// A search through the pairings, slot by slot, that leaves a branch as soon as it can no longer beat the best found.
class Search {
public:
    Search(const Carries& carries, const std::vector<std::size_t>& kindOf, std::vector<int> most,
           std::optional<std::size_t> first)
        : carries_(carries), kindOf_(kindOf), most_(std::move(most)), first_(first), taken_(kindOf.size(), false),
          now_(carries.size()), best_(carries.size()) {
        // A piece on the hook that no slot takes binds nothing.
        if (first_ && std::ranges::none_of(carries_, [&](const auto& row) { return row[*first_].has_value(); }))
            first_.reset();
        for (const auto& row : carries_) {
            std::vector<std::size_t> order(row.size());
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::erase_if(order, [&](std::size_t piece) { return !row[piece]; });
            std::ranges::stable_sort(order, {}, [&](std::size_t piece) { return *row[piece]; });
            nearest_.push_back(std::move(order));
        }
    }

    std::vector<std::optional<std::size_t>> Best() {
        Next(0, 0, 0, 0);
        return best_;
    }

private:
    /// More pairs first, then a shorter longest carry, then a shorter whole.
    using Score = std::tuple<int, float, float>;
    static bool Better(const Score& a, const Score& b) {
        return std::get<0>(a) > std::get<0>(b) ||
               (std::get<0>(a) == std::get<0>(b) &&
                std::tuple(std::get<1>(a), std::get<2>(a)) < std::tuple(std::get<1>(b), std::get<2>(b)));
    }

    void Next(std::size_t slot, int pairs, float longest, float whole) {
        const int could = pairs + int(carries_.size() - slot);
        if (found_ && !Better({could, longest, whole}, score_)) return;
        if (slot == carries_.size()) {
            if (first_ && !taken_[*first_]) return;
            found_ = true;
            score_ = {pairs, longest, whole};
            best_ = now_;
            return;
        }
        for (const std::size_t piece : nearest_[slot]) {
            int& left = most_[kindOf_[piece]];
            if (taken_[piece] || left <= 0) continue;
            const float carry = *carries_[slot][piece];
            taken_[piece] = true;
            --left;
            now_[slot] = piece;
            Next(slot + 1, pairs + 1, std::max(longest, carry), whole + carry);
            now_[slot].reset();
            ++left;
            taken_[piece] = false;
        }
        Next(slot + 1, pairs, longest, whole);
    }

    const Carries& carries_;
    const std::vector<std::size_t>& kindOf_;
    std::vector<int> most_;
    std::optional<std::size_t> first_;
    std::vector<std::vector<std::size_t>> nearest_; ///< Of each slot, the pieces that it takes, the nearest first.
    std::vector<bool> taken_;
    std::vector<std::optional<std::size_t>> now_, best_;
    bool found_ = false;
    Score score_;
};

} // namespace

std::vector<std::optional<std::size_t>> PairShortest(const Carries& carries, const std::vector<std::size_t>& kindOf,
                                                     std::vector<int> most, std::optional<std::size_t> first) {
    return Search(carries, kindOf, std::move(most), first).Best();
}

} // namespace bw::driver
