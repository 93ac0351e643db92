// The finished buildings that the summary and the project panels show in their model box: the viewer's camera has to
// end up outside the building, looking at its middle.
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/folders.h"
#include "game/ui/viewer/model_on_show.h"
#include "game/ui/viewer/ui_model_viewer.h"
#include "game/ui/widgets/model_viewer_camera_position.h"
#include "play/play_test.h"

#include <gmock/gmock.h>

namespace bw::driver {
namespace {

using ModelViewerPlayTest = PlayTest;

// Each project gets its own viewer and camera, so nothing carries over from one building to the
// next. The fatal checks guard the pointers that the lines after them dereference; the others let
// the loop go on to the remaining projects.
TEST_F(ModelViewerPlayTest, EveryFinishedBuildingIsCircledFromOutsideAboutItsMiddle) {
    Do("company Acme\nwait 1");
    int shown = 0;
    for (const Ref<BuildingProject>& project : Resources::LoadAll<BuildingProject>(Folders::kProjects)) {
        // A project without a model is passed over and not counted, so the total checked after the
        // loop holds only buildings that were really shown.
        if (!project->GetModel()) continue;
        SCOPED_TRACE(project->projectName);
        UIModelViewer& viewer = Object::Create("Box").Add<UIModelViewer>();
        viewer.cameraTransform = &Object::Create("ViewerCamera").transform();
        const Ref<Object> model = ShowFinishedModel(*project, viewer, kSummaryModelDepth);
        ASSERT_TRUE(model);
        ++shown;
        ASSERT_TRUE(viewer.model);
        EXPECT_TRUE(viewer.model->object().Get<ModelViewerCameraPosition>()) << "aimed at the marked point";
        EXPECT_EQ(viewer.model->object().parent(), model) << "the marker stands directly under the model's root";
        const Ref<MeshRenderer> look = model->GetInChildren<MeshRenderer>();
        ASSERT_TRUE(look);
        const Bounds body = look->bounds();
        // The bounds are those of the first mesh renderer found under the model, so the marker is
        // measured against that mesh's middle, within 10 cm.
        EXPECT_LT(Distance(viewer.model->position(), body.center), 0.1f) << "the middle of the building";

        // The orbit is stepped by hand, 120 steps of 1/30 s, which gives the camera four seconds
        // of its own motion before its distance is measured.
        for (int frame = 0; frame < 120; ++frame) viewer.DoOribit(1 / 30.0f);
        const Vec3 camera = viewer.cameraTransform->position();
        EXPECT_NEAR(Distance(camera, viewer.model->position()), project->orbitSettings.distance, 0.5f);
        // Both vectors have length one, so the dot product is the cosine of the angle between
        // them: above 0.99 the camera looks within about 8 degrees of the marker.
        EXPECT_GT(Dot(viewer.cameraTransform->forward(), Normalized(viewer.model->position() - camera)), 0.99f);

        RemoveModelOnShow(viewer);
        viewer.object().Destroy();
    }
    // Without this count the test would pass even if no project were loaded or none had a model.
    EXPECT_GE(shown, 6) << "the lots' six buildings";
}

} // namespace
} // namespace bw::driver
