/*
 * Drives a black backdrop through fades to black and back, and measures them by counting ticks
 * until isWorking drops. The holder stays hidden until fadeScreen is set, and the backdrop starts
 * switched off, so a fade has to switch it on itself.
 */
#include "content/screens/kit/basics.h"
#include "game/hud/screen_fade.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class ScreenFadeTest : public EngineTest {
protected:
    ScreenFadeTest() {
        Object& hud = Object::Create("HUD");
        screens::AddCanvas(hud);
        screen = &screens::Backdrop({hud, "Black"}, kBlack);
        screen->object().SetActive(false);
        Object& holder = Object::Create("Fader").Hidden();
        fade = &holder.Add<ScreenFade>();
        fade->fadeScreen = screen->object();
        holder.SetActive(true);
    }

    /// Seconds until the fade has ended, in ticks.
    float SecondsToFinish() {
        // Gives up after ten seconds' worth of ticks, so a fade that never ends fails the check
        // instead of hanging the test.
        int ticks = 0;
        for (; fade->isWorking && ticks < 10 * Time::kTicksPerSecond; ++ticks) Tick();
        return float(ticks) / Time::kTicksPerSecond;
    }

    Image* screen = nullptr;
    ScreenFade* fade = nullptr;
};

TEST_F(ScreenFadeTest, OutHoldAndInTakeTheirSecondsAlsoWhilePaused) {
    // One second each for out, hold and in make 3; at a time scale of 0 the same number of ticks
    // must still finish the fade.
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        Time::SetScale(timeScale);
        fade->FadeOutInFun(1);
        EXPECT_TRUE(screen->object().activeSelf());
        EXPECT_NEAR(SecondsToFinish(), 3, 0.1f);
        EXPECT_FALSE(screen->object().activeSelf());
        EXPECT_LE(screen->color.a, 0);
    }
}

TEST_F(ScreenFadeTest, ARequestDuringAFadeIsDropped) {
    fade->FadeOutInFun(1);
    Wait(0.5f);
    fade->FadeOutInFun(5);
    fade->FadeIn();
    // Of the first request's 3 s, 0.5 have passed.
    EXPECT_NEAR(SecondsToFinish(), 2.5f, 0.1f);
}

TEST_F(ScreenFadeTest, AFadeOutStaysBlackUntilAFadeIn) {
    fade->FadeOut();
    SecondsToFinish();
    Wait(2);
    EXPECT_TRUE(screen->object().activeSelf());
    EXPECT_GE(screen->color.a, 1);
    fade->FadeIn();
    EXPECT_NEAR(SecondsToFinish(), 1, 0.1f);
    EXPECT_FALSE(screen->object().activeSelf());
}

} // namespace
} // namespace bw
