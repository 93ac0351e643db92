#include "content/models/excavator/dimensions.h"
#include "content/models/excavator/parts.h"
#include "content/models/machine/fittings.h"

namespace bw::models::excavator {
namespace {

using namespace palette;

constexpr Color kPaint = Glossy(kYellow);

/// A lug that holds a pin across a part: a plate on either side.
void AddLug(Model& m, Vec3 eye, float width, Vec3 towards) {
    m.Mirrored([&] {
        m.Beam(eye.WithX(width / 2), (eye + towards).WithX(width / 2), {0.025f, 0.12f}, kPaint, Model::kSharp);
    });
    AddPin(m, eye, width + 0.02f, 0.04f);
}

/// The bucket's side, as (z, y): a round back from the hinge down to the lip, closed by the mouth.
Profile BucketSide(float inset = 0) {
    Profile side = Arc({0.05f, -0.25f}, 0.29f - inset, 70, 292, 10);
    return side;
}

void AddTeeth(Model& m, Vec2 lip, Vec2 along) {
    const Vec2 tip = lip + along * 0.1f;
    m.Row(5, kRight * (kBucketWidth - 0.06f) / 4, [&] {
        const float x = -(kBucketWidth - 0.06f) / 2;
        m.Loft({{x - 0.03f, lip.y + 0.02f, lip.x},
                {x + 0.03f, lip.y + 0.02f, lip.x},
                {x + 0.03f, lip.y - 0.02f, lip.x},
                {x - 0.03f, lip.y - 0.02f, lip.x}},
               {{x - 0.012f, tip.y + 0.005f, tip.x},
                {x + 0.012f, tip.y + 0.005f, tip.x},
                {x + 0.012f, tip.y - 0.005f, tip.x},
                {x - 0.012f, tip.y - 0.005f, tip.x}},
               kDarkSteel);
    });
}

} // namespace

MeshPtr Boom() {
    return Cached("compact excavator boom", [](Model& m) {
        // Seen from the side it is bent like a banana: up from its foot, and down again to the arm.
        const Profile side{{-0.15f, -0.08f}, {0.1f, -0.15f}, {1.02f, 0.9f},  {2.16f, 0.5f},
                           {2.3f, 0.62f},    {2.24f, 0.8f},  {1.06f, 1.33f}, {-0.16f, 0.14f}};
        m.ExtrudeX(Rounded(side, 0.08f), -kBoomWidth / 2, kBoomWidth / 2, kPaint, 0.03f);
        AddPin(m, kZero, kBoomWidth + 0.04f, 0.05f);
        AddPin(m, kArmPivot, kBoomWidth + 0.04f, 0.05f);
        AddLug(m, kBoomRamRodEye, kBoomWidth + 0.04f, {0, 0.12f, -0.06f});
        AddLug(m, kArmRamEye, kBoomWidth - 0.02f, {0, -0.12f, -0.08f});
        AddLamp(m, {0, 1.2f, 1.12f}, {0, 0.3f, 1}, {0.13f, 0.09f});
        // Hoses from the body up to the arm's ram, along the boom's flank.
        m.Mirrored([&] {
            const float x = kBoomWidth / 2 + 0.04f;
            m.Tube({{x - 0.03f, 0.1f, -0.08f},
                    {x, 0.3f, 0.1f},
                    {x, 1.04f, 0.92f},
                    {x, 0.9f, 1.5f},
                    {x - 0.03f, 0.8f, 1.7f}},
                   0.028f, kRubber, 6);
        });
    });
}

MeshPtr DiggingArm() {
    return Cached("compact excavator arm", [](Model& m) {
        const Profile side{{-0.22f, 0.34f}, {-0.08f, 0.44f}, {0.14f, 0.14f}, {0.26f, -1.2f},
                           {0.2f, -1.34f},  {0.06f, -1.3f},  {-0.12f, 0.02f}};
        m.ExtrudeX(Rounded(side, 0.05f), -kArmWidth / 2, kArmWidth / 2, kPaint, 0.025f);
        AddPin(m, kZero, kArmWidth + 0.04f, 0.05f);
        AddPin(m, kBucketPivot, kArmWidth + 0.06f, 0.045f);
        AddPin(m, kArmRamRodEye, kArmWidth + 0.02f, 0.04f);
        AddLug(m, kBucketRamEye, kArmWidth + 0.02f, {0, -0.14f, -0.06f});
        AddHazardStripes(m, {kArmWidth / 2 + 0.002f, -0.55f, 0.12f}, kRight, {0.5f, 0.09f});
    });
}

MeshPtr Bucket() {
    return Cached("compact excavator bucket", [](Model& m) {
        const float half = kBucketWidth / 2;
        const Profile outer = BucketSide(), inner = BucketSide(0.03f);
        // The shell, as one bent plate: its outside runs along the arc and its inside back again.
        Profile shell = outer;
        shell.insert(shell.end(), inner.rbegin(), inner.rend());
        m.ExtrudeX(shell, -half + 0.02f, half - 0.02f, kPaint, Model::kSharp);
        m.Mirrored([&] { m.ExtrudeX(outer, half - 0.025f, half, kPaint, 0.01f); });
        const Vec2 lip = outer.back(), before = outer[outer.size() - 2];
        AddTeeth(m, lip, Normalized(lip - before));
        m.Block({-half, lip.y - 0.02f, lip.x - 0.05f}, {half, lip.y + 0.03f, lip.x + 0.01f}, kDarkSteel, Model::kSharp);
        // Ears for the arm's pin and the ram's link.
        m.Mirrored([&] {
            m.Beam({0.1f, 0, 0}, {0.1f, -0.1f, 0.02f}, {0.03f, 0.14f}, kPaint, Model::kSharp);
            m.Beam({0.1f, kBucketRamRodEye.y, kBucketRamRodEye.z}, {0.1f, -0.04f, 0.26f}, {0.03f, 0.1f}, kPaint,
                   Model::kSharp);
        });
        AddPin(m, kZero, 0.24f, 0.04f);
        AddPin(m, kBucketRamRodEye, 0.24f, 0.035f);
    });
}

} // namespace bw::models::excavator
