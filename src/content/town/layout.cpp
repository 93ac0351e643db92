/*
 * Reads the town's plan from its TOML file into one Layout, which later callers share. Roads come
 * first: named nodes, then the streets that join them, cut into short pieces with unnamed nodes
 * between. Nodes and streets refer to each other by index into the layout's vectors, so neither
 * may be reordered once built. Bad data fails during loading, and the geometry queries at the end
 * rely on what was checked there.
 */
#include "content/town/layout.h"

#include "engine/core/containers.h"
#include "engine/core/data_table.h"
#include "engine/core/per_app.h"

namespace bw::town {
namespace {

/// Metres. A vehicle is reset only to a node, and a site closes its road only if one is near.
constexpr float kLongestStreet = 62;
constexpr float kSiteClearance = 50; ///< Metres from a site's centre that its finish clears of vehicles.

// Metres from a node's centre to where its streets begin.
constexpr float kPlainRange = 3, kBendRange = 8, kCrossroadRange = 11, kAvenueCrossroadRange = 15;

Vec3 OnGround(Vec2 at) { return {at.x, kGroundHeight, at.y}; }

int NodeNamed(const Layout& layout, const DataValue& name) {
    const auto found = std::ranges::find(layout.nodes, name.As<std::string>(), &RoadNode::name);
    if (found == layout.nodes.end()) name.Fail("there is no node " + name.As<std::string>());
    return int(found - layout.nodes.begin());
}

// Must run after both end nodes exist. The street's index is taken before the street is pushed, so
// the push has to come last. The avenue flag is only ever set, so the order of the roads doesn't
// matter.
void AddStreet(Layout& layout, Street street) {
    for (const int end : {street.from, street.to}) {
        layout.nodes[end].streets.push_back(Count(layout.streets));
        layout.nodes[end].onAvenue |= street.lanes > 1;
    }
    layout.streets.push_back(street);
}

/// Adds it in equal pieces, with plain nodes between them.
void AddLongStreet(Layout& layout, const Street& whole) {
    // Copies, not references: adding nodes below may reallocate the vector.
    const Vec3 start = layout.nodes[whole.from].position, end = layout.nodes[whole.to].position;
    // A street of 150 m gives 150 / 62 = 2.4, so three pieces of 50 m. Two nodes at the same
    // position give no pieces, and no street.
    const int pieces = CeilToInt(Distance(start, end) / kLongestStreet);
    Street piece = whole;
    for (int i = 1; i <= pieces; ++i, piece.from = piece.to) {
        // The index of the node that the next line adds, so it has to be counted before that push.
        piece.to = i == pieces ? whole.to : Count(layout.nodes);
        if (i < pieces) layout.nodes.push_back({.position = Lerp(start, end, float(i) / float(pieces))});
        AddStreet(layout, piece);
    }
}

float CrossRangeOf(const RoadNode& node) {
    if (node.IsCrossroad()) return node.onAvenue ? kAvenueCrossroadRange : kCrossroadRange;
    return node.name.empty() ? kPlainRange : kBendRange;
}

void ReadRoads(const DataTable& file, Layout& layout) {
    const DataTable nodes = file.Table("nodes");
    for (const std::string& name : nodes.Keys()) {
        const DataTable node = nodes.Table(name);
        layout.nodes.push_back({name, OnGround(node.Get<Vec2>("at")), node.Get("lights", false)});
    }
    for (const DataTable& road : file.Tables("road")) {
        const std::vector<DataValue> through = road["through"].Items();
        // Each neighbouring pair becomes a street: A, B, C gives A to B and B to C. A closed ring
        // must name its first node again at the end.
        for (int i = 1; i < Count(through); ++i)
            AddLongStreet(layout, {NodeNamed(layout, through[i - 1]), NodeNamed(layout, through[i]),
                                   road.Get("lanes", 1), road.Get("one_way", false)});
    }
    // Waits until all roads are in, as the range depends on a node's final street count and avenue
    // flag.
    for (RoadNode& node : layout.nodes) {
        if (node.streets.size() < 2) nodes[node.name].Fail("roads must loop, but this is a dead end");
        node.crossRange = CrossRangeOf(node);
    }
}

Place ReadPlace(const std::string& name, const DataTable& table) {
    using enum Place::Kind;
    constexpr float kQuarterTurn = 90;
    // Footprint is exact only for quarter turns.
    if (std::fmod(table.Get<float>("yaw"), kQuarterTurn) != 0) table["yaw"].Fail("a place lies square to the map");
    const auto kind = table["kind"].OneOf<Place::Kind>(
        {{"base", Base}, {"yard", Yard}, {"lot", Lot}, {"contract", Contract}, {"landmark", Landmark}});
    return {name,
            kind,
            table.Get("district", 0),
            OnGround(table.Get<Vec2>("at")),
            table.Get<float>("yaw"),
            table.Get<Vec2>("size"),
            table.Get("opening", Vec2{})};
}

void ReadPlaces(const DataTable& places, Layout& layout) {
    for (const std::string& name : places.Keys()) layout.places.push_back(ReadPlace(name, places.Table(name)));
    // A second pass, so that a site is also checked against places listed after it. Only places
    // with an opening are checked, and exactly 50 m still fails.
    for (const Place& site : layout.places)
        for (const Place& other : layout.places)
            if (&site != &other && site.opening != Vec2{} && Distance(site.position, other.position) <= kSiteClearance)
                places[site.name].Fail("too near to " + other.name);
}

struct LoadedLayout : Layout {
    LoadedLayout() {
        const DataTable file = DataTable::Load("town/layout.toml");
        playable = Rect::FromMinMax(file.Table("playable").Get<Vec2>("min"), file.Table("playable").Get<Vec2>("max"));
        ReadRoads(file, *this);
        ReadPlaces(file.Table("places"), *this);
        river = {file.Table("river").Get<float>("width"), file.Table("river").Get<std::vector<Vec2>>("through")};
        file.RejectUnknownKeys();
    }
};

} // namespace

// With one lane each way this is 2.2 + 2.2 = 4.4 m at an ordinary node, but 4.4 + 2.2 = 6.6 m
// where it meets the avenue.
float Street::HalfWidthAt(const RoadNode& end) const {
    if (oneWay) return kLaneWidth * 0.75f;
    return lanes > 1 ? kLaneWidth * float(lanes) : end.LaneOffset() + kLaneWidth / 2;
}

Rect Place::Footprint(Vec2 extent) const {
    // Turning may swap the sides or flip their signs, hence Abs: 40 by 20 at a yaw of 90 gives
    // halves of 10 and 20.
    const Vec3 half = Abs(Quat::Yaw(yaw) * Vec3{extent.x / 2, 0, extent.y / 2});
    return Rect::FromMinMax({position.x - half.x, position.z - half.z}, {position.x + half.x, position.z + half.z});
}

// Tests in the place's own frame and ignores height. The edge counts as inside, and a negative
// margin shrinks the rectangle.
bool Place::Contains(Vec3 world, float margin) const {
    const Vec3 local = Abs(ToLocal(world));
    return local.x <= size.x / 2 + margin && local.z <= size.y / 2 + margin;
}

const Layout& Layout::Get() { return PerApp<LoadedLayout>(); }

// The reference points into the layout's own vector, so it lasts only as long as the layout does.
const Place& Layout::PlaceNamed(std::string_view name) const {
    const auto found = std::ranges::find(places, name, &Place::name);
    if (found == places.end()) throw DataError("town/layout.toml: there is no place " + std::string(name));
    return *found;
}

} // namespace bw::town
