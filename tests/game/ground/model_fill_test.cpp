/*
 * Covers cement forms whose fill is shown by growing models instead of raised ground vertices.
 * MakeGround puts two columns in a container; the models list is read after Init, and a pour
 * before that does nothing. Each later pour adds a share to the models that still have room, and
 * the average of their fills is the ground's percentage.
 */
#include "engine/render/mesh_renderer.h"
#include "game/ground/concrete/simple_splited_cement_ground.h"
#include "game/session/records/plot_data.h"
#include "pit_fixture.h"

namespace bw {
namespace {

/// A ground with two fill models, each a small upright column whose height runs along local z.
class ModelFillTest : public EngineTest {
protected:
    SimpleSplitedCementGround& MakeGround() {
        Object& object = Object::Create("Forms").Hidden();
        object.Add<MeshRenderer>(GridMesh(3, 3));
        auto& made = object.Add<SimpleSplitedCementGround>();
        made.cementObjectsContainer = object.Child("Models");
        for (const float x : {-2.f, 2.f}) {
            auto column = GridMesh(2, 2);
            // Stands the flat grid upright: its y becomes the height in z, shifted up by 0.5.
            for (Vec3& vertex : column->vertices) vertex = {vertex.x, 0, vertex.y + 0.5f};
            Object& model = made.cementObjectsContainer->Child("Model").At({x, 0, 0});
            model.Add<MeshRenderer>(column);
            model.Add<HeightNormalDependenMeshExpantion>();
        }
        ground = made;
        object.SetActive(true);
        Tick();
        return made;
    }
    float Pour(float quantity) {
        float radius = 1;
        return ground->Revers({}, {}, quantity, radius, Ref<Collider>(), -1);
    }

    Ref<SimpleSplitedCementGround> ground;
};

TEST_F(ModelFillTest, EveryPourGrowsTheModelsThatAreNotFullAndTakesLitresByTheWhole) {
    SimpleSplitedCementGround& forms = MakeGround();
    EXPECT_EQ(Pour(1), Ground::kNoWork) << "before its step";
    EXPECT_FALSE(forms.cementObjectsContainer->activeSelf());

    forms.Init();
    ASSERT_EQ(forms.models.size(), 2u);
    // The share is charged once against the total requirement, not once per model.
    EXPECT_FLOAT_EQ(Pour(1), 0.002f * forms.requiredCementTotal);
    for (const auto& model : forms.models) EXPECT_FLOAT_EQ(model->percent, 0.002f);
    EXPECT_FLOAT_EQ(Pour(0), 0.001f) << "the least a pour takes";

    forms.models[0]->SetMeshPercentage(1);
    forms.models[1]->SetMeshPercentage(0.5f);
    EXPECT_FLOAT_EQ(forms.GetPercent(), 0.75f);
    // The full model is skipped, and the other gains the same 0.002 as when both were growing: 0.5
    // becomes 0.502.
    Pour(1);
    EXPECT_EQ(forms.models[0]->percent, 1);
    EXPECT_FLOAT_EQ(forms.models[1]->percent, 0.502f);
    forms.models[1]->SetMeshPercentage(1);
    EXPECT_EQ(Pour(1), 0) << "all full";
    EXPECT_EQ(forms.GetVertsHeights(), (std::vector<float>{1, 1}));
}

TEST_F(ModelFillTest, ARestoreGivesEachModelItsSavedFillAndAnUnsavedOneNone) {
    SimpleSplitedCementGround& forms = MakeGround();
    forms.Init();
    forms.models[1]->SetMeshPercentage(0.7f);
    PlotData record;
    // One saved value for two models: the second has no entry and must drop from 0.7 to 0, not
    // keep its old fill.
    record.concreteVerts = {0.4f};
    record.currentPhaseCementUsed = 300;
    forms.LoadVariables(record);
    EXPECT_FLOAT_EQ(forms.models[0]->percent, 0.4f);
    EXPECT_EQ(forms.models[1]->percent, 0);
    EXPECT_EQ(forms.receivedCargo, 300);
    forms.Finish(false);
    EXPECT_EQ(forms.GetPercent(), 1);
}

} // namespace
} // namespace bw
