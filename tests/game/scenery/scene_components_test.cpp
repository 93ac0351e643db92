/*
 * Checks two scenery components through the state they change: the sky's yaw while its object is
 * active, and the shaders of shared materials while the terrain component is enabled.
 */
#include "engine/render/mesh_renderer.h"
#include "game/scenery/change_terrain_shader.h"
#include "game/scenery/sky_rotation.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using SceneComponentsTest = EngineTest;

TEST_F(SceneComponentsTest, TheSkyTurnsOnlyWhileItsObjectIsOn) {
    Object& sky = Object::Create("Sky");
    auto& rotation = sky.Add<SkyRotation>();
    rotation.speed = 6;
    Wait(1);
    // 6 degrees a second for 1 s gives 6 degrees; the 0.2 leaves room for a tick or so.
    EXPECT_NEAR(sky.transform().euler().y, 6, 0.2f);
    sky.SetActive(false);
    Wait(1);
    EXPECT_NEAR(sky.transform().euler().y, 6, 0.2f);
}

TEST_F(SceneComponentsTest, TerrainShadersComeBackWhenDisabled) {
    MaterialPtr ground = Material::Make(), water = Material::Make(Shader::Unlit());
    // The object stays hidden until the sets are filled, because switching it on is what swaps the
    // shaders.
    Object& object = Object::Create("Shaders").Hidden();
    auto& change = object.Add<ChangeTerrainShader>();
    change.sets = {{.androidShader = Shader::Cutout(), .material = ground},
                   {.androidShader = Shader::SeeThrough(), .material = water}};
    object.SetActive(true);
    EXPECT_EQ(ground->shader, Shader::Cutout());
    EXPECT_EQ(water->shader, Shader::SeeThrough());
    change.SetEnabled(false);
    // Each material gets back the shader it had before, not one common default.
    EXPECT_EQ(ground->shader, Shader::Lit());
    EXPECT_EQ(water->shader, Shader::Unlit());
}

} // namespace
} // namespace bw
