// What the game sounds like, recorded through the driver as a player would hear it.
#include "play/play_test.h"

#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/plot.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/services/audio/flow_audio.h"

#include "content/sounds/mixers.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "game/services/audio/audio_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/sound/vehicle_sound.h"
#include "game/vehicles/vehicle.h"
#include "support/recording.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace bw::driver {
namespace {

constexpr float kTakeSeconds = 1; ///< Of each recording.
// Where the hiss of the valves lies, far above the engine's firing and the rumble of its labour.
constexpr float kHissLowHertz = 2000, kHissHighHertz = 6000;

/// What the player hears, and the master mixer's levels put back afterwards.
class HearingPlayTest : public PlayTest {
protected:
    ~HearingPlayTest() override {
        for (const char* level : {"Outside", "Ambience", "Engines"}) sounds::MasterMixer().SetFloat(level, 0);
    }

    /// What the player hears meanwhile, from the driver's WAV file.
    Recording Record(float seconds = kTakeSeconds) {
        const std::string file = dataDir.path() + "/take.wav";
        Do(fmt::format("record {} {}", file, seconds));
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return Recording::FromWav(bytes.str());
    }

    /// Turns one of the master mixer's levels down to silence, so that a take holds only the rest.
    static void Silence(const char* level) { sounds::MasterMixer().SetFloat(level, kSilentDecibels); }
};

/// The compact excavator, driven in a new company's town.
class SoundPlayTest : public HearingPlayTest {
protected:
    SoundPlayTest() { Do("company Acme\nwait 1\ndrive CompactExcavator\nwait 2"); }

    static VehicleSound& Sound() { return *DrivenVehicle().object().Get<VehicleSound>(); }
    static VehicleCameraController& Rig() { return *GameController::Instance()->cameraController; }
};

TEST_F(SoundPlayTest, AnEnginesPitchRisesWithItsLoadAndFallsAgain) {
    Silence("Outside"); // The town's hum and the birds, which have low notes of their own.
    Silence("Music");
    const Recording idle = Record();
    ASSERT_GT(idle.Loudness(), 0.002f) << "the engine runs";
    const float idleHertz = idle.FundamentalHertz(8, 120);

    Do("key down W\nwait 0.6");
    EXPECT_GT(Sound().Load(), 0.5f) << "pulling away from standing";
    // The revs still climb as it gathers speed: the take lies between the pitches at its two ends.
    const float pitchBefore = Sound().engine->idle->pitch;
    const Recording pulling = Record(0.5f);
    const float pitchAfter = Sound().engine->idle->pitch;
    const float rise = pulling.FundamentalHertz(8, 120) / idleHertz;
    EXPECT_GT(rise, 0.95f * pitchBefore) << "the recording is as high as the engine is set to sound";
    EXPECT_LT(rise, 1.05f * pitchAfter);
    EXPECT_GT(rise, 1.2f);
    EXPECT_GT(pulling.Loudness(), 1.3f * idle.Loudness());

    Do("key up W\nkey down S\nwait 2\nkey up S\nwait 2");
    EXPECT_LT(Record().FundamentalHertz(8, 120) / idleHertz, 1 + (rise - 1) / 3) << "back towards tick-over";
}

TEST_F(SoundPlayTest, TheHydraulicsHissOnlyWhileTheArmMoves) {
    Silence("Outside");
    Silence("Music");
    Do("key press Space\nwait 1");
    ASSERT_TRUE(DrivenVehicle().isWorking);
    const float standing = Record().Band(kHissLowHertz, kHissHighHertz).Loudness();

    Do("key down D\nwait 0.5");
    const float slewing = Record().Band(kHissLowHertz, kHissHighHertz).Loudness();
    Do("key up D\nwait 0.6");
    const float stopped = Record().Band(kHissLowHertz, kHissHighHertz).Loudness();
    Do("key down Up\nwait 0.5");
    const float reaching = Record().Band(kHissLowHertz, kHissHighHertz).Loudness();
    Do("key up Up");

    EXPECT_GT(slewing, 0.002f);
    EXPECT_GT(slewing, 5 * standing) << "the body slewing";
    EXPECT_GT(reaching, 5 * standing) << "the arm reaching out";
    EXPECT_LT(stopped, 2 * standing + 1e-4f) << "silent again once the arm stands";
}

TEST_F(SoundPlayTest, TheCabMufflesTheTownAndTheFollowViewHearsItAgain) {
    Silence("Engines"); // The machine's own engine, which the cab dulls less.
    Silence("Music");
    using Mode = VehicleCameraController::Mode;
    ASSERT_EQ(Rig().mode, Mode::SmoothFollow);
    const float settle = AudioManager::GetInstance()->snapshotTransTime + 0.2f;
    const Recording outside = Record(2);
    ASSERT_GT(outside.Loudness(), 0.002f) << "the town is heard";

    for (int presses = 0; Rig().mode != Mode::Fixed && presses < 8; ++presses) Do("key press C\nwait 0.2");
    ASSERT_TRUE(Rig().InCab());
    Do(fmt::format("wait {}", settle));
    const Recording inside = Record(2);
    EXPECT_LT(inside.Loudness(), outside.Loudness() / 2);
    EXPECT_LT(inside.Brightness() / inside.Loudness(), 0.7f * outside.Brightness() / outside.Loudness())
        << "dull as well as quiet";

    Do(fmt::format("key press C\nwait {}", settle));
    ASSERT_FALSE(Rig().InCab());
    EXPECT_GT(Record(2).Loudness(), 0.7f * outside.Loudness()) << "out of the cab, the town is as loud as before";
}

/// The excavator at the pit of a dig-only job.
class DigSoundPlayTest : public HearingPlayTest {
protected:
    DigSoundPlayTest() { Do("company Diggers\nbegin Lot1 DigOnly"); }

    static Plot& Lot() {
        for (const Ref<Plot> lot : Session().parcelsList)
            if (lot && lot->object().name == "Lot1") return *lot;
        throw CommandError("no Lot1");
    }
};

TEST_F(DigSoundPlayTest, SoilIsHeardPouringOutOfTheBucketOnlyWhileItPours) {
    Excavator& machine = dynamic_cast<Excavator&>(Operator::VehicleOfCategory("Excavator"));
    {
        Operator op(game, 600);
        op.SwitchTo(machine);
        DriveOntoSite(op, machine, Lot(), {0, 0, 3.4f});
        TurnToFace(op, machine, Lot().transform().position());
        ExcavatorHands arm(op, machine, Lot().building->ground->transform().position().y);
        arm.Work(true);
        arm.ReachTo(4.2f);
        arm.DigOneLoad(0.9f);
        arm.SwingTo(115); // Over the heaps beside the pit.
    }
    ExcavatorScoop& bucket = *machine.scoop;
    ASSERT_GT(bucket.curQuantity(), 0.3f * bucket.capacity) << "a load to tip";
    Silence("Engines"); // The hiss of the rams, which move the bucket too.
    Silence("Ambience");
    Silence("Music");

    Do("key down Right\nwait 1.5"); // Tips the bucket out, which begins to pour about halfway.
    const float full = bucket.curQuantity();
    const Recording pouring = Record(3);
    EXPECT_LT(bucket.curQuantity(), full - 0.1f * bucket.capacity) << "it poured";
    Do("key up Right\nkey down Left\nwait 2\nkey up Left\nwait 1"); // Curled up again, with what is left.
    const Recording holding = Record();

    EXPECT_GT(pouring.Loudness(), 0.001f) << "the soil is heard sliding out";
    EXPECT_LT(pouring.Peak(), 0.5f) << "quietly";
    EXPECT_EQ(holding.Peak(), 0) << "and not once the bucket holds the rest";
}

} // namespace
} // namespace bw::driver
