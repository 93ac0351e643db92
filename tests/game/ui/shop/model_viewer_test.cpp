/*
 * Drives the model viewer by hand, with chosen frame times and made-up pointer events, to check
 * its glide, its limits and its response to drags. The tests read and write the viewer's own
 * state: m_orbitX and m_orbitY are the angles, m_orbitDistance is the current distance, and
 * orbitSettings.distance is the one it glides towards.
 */
#include "game/ui/viewer/ui_model_viewer.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class ModelViewerTest : public EngineTest {
protected:
    ModelViewerTest() {
        viewer.cameraTransform = &Object::Create("ViewerCamera").transform();
        // The model stands away from the origin, so a camera placed around the origin instead of
        // the model would give a wrong distance.
        viewer.model = &Object::Create("Model").At({0, -100, 0}).transform();
    }

    void Drag(Vec2 delta) {
        PointerEvent event;
        event.delta = delta;
        viewer.OnDrag(event);
    }

    UIModelViewer& viewer = Object::Create("Box").Add<UIModelViewer>();
};

TEST_F(ModelViewerTest, GlidesOutFromTheModelAndNeverJumpsOnALongFrame) {
    struct Case {
        float seconds, share; // of the remaining gap, with the default damping of 4
    };
    // The gap is 10 units. A frame of 1/60 s closes about 0.67 of them, 0.1 s closes 4, and 0.5 s
    // closes 4 as well, because the share stops growing there. Zero and negative times move
    // nothing.
    const Case cases[] = {{1 / 60.0f, 4 / 60.0f}, {0.1f, 0.4f}, {0.5f, 0.4f}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) {
        // The distance carries over from call to call, so each case starts again from the model.
        viewer.m_orbitDistance = 0;
        viewer.DoOribit(c.seconds);
        EXPECT_NEAR(viewer.m_orbitDistance, 10 * c.share, 1e-4f) << c.seconds << " s";
        const float away = Distance(viewer.cameraTransform->position(), viewer.model->position());
        EXPECT_NEAR(away, viewer.m_orbitDistance, 1e-3f);
    }
}

TEST_F(ModelViewerTest, KeepsTheDistanceAndThePitchWithinTheirLimits) {
    viewer.orbitSettings.distance = 80;
    viewer.m_orbitY = 200;
    viewer.DoOribit(0.05f);
    EXPECT_EQ(viewer.orbitSettings.distance, 50) << "written back into the settings";
    EXPECT_EQ(viewer.m_orbitY, 80) << "no reserve builds up past the limit";
    viewer.m_orbitX = 1000;
    viewer.DoOribit(0.05f);
    EXPECT_EQ(viewer.m_orbitX, 1000) << "the yaw is free";
}

TEST_F(ModelViewerTest, TurnsOnlyForADragThatStaysInTheBox) {
    const PointerEvent none;
    Drag({30, 10});
    EXPECT_EQ(viewer.m_orbitX, 0) << "pressed outside the box";
    viewer.OnPointerEnter(none);
    Drag({30, 10});
    EXPECT_EQ(viewer.m_orbitX, 0) << "over the box, not pressed";
    viewer.OnPointerDown(none);
    Drag({30, 10});
    EXPECT_EQ(viewer.m_orbitX, 30);
    // The drag's x is added to the yaw and its y is taken from the pitch: 0 - 10 = -10.
    EXPECT_EQ(viewer.m_orbitY, -10) << "dragging up looks from lower down";
    viewer.OnPointerExit(none);
    // No pointer-up was sent, so leaving the box must end the turning by itself.
    Drag({30, 10});
    EXPECT_EQ(viewer.m_orbitX, 30) << "left the box";
}

TEST_F(ModelViewerTest, StandsStillWithoutAModel) {
    viewer.model = nullptr;
    viewer.DoOribit(0.1f);
    EXPECT_EQ(viewer.m_orbitDistance, 0);
    EXPECT_EQ(viewer.cameraTransform->position(), Vec3{});
}

} // namespace
} // namespace bw
