#include "content/models/projects/projects.h"

#include "content/models/palette.h"
#include "engine/core/per_app.h"
#include "engine/modelling/model.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace bw::models::projects {
namespace {

using namespace palette;

constexpr float kWallThickness = 0.24f; ///< Metres.
constexpr float kEaves = 0.35f;         ///< Metres that a roof reaches beyond the walls.
constexpr Vec2 kWindow{1.1f, 1.2f};
constexpr float kSill = 0.9f; ///< Metres above the floor.

/// What a wall has in it, from its middle along its length.
struct Opening {
    float offset; ///< Metres from the middle.
    bool door = false;
};

/// Windows and doors drawn onto a wall's face: a frame, and glass or a leaf.
void Openings(Model& m, float length, float height, const std::vector<Opening>& openings, Color frame) {
    for (const Opening& opening : openings) {
        const float half = kWallThickness / 2 + 0.02f;
        if (opening.door) {
            const Vec2 size{std::min(1.0f, length / 3), std::min(2.1f, height * 0.8f)};
            m.Panel({opening.offset, size.y / 2, half}, kForward, size + Vec2{0.14f, 0.07f}, frame);
            m.Panel({opening.offset, size.y / 2, half + 0.01f}, kForward, size, kDarkWood);
        } else {
            const float middle = std::min(kSill + kWindow.y / 2, height * 0.6f);
            for (const float side : {1.0f, -1.0f}) {
                const Vec3 facing = side > 0 ? kForward : kBack;
                m.Panel({opening.offset, middle, side * half}, facing, kWindow + Vec2{0.14f, 0.14f}, frame);
                m.Panel({opening.offset, middle, side * (half + 0.01f)}, facing, kWindow, Glossy(kDarkGlass));
            }
        }
    }
}

/// A wall `length` long along x, its foot's middle at the origin, its outer face towards +z.
void Wall(Model& m, float length, float height, Color color, const std::vector<Opening>& openings, Color frame) {
    m.Box({0, height / 2, 0}, {length, height, kWallThickness}, color, Model::kSharp);
    Openings(m, length, height, openings, frame);
}

/// A pitched roof over walls `width` by `depth`, its ridge along x, its eaves at `top`.
void GableRoof(Model& m, float width, float depth, float top, float pitch, Color roofing, Color gable) {
    const float halfWidth = width / 2 + kEaves, halfDepth = depth / 2 + kEaves;
    const float rise = halfDepth * pitch;
    const std::vector<Vec3> eaves{{-halfWidth, top, -halfDepth},
                                  {halfWidth, top, -halfDepth},
                                  {halfWidth, top, halfDepth},
                                  {-halfWidth, top, halfDepth}};
    const std::vector<Vec3> crest{{-halfWidth, top + rise, -0.04f},
                                  {halfWidth, top + rise, -0.04f},
                                  {halfWidth, top + rise, 0.04f},
                                  {-halfWidth, top + rise, 0.04f}};
    m.Loft(eaves, crest, roofing);
    m.Mirrored([&] {
        m.Face({{width / 2, top, -depth / 2},
                {width / 2, top, depth / 2},
                {width / 2, top + rise * depth / (2 * halfDepth), 0}},
               kRight, gable);
    });
    m.Box({0, top + rise + 0.05f, 0}, {width + 2 * kEaves + 0.1f, 0.14f, 0.22f}, roofing.Shaded(0.75f), Model::kSharp);
}

/// The first texture coordinate of every vertex, from the piece's name, which tells pieces of one size apart.
void Mark(Model& m, std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ std::uint8_t(c)) * 16777619u;
    const float mark = float(hash % 10007) / 10007.0f;
    m.MapUvs([mark](Vec3) { return Vec2{mark, 0.5f}; });
}

/// Falls from just under the unbuilt cutoff at the foot to 0 at the top, so that lowering the cutoff raises it.
void GrowFromFoot(Model& m, float height) {
    m.MapUvs([height](Vec3 at) { return Vec2{(kUnbuiltCutoff - 0.01f) * Clamp01(1 - at.y / height), 0}; });
}


/// The four walls of a rectangle `width` by `depth` as pieces, front (+z), back, left (-x) and right.
std::vector<Piece> FourWalls(const std::string& prefix, float width, float depth, int stage,
                             const std::function<void(Model&, float length, int side)>& wall) {
    const float inset = kWallThickness / 2;
    std::vector<Piece> pieces;
    pieces.push_back(
        MakePiece(prefix + " front", {0, 0, depth / 2 - inset}, 0, stage, [&](Model& m) { wall(m, width, 0); }));
    pieces.push_back(
        MakePiece(prefix + " back", {0, 0, -depth / 2 + inset}, 180, stage, [&](Model& m) { wall(m, width, 1); }));
    const float side = depth - 2 * kWallThickness;
    pieces.push_back(
        MakePiece(prefix + " left", {-width / 2 + inset, 0, 0}, -90, stage, [&](Model& m) { wall(m, side, 2); }));
    pieces.push_back(
        MakePiece(prefix + " right", {width / 2 - inset, 0, 0}, 90, stage, [&](Model& m) { wall(m, side, 3); }));
    return pieces;
}

MeshPtr Assemble(const std::string& key, const ProjectLook& look) {
    return Cached("project finished " + key, [&](Model& m) {
        for (const Piece& piece : look.woodenWalls)
            m.Add(*piece.mesh, Affine::Of(piece.position, Quat::Euler({0, piece.yaw, 0})), kWhite);
        for (const Piece& piece : look.kit)
            m.Add(*piece.mesh, Affine::Of(piece.position, Quat::Euler({0, piece.yaw, 0})), kWhite);
        for (std::size_t i = 0; i < look.storeys.size(); ++i)
            m.Add(*look.storeys[i], Affine::Of({0, float(i) * look.storeyHeight, 0}), kWhite);
        if (look.roof) m.Add(*look.roof, {}, kWhite);
    });
}

ProjectLook TimberCabin() {
    ProjectLook look;
    look.footprint = {6, 5};
    constexpr float kHeight = 2.6f;
    look.woodenWalls = FourWalls("Cabin wall", 5.4f, 4.4f, 0, [](Model& m, float length, int side) {
        const std::vector<Opening> openings = side == 0   ? std::vector<Opening>{{-0.9f, true}, {1.2f}}
                                              : side == 2 ? std::vector<Opening>{}
                                                          : std::vector<Opening>{{0}};
        Wall(m, length, kHeight, kTimber, openings, kDarkWood);
        // Boards: a darker line every 30 cm, on both faces.
        for (float y = 0.3f; y < kHeight; y += 0.3f)
            m.Box({0, y, 0}, {length + 0.01f, 0.025f, kWallThickness + 0.01f}, kWood, Model::kSharp);
        m.Box({length / 2 - 0.08f, kHeight / 2, 0}, {0.16f, kHeight, kWallThickness + 0.04f}, kDarkWood, Model::kSharp);
    });
    look.roof =
        Cached("project roof cabin", [](Model& m) { GableRoof(m, 5.4f, 4.4f, kHeight, 0.6f, kRoofTile, kTimber); });
    return look;
}

/// A brick storey `width` by `depth`, whole, growing from its foot.
MeshPtr BrickStorey(const std::string& key, float width, float depth, float height,
                    const std::function<std::vector<Opening>(int side)>& openings) {
    return Cached("project storey " + key, [&](Model& m) {
        const float inset = kWallThickness / 2;
        m.At({0, 0, depth / 2 - inset}, [&] { Wall(m, width, height, kBrick, openings(0), kOffWhite); });
        m.At({0, 0, -depth / 2 + inset}, {0, 180, 0}, [&] { Wall(m, width, height, kBrick, openings(1), kOffWhite); });
        const float side = depth - 2 * kWallThickness;
        m.At({-width / 2 + inset, 0, 0}, {0, -90, 0}, [&] { Wall(m, side, height, kBrick, openings(2), kOffWhite); });
        m.At({width / 2 - inset, 0, 0}, {0, 90, 0}, [&] { Wall(m, side, height, kBrick, openings(3), kOffWhite); });
        m.Box({0, height - 0.1f, 0}, {width + 0.02f, 0.2f, depth + 0.02f}, kConcrete, Model::kSharp);
        GrowFromFoot(m, height);
    });
}

ProjectLook Garage() {
    ProjectLook look;
    look.footprint = {4.5f, 7};
    look.storeyHeight = 2.6f;
    look.storeys.push_back(BrickStorey("garage", 3.8f, 6.2f, look.storeyHeight, [](int side) {
        if (side == 3) return std::vector<Opening>{{1.5f, true}};
        return std::vector<Opening>{};
    }));
    look.roof = Cached("project roof garage", [](Model& m) {
        // Its ridge runs from the door to the back.
        m.At({}, {0, 90, 0}, [&] { GableRoof(m, 6.2f, 3.8f, 2.6f, 0.5f, kSlate, kBrick); });
        m.Panel({0, 1.05f, 3.1f + 0.02f}, kForward, {2.6f, 2.1f}, kOffWhite.Shaded(0.92f));
        for (float y = 0.3f; y < 2.1f; y += 0.35f) m.Panel({0, y, 3.1f + 0.03f}, kForward, {2.5f, 0.04f}, kSteel);
    });
    return look;
}

ProjectLook FamilyHouse() {
    ProjectLook look;
    look.footprint = {9, 8};
    look.storeyHeight = 2.8f;
    const auto openings = [](bool ground) {
        return [ground](int side) {
            if (side >= 2) return std::vector<Opening>{{-1.5f}, {1.5f}};
            if (ground && side == 0) return std::vector<Opening>{{-2.4f}, {0, true}, {2.4f}};
            return std::vector<Opening>{{-2.4f}, {0}, {2.4f}};
        };
    };
    look.storeys.push_back(BrickStorey("house ground", 8.4f, 7.4f, look.storeyHeight, openings(true)));
    look.storeys.push_back(BrickStorey("house upper", 8.4f, 7.4f, look.storeyHeight, openings(false)));
    look.roof = Cached("project roof house", [](Model& m) {
        GableRoof(m, 8.4f, 7.4f, 5.6f, 0.6f, kRoofTile, kBrick);
        m.Box({2.2f, 7.2f, -1.2f}, {0.6f, 1.6f, 0.6f}, kBrick);
    });
    return look;
}

/// A wall of corrugated sheet between steel posts, for the steel halls, with a roller door `door` metres from its
/// middle when it has one.
void SteelWall(Model& m, float length, float height, Color sheet, std::optional<float> door) {
    m.Box({0, height / 2, 0}, {length, height, 0.12f}, sheet, Model::kSharp);
    for (float x = -length / 2 + 0.25f; x < length / 2; x += 0.5f)
        m.Box({x, height / 2, 0.07f}, {0.06f, height - 0.1f, 0.03f}, sheet.Shaded(0.85f), Model::kSharp);
    for (const float x : {-length / 2, length / 2})
        m.Box({x, height / 2, 0}, {0.25f, height, 0.25f}, kCharcoal, Model::kSharp);
    if (door) {
        m.Panel({*door, 1.75f, 0.1f}, kForward, {3.6f, 3.5f}, kCharcoal);
        m.Panel({*door, 1.7f, 0.11f}, kForward, {3.4f, 3.4f}, kSteel);
    }
}

ProjectLook Workshop() {
    ProjectLook look;
    look.footprint = {11, 9};
    constexpr float kHeight = 4.2f;
    look.kit = FourWalls("Workshop wall", 10, 8, 0,
                         [](Model& m, float length, int side) {
                             SteelWall(m, length, kHeight, kBlue, side == 0 ? std::optional(0.f) : std::nullopt);
                         });
    look.kit.push_back(MakePiece("Workshop roof", {0, kHeight, 0}, 0, 1,
                                 [](Model& m) { GableRoof(m, 10, 8, 0, 0.2f, kSteel, kBlue); }));
    // Two walls lie behind the slab and one at either side, each where a crane beside the slab reaches both it and its
    // place; the roof lies at the front of the right side, where a crane in front reaches it and, over the walls, its
    // place. Each lies more than a hook's reach from the next.
    look.kitLaid = {{{-17.4f, 3}, 90}, {{0, -8.2f}, 0}, {{-12, -8.2f}, 0}, {{17.4f, -5}, 90}, {{15, 9}, 0}};
    return look;
}

/// Where the warehouse's kit waits, for a mobile crane standing on level ground in front of the slab, behind it or
/// behind its left end. The slab holds the six columns and the girders, the last on the middle one, which are lifted
/// off it before anything stands over them and are all reached from behind the slab. The roof lies right of the slab
/// with the front and right walls on it, reached from in front of the slab; the back wall lies along the left fence
/// behind the slab with the left wall and the first girder on it, reached from behind it. Each piece lies on one that
/// is lifted after it, and each top, and so each lifting eye, points at the place from which the crane reaches both the
/// piece and its place. So the crane comes round to the back only once, through the lane beside the slab, whose front
/// end is left free for it to turn into, and that lane is open wide once the back wall is set. The lot's parking spots
/// stay free too, for a step that begins moves the machines standing on the site there, as the truck that brought the
/// steel.
std::vector<Laid> WarehouseLaid() {
    constexpr int kSlab = Laid::kOnSlab;
    constexpr int kMiddleGirder = 7, kFrontWall = 9, kBackWall = 10, kLeftWall = 11, kRoof = 13;
    constexpr Vec2 kRightPile{13, 7}, kLeftPile{-18.4f, -6.75f};
    return {
        {{-4.2f, -3}, 90, kSlab},             // column 0b
        {{-4.2f, 5.5f}, -90, kSlab},          // column 0f
        {{4.2f, -3}, -90, kSlab},             // column 1b
        {{-4.2f, 3}, 90, kSlab},              // column 1f
        {{4.2f, -5.5f}, -90, kSlab},          // column 2b
        {{4, 3}, -90, kSlab},                 // column 2f
        {kLeftPile, 0, kLeftWall},            // girder 0
        {{0, 0}, -90, kSlab},                 // girder 1
        {{0, 0}, -90, kMiddleGirder},         // girder 2
        {kRightPile, -90, kRoof},             // front wall
        {kLeftPile, 90},                      // back wall
        {kLeftPile, 90, kBackWall},           // left wall
        {kRightPile, -90, kFrontWall},        // right wall
        {{15.6f, kRightPile.y}, 90},          // roof
    };
}

ProjectLook Warehouse() {
    ProjectLook look;
    look.footprint = {17, 13};
    constexpr float kWidth = 16, kDepth = 12, kHeight = 6, kGirderDepth = 1;
    // The frame first: columns, then the girders that they carry, then the skin.
    for (int i = 0; i < 3; ++i)
        for (const float z : {-kDepth / 2, kDepth / 2}) {
            const float x = (float(i) - 1) * kWidth / 2;
            look.columns.push_back({x, z});
            look.kit.push_back(
                MakePiece(fmt::format("Warehouse column {}{}", i, z > 0 ? 'f' : 'b'), {x, 0, z}, 0, 0, [](Model& m) {
                    m.Box({0, kHeight / 2, 0}, {0.4f, kHeight, 0.4f}, kOrange);
                }));
        }
    for (int i = 0; i < 3; ++i) {
        const float x = (float(i) - 1) * kWidth / 2;
        look.kit.push_back(MakePiece(fmt::format("Warehouse girder {}", i), {x, kHeight, 0}, 0, 1, [](Model& m) {
            m.Lattice({0, kGirderDepth / 2, -kDepth / 2}, {0, kGirderDepth / 2, kDepth / 2}, {0.3f, kGirderDepth}, 6,
                      0.06f, kOrange);
        }));
    }
    // The skin rises past the columns to the roof's eaves, over the girders, so that the hall is closed; the doors
    // stand between the middle column and a corner, clear of both. It stands along the slab's edge, outside the frame:
    // lowered onto its place, a wall comes down beside the columns and the girders' ends, not onto them. The end walls
    // run the slab's whole depth, over the ends of the front and back walls, which are as long as the frame.
    const auto skin = [](float length, bool door) {
        return [length, door](Model& m) {
            SteelWall(m, length, kHeight + kGirderDepth, kGreen.Shaded(0.9f),
                      door ? std::optional(kWidth / 4) : std::nullopt);
        };
    };
    const float front = look.footprint.y / 2 - kWallThickness / 2, end = look.footprint.x / 2 - kWallThickness / 2;
    look.kit.push_back(MakePiece("Warehouse wall front", {0, 0, front}, 0, 2, skin(kWidth, true)));
    look.kit.push_back(MakePiece("Warehouse wall back", {0, 0, -front}, 180, 2, skin(kWidth, true)));
    look.kit.push_back(MakePiece("Warehouse wall left", {-end, 0, 0}, -90, 2, skin(look.footprint.y, false)));
    look.kit.push_back(MakePiece("Warehouse wall right", {end, 0, 0}, 90, 2, skin(look.footprint.y, false)));
    // The roof goes on last, over the walls that close the hall.
    look.kit.push_back(MakePiece("Warehouse roof", {0, kHeight + kGirderDepth, 0}, 0, 3, [](Model& m) {
        GableRoof(m, kWidth, kDepth, 0, 0.12f, kSteel, kGreen.Shaded(0.9f));
    }));
    look.kitLaid = WarehouseLaid();
    return look;
}

ProjectLook ApartmentBlock() {
    ProjectLook look;
    look.footprint = {13, 11};
    constexpr float kWidth = 12, kDepth = 10, kHeight = 3;
    constexpr int kStoreys = 5;
    // The block's weight comes down at its corners and in the middle of its long walls.
    for (const float x : {-kWidth / 2 + 0.5f, 0.f, kWidth / 2 - 0.5f})
        for (const float z : {-kDepth / 2 + 0.5f, kDepth / 2 - 0.5f}) look.columns.push_back({x, z});
    for (int storey = 0; storey < kStoreys; ++storey)
        look.kit.push_back(
            MakePiece(fmt::format("Apartment storey {}", storey + 1), {0, float(storey) * kHeight, 0}, 0, storey,
                      [storey](Model& m) {
                          const Color plaster = storey % 2 == 0 ? kPlaster : kCream;
                          m.Box({0, kHeight / 2, 0}, {kWidth, kHeight, kDepth}, plaster, Model::kSharp);
                          for (const float side : {1.0f, -1.0f})
                              for (int i = 0; i < 4; ++i) {
                                  const Vec3 facing = side > 0 ? kForward : kBack;
                                  const Vec3 at{(float(i) - 1.5f) * 2.8f, 1.5f, side * (kDepth / 2 + 0.02f)};
                                  const bool door = storey == 0 && side > 0 && i == 1;
                                  m.Panel(at, facing, door ? Vec2{1.4f, 2.6f} : Vec2{1.5f, 1.4f}, kOffWhite);
                                  m.Panel(at + facing * 0.01f, facing, door ? Vec2{1.2f, 2.4f} : Vec2{1.3f, 1.2f},
                                          Glossy(kDarkGlass));
                              }
                          for (const float side : {1.0f, -1.0f})
                              for (int i = 0; i < 3; ++i) {
                                  const Vec3 facing = side > 0 ? kRight : kLeft;
                                  const Vec3 at{side * (kWidth / 2 + 0.02f), 1.5f, (float(i) - 1) * 2.8f};
                                  m.Panel(at, facing, {1.5f, 1.4f}, kOffWhite);
                                  m.Panel(at + facing * 0.01f, facing, {1.3f, 1.2f}, Glossy(kDarkGlass));
                              }
                          m.Box({0, kHeight - 0.1f, 0}, {kWidth + 0.3f, 0.2f, kDepth + 0.3f}, kConcrete, Model::kSharp);
                      }));
    look.kit.push_back(MakePiece("Apartment roof", {0, float(kStoreys) * kHeight, 0}, kStoreys, kStoreys, [](Model& m) {
        m.Box({0, 0.25f, 0}, {kWidth + 0.4f, 0.5f, kDepth + 0.4f}, kConcrete.Shaded(0.9f), Model::kSharp);
        m.Box({2, 1.1f, -1}, {3, 1.6f, 2.4f}, kConcrete.Shaded(0.8f), Model::kSharp);
    }));
    return look;
}

struct Looks {
    std::map<std::string, ProjectLook, std::less<>> byName;
};

} // namespace

const std::vector<std::string_view>& ProjectNames() {
    static const std::vector<std::string_view> names{"TimberCabin", "Garage",    "FamilyHouse",
                                                     "Workshop",    "Warehouse", "ApartmentBlock"};
    return names;
}

Piece MakePiece(std::string name, Vec3 position, float yaw, int stage, const std::function<void(Model&)>& shape) {
    MeshPtr mesh = Cached("project piece " + name, [&](Model& m) {
        shape(m);
        Mark(m, name);
    });
    return {std::move(name), std::move(mesh), position, yaw, stage};
}

void AddLook(std::string name, ProjectLook look) {
    if (!look.finished) look.finished = Assemble(name, look);
    PerApp<Looks>().byName.emplace(std::move(name), std::move(look));
}

const ProjectLook* FindLook(std::string_view name) {
    if (std::ranges::find(ProjectNames(), name) != ProjectNames().end()) return &LookOf(name);
    const Looks& looks = PerApp<Looks>();
    const auto found = looks.byName.find(name);
    return found != looks.byName.end() ? &found->second : nullptr;
}

MeshPtr PlainBrickStorey(const std::string& key, Vec2 size, float height, int windows) {
    return BrickStorey(key, size.x, size.y, height, [size, windows](int side) {
        const float length = side < 2 ? size.x : size.y;
        std::vector<Opening> openings;
        openings.reserve(std::size_t(windows) + 1);
        for (int i = 0; i < windows; ++i)
            openings.push_back({(float(i) + 0.5f) * length / float(windows) - length / 2});
        if (side == 0) {
            if (openings.empty() || windows % 2 == 0) openings.push_back({0, true});
            else openings[std::size_t(windows / 2)].door = true;
        }
        return openings;
    });
}

MeshPtr PitchedRoof(const std::string& key, Vec2 size, float top, float pitch) {
    return Cached("project roof " + key, [&](Model& m) {
        m.At({}, {0, 90, 0}, [&] { GableRoof(m, size.y, size.x, top, pitch, kSlate, kBrick); });
    });
}

const ProjectLook& LookOf(std::string_view project) {
    Looks& looks = PerApp<Looks>();
    if (const auto found = looks.byName.find(project); found != looks.byName.end()) return found->second;
    ProjectLook look = project == "TimberCabin"   ? TimberCabin()
                       : project == "Garage"      ? Garage()
                       : project == "FamilyHouse" ? FamilyHouse()
                       : project == "Workshop"    ? Workshop()
                       : project == "Warehouse"   ? Warehouse()
                       : project == "ApartmentBlock"
                           ? ApartmentBlock()
                           : throw std::invalid_argument(fmt::format("no look for \"{}\"", project));
    look.finished = Assemble(std::string(project), look);
    return looks.byName.emplace(std::string(project), std::move(look)).first->second;
}

} // namespace bw::models::projects
