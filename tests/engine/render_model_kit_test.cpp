/*
 * Measures the meshes that Model builds: the enclosed volume shows whether a solid is closed and
 * faces outwards, and the winding is compared with the normals. Flat outlines are checked by their
 * area in the same way, after filling, insetting and rounding. Simplified meshes are held against
 * the fine one for triangle count, bounds and unmixed colors. The last test counts calls of a
 * build function to show when the mesh cache is used; it needs a running engine, while the others
 * are plain tests.
 */
#include "engine/modelling/model.h"
#include "support/engine_test.h"

namespace bw {
namespace {

constexpr Color kPaint = Color::Hex(0x808080);

/// The volume that the triangles enclose, positive when they face outwards. It is the same wherever the mesh is put
/// only when the mesh is closed.
float EnclosedVolume(const Mesh& mesh, Vec3 offset = kZero) {
    // The sum is kept in double because with a large offset big terms of opposite sign cancel,
    // leaving a small volume.
    double volume = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.triangles[i]] + offset, b = mesh.vertices[mesh.triangles[i + 1]] + offset,
                   c = mesh.vertices[mesh.triangles[i + 2]] + offset;
        // Front faces run clockwise, which in these left-handed axes is the right-handed sense seen from outside.
        volume += Dot(a, Cross(b, c));
    }
    // Each term is six times the signed volume of the tetrahedron between the origin and one
    // triangle; for a closed mesh the parts outside the solid cancel.
    return float(volume / 6);
}

/// How many triangles wind against the normals of their own corners.
int TrianglesFacingAgainstTheirNormals(const Mesh& mesh) {
    int against = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        // The cross product follows the winding and is as long as twice the area, so a triangle
        // without area gives 0 and is not counted.
        const Vec3 front = Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        against += Dot(front, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0;
    }
    return against;
}

TEST(RenderModelKitTest, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    const Profile ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}; // Counter-clockwise, 4 m2.
    const Profile ellClockwise(ell.rbegin(), ell.rend());
    const Mesh square = *Cached("kit test square", [](Model& m) { m.Box(kZero, kOne, kPaint, Model::kSharp); });
    struct Case {
        const char* what;
        std::function<void(Model&)> build;
        float volume;
        float tolerance;
    } cases[]{
        {"a sharp box",
         [](Model& m) {
             m.Box({1, 2, 3}, {1, 2, 3}, kPaint, Model::kSharp);
         },
         6, 1e-4f},
        {"a bevelled box",
         [](Model& m) {
             m.Box({1, 2, 3}, {1, 2, 3}, kPaint, 0.1f);
         },
         5.9f, 0.1f},
        {"a beam at a slant",
         [](Model& m) {
             m.Beam({0, 0, 0}, {3, 4, 0}, {1, 0.5f}, kPaint);
         },
         2.5f, 0.1f},
        {"a cylinder",
         [](Model& m) {
             // Ten sides make a prism, not a true cylinder: the section is 10 / 2 * 0.25 * sin 36°
             // = 0.735 and the height 2, so 1.47 instead of 1.57.
             m.Cylinder({0, 0, 0}, {0, 2, 0}, 0.5f, kPaint, 10);
         },
         2 * 5 * 0.25f * SinDeg(36), 1e-3f},
        {"a closed lathe",
         [](Model& m) {
             // 24 steps of 15° give a section of 24 / 2 * sin 15° = 3.106, a little under pi.
             m.Lathe(kZero, kUp, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, kPaint, 24);
         },
         12 * SinDeg(15), 1e-3f},
        {"an outline extruded along x", [&](Model& m) { m.ExtrudeX(ell, 0, 0.5f, kPaint, Model::kSharp); }, 2, 1e-3f},
        {"the same outline the other way round",
         [&](Model& m) { m.ExtrudeZ(ellClockwise, 0, 0.5f, kPaint, Model::kSharp); }, 2, 1e-3f},
        {"a bevelled extrusion", [&](Model& m) { m.ExtrudeY(ell, 0, 1, kPaint, 0.05f); }, 3.9f, 0.1f},
        {"a loft",
         [](Model& m) {
             m.Loft({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}}, {{0, 1, 0}, {0, 1, 2}, {2, 1, 2}, {2, 1, 0}}, kPaint);
         },
         4, 1e-3f},
        {"a box and its mirror image", [](Model& m) { m.Mirrored([&] {
                                                          m.Box({2, 0, 0}, {1, 1, 1}, kPaint);
                                                      }); }, 2,
         0.05f},
        {"a mesh merged in mirrored",
         [&](Model& m) {
             // The scale has the determinant -2: the volume doubles and the winding turns over.
             // Add has to turn it back, or the result would be -2.
             m.Add(square, Affine::Of(kZero, Quat::Yaw(30), {-1, 2, 1}));
         },
         2, 1e-4f},
        {"solids in a turned and scaled frame",
         [](Model& m) {
             m.Within(Affine::Of({5, 0, 0}, Quat::Euler(20, 40, 0), {2, 1, 1}),
                      [&] { m.Box(kZero, kOne, kPaint, Model::kSharp); });
         },
         2, 1e-4f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Model model;
        test.build(model);
        const MeshPtr mesh = model.Build();
        EXPECT_NEAR(EnclosedVolume(*mesh), test.volume, test.tolerance);
        // A face missing from the mesh would show here: without a 1 m2 face towards +x, moving by
        // 40 along x shifts the sum by 40 / 3 = 13.3.
        EXPECT_NEAR(EnclosedVolume(*mesh, {40, -30, 20}), EnclosedVolume(*mesh), 1e-2f) << "The mesh is open";
        EXPECT_EQ(TrianglesFacingAgainstTheirNormals(*mesh), 0);
    }
}

TEST(RenderModelKitTest, OutlinesInsetRoundAndFillWithoutLosingArea) {
    const Profile square = Rectangle({0, 0}, {2, 2});
    const Profile notched{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const auto filled = [](const Profile& outline) {
        float area = 0;
        // The areas of these triangles are added without sign, so overlaps or a spill into the
        // notch make the sum too large and gaps make it too small.
        const std::vector<int> corners = Triangulate(outline);
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            area += std::abs(Cross(outline[corners[i + 1]] - outline[corners[i]],
                                   outline[corners[i + 2]] - outline[corners[i]])) /
                    2;
        return area;
    };
    for (const Profile& outline : {square, notched, Profile(notched.rbegin(), notched.rend())})
        EXPECT_NEAR(filled(outline), std::abs(SignedArea(outline)), 1e-4f);
    // A 3 x 3 square less a notch of 1 x 2.
    EXPECT_NEAR(SignedArea(notched), 7, 1e-4f);
    EXPECT_NEAR(std::abs(SignedArea(Inset(square, 0.5f))), 1, 1e-4f);
    EXPECT_NEAR(std::abs(SignedArea(Inset(square, -0.5f))), 9, 1e-4f);
    // Rounding cuts the corners off, a little at each.
    const float rounded = std::abs(SignedArea(Rounded(square, 0.3f, 3)));
    EXPECT_LT(rounded, 4);
    // Rounding by 0.3 can take no more than a 0.3 x 0.3 square from each of the four corners, so
    // over 3.64 is left.
    EXPECT_GT(rounded, 4 - 4 * 0.3f * 0.3f);
}

TEST(RenderModelKitTest, SimplifyingKeepsTheShapeWithFewerTriangles) {
    Model model;
    model.Sphere(kZero, 1, kPaint, 32);
    model.Box({0, -1.5f, 0}, {3, 1, 3}, kPaint);
    // A thin roof over it, which is a small part of the whole, and a window that runs into the ball.
    model.Box({0, 2, 0}, {3, 0.06f, 3}, kPaint, 0.02f);
    model.Cylinder({0, 0, -1.2f}, {0, 0, 1.2f}, 0.4f, Glass(kPaint), 24);
    const MeshPtr fine = model.Build();
    for (const float share : {0.5f, 0.2f}) {
        SCOPED_TRACE(share);
        const MeshPtr coarse = Simplified(*fine, share);
        EXPECT_LE(coarse->triangleCount(), int(float(fine->triangleCount()) * share * 1.1f));
        EXPECT_GT(coarse->triangleCount(), 0);
        EXPECT_LT(Distance(coarse->bounds().min(), fine->bounds().min()), 0.25f);
        EXPECT_LT(Distance(coarse->bounds().max(), fine->bounds().max()), 0.25f);
        EXPECT_EQ(coarse->colors.size(), coarse->vertices.size());
        int roof = 0, mixed = 0;
        for (std::size_t i = 0; i < coarse->triangles.size(); i += 3) {
            const int a = coarse->triangles[i], b = coarse->triangles[i + 1], c = coarse->triangles[i + 2];
            // The roof lies between y 1.97 and 2.03 and the ball ends at 1, so a triangle wholly
            // above 1.9 belongs to the roof.
            roof += std::min({coarse->vertices[a].y, coarse->vertices[b].y, coarse->vertices[c].y}) > 1.9f;
            // Alpha tells glass from paint here; a triangle with both among its corners would
            // blend from one to the other.
            mixed += coarse->colors[a].a != coarse->colors[b].a || coarse->colors[a].a != coarse->colors[c].a;
        }
        EXPECT_GE(roof, 2) << "The roof is gone";
        EXPECT_EQ(mixed, 0) << "Glass and paint were merged";
    }
}

class RenderModelCacheTest : public EngineTest {};

TEST_F(RenderModelCacheTest, AMeshIsBuiltOnceForItsKeyAndForgottenWithTheApplication) {
    int builds = 0;
    const auto build = [&](Model& m) {
        ++builds;
        m.Box(kZero, kOne, kPaint);
    };
    const MeshPtr first = Cached(MeshKey("cache test", 1.5f, kPaint), build);
    EXPECT_EQ(Cached(MeshKey("cache test", 1.5f, kPaint), build), first);
    EXPECT_NE(Cached(MeshKey("cache test", 2.5f, kPaint), build), first);
    EXPECT_EQ(builds, 2);
    Restart();
    // The same key as at the start builds again, since the restart emptied the cache.
    Cached(MeshKey("cache test", 1.5f, kPaint), build);
    EXPECT_EQ(builds, 3);
}

} // namespace
} // namespace bw
