#include "driver/operator/pairing.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace bw::driver {
namespace {

/// Flow through a small network at the least cost, one cheapest way at a time. The ways are found by Bellman-Ford, for
/// the pairing's costs are negative: a pair is worth more than any carry.
class CheapestFlow {
public:
    explicit CheapestFlow(std::size_t nodes) : out_(nodes) {}

    /// The edge's number, by which its flow is read once the flow has run.
    std::size_t Add(std::size_t from, std::size_t to, int capacity, double cost) {
        out_[from].push_back(edges_.size());
        edges_.push_back({to, capacity, cost});
        out_[to].push_back(edges_.size());
        edges_.push_back({from, 0, -cost});
        return edges_.size() - 2;
    }

    /// Sends flow from `source` to `sink` for as long as more of it lowers the cost. Each way is the cheapest left, so
    /// the flow's cost is the least for its amount at every step, and stopping where a way costs nothing more is the
    /// least of all.
    void Run(std::size_t source, std::size_t sink) {
        while (const std::optional<std::vector<std::size_t>> way = CheapestWay(source, sink)) {
            int most = std::numeric_limits<int>::max();
            for (const std::size_t edge : *way) most = std::min(most, edges_[edge].capacity);
            for (const std::size_t edge : *way) {
                edges_[edge].capacity -= most;
                edges_[edge ^ 1].capacity += most;
            }
        }
    }

    /// Its twin began empty, so the twin holds what flows.
    int FlowOn(std::size_t edge) const { return edges_[edge ^ 1].capacity; }

private:
    struct Edge {
        std::size_t to;
        int capacity;
        double cost;
    };

    /// The edges of the cheapest way with room from `source` to `sink`, from the sink back; none where no way lowers
    /// the cost. The network has no cycle, and flow sent along cheapest ways leaves none of negative cost.
    std::optional<std::vector<std::size_t>> CheapestWay(std::size_t source, std::size_t sink) const {
        constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
        std::vector<double> cost(out_.size(), std::numeric_limits<double>::infinity());
        std::vector<std::size_t> via(out_.size(), kNone);
        cost[source] = 0;
        for (bool lowered = true; lowered;) {
            lowered = false;
            for (std::size_t node = 0; node < out_.size(); ++node)
                for (const std::size_t edge : out_[node])
                    if (const Edge& e = edges_[edge]; e.capacity > 0 && cost[node] + e.cost < cost[e.to]) {
                        cost[e.to] = cost[node] + e.cost;
                        via[e.to] = edge;
                        lowered = true;
                    }
        }
        if (!(cost[sink] < 0)) return std::nullopt;
        std::vector<std::size_t> way;
        for (std::size_t node = sink; node != source; node = edges_[way.back() ^ 1].to) way.push_back(via[node]);
        return way;
    }

    std::vector<std::vector<std::size_t>> out_; ///< Of each node, the numbers of its edges out, twins included.
    std::vector<Edge> edges_;                   ///< Each edge followed by its twin, which runs back.
};

using Pairs = std::vector<std::optional<std::size_t>>;

/// What a pairing achieves, the most wanted first: the piece on the hook paired, then as many pairs as can be.
std::pair<bool, int> Achieved(const Pairs& pairs, std::optional<std::size_t> first) {
    const auto paired =
        std::ranges::count_if(pairs, [](std::optional<std::size_t> piece) { return piece.has_value(); });
    return {first && std::ranges::find(pairs, first) != pairs.end(), int(paired)};
}

/// The pairing with no carry longer than `within` that achieves the most, and of those, the shortest carries together.
/// Slots, pieces and kinds are nodes between a source and a sink: a slot takes one piece, a piece goes to one slot, and
/// a kind passes as many as the work lacks. Each pair is worth more than all carries together, and the piece on the
/// hook more than all pairs.
Pairs PairWithin(const Carries& carries, const std::vector<std::size_t>& kindOf, const std::vector<int>& most,
                 std::optional<std::size_t> first, float within) {
    const std::size_t slots = carries.size(), pieces = kindOf.size(), kinds = most.size();
    const std::size_t source = 0, slot0 = 1, piece0 = slot0 + slots, kind0 = piece0 + pieces, sink = kind0 + kinds;
    double all = 0;
    for (const auto& row : carries)
        for (const std::optional<float>& carry : row) all += carry.value_or(0);
    const double pairWorth = 1 + all, firstWorth = pairWorth * double(slots + 1);

    CheapestFlow flow(sink + 1);
    std::vector<std::pair<std::size_t, std::size_t>> offered; // Slot and piece of each edge between them.
    std::vector<std::size_t> offers;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        flow.Add(source, slot0 + slot, 1, -pairWorth);
        for (std::size_t piece = 0; piece < pieces; ++piece)
            if (const std::optional<float> carry = carries[slot][piece]; carry && *carry <= within) {
                offers.push_back(flow.Add(slot0 + slot, piece0 + piece, 1, *carry));
                offered.emplace_back(slot, piece);
            }
    }
    for (std::size_t piece = 0; piece < pieces; ++piece)
        flow.Add(piece0 + piece, kind0 + kindOf[piece], 1, piece == first ? -firstWorth : 0);
    for (std::size_t kind = 0; kind < kinds; ++kind) flow.Add(kind0 + kind, sink, std::max(0, most[kind]), 0);
    flow.Run(source, sink);

    Pairs pairs(slots);
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (flow.FlowOn(offers[i]) > 0) pairs[offered[i].first] = offered[i].second;
    return pairs;
}

} // namespace

Pairs PairShortest(const Carries& carries, const std::vector<std::size_t>& kindOf, std::vector<int> most,
                   std::optional<std::size_t> first) {
    std::vector<float> lengths;
    for (const auto& row : carries)
        for (const std::optional<float>& carry : row)
            if (carry) lengths.push_back(*carry);
    if (lengths.empty()) return Pairs(carries.size());
    std::ranges::sort(lengths);
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    // What can be achieved only grows with the longest carry allowed: the shortest that achieves as much as any.
    const auto goal = Achieved(PairWithin(carries, kindOf, most, first, lengths.back()), first);
    std::size_t low = 0, high = lengths.size() - 1;
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (Achieved(PairWithin(carries, kindOf, most, first, lengths[middle]), first) == goal) high = middle;
        else low = middle + 1;
    }
    return PairWithin(carries, kindOf, most, first, lengths[low]);
}

} // namespace bw::driver
