/*
 * Pins down the order in which the engine calls components and what happens when handlers create,
 * destroy or fail in the middle of it. A probe component writes each call into a journal owned by
 * the fixture and then runs any action that the test has attached to it. Tests build objects,
 * tick, and compare the whole journal, so a missing, extra or misplaced call shows up. Objects
 * that may be destroyed are held through Ref, which turns empty when its target is gone.
 */
#include "engine/core/failures.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

#include <map>

namespace bw {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Notes its handlers down as "name.handler", and runs whatever a test hangs on one.
class Probe : public Component {
public:
    explicit Probe(Journal& journal) : journal_(journal) {}

    std::map<std::string, std::function<void()>> on;

    void Note(const std::string& what) {
        journal_.push_back(object().name + '.' + what);
        // The lookup comes first because indexing a missing name would add an empty function, and
        // calling that throws.
        if (on.contains(what)) on[what]();
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnMessage(const Message& message) override { Note(std::string(message.name)); }

    Journal& journal_;
};

// The probe and the text are taken by value, as the routine goes on after the call that started it
// has returned.
template <class Wait>
Routine NoteAfter(Ref<Probe> probe, std::string what) {
    co_await Wait();
    probe->Note(what);
}

class LifecycleTest : public EngineTest {
protected:
    // Ends the engine while the journal still exists. Left to the base class, the probes' last
    // disable and destroy notes would go to a member already destroyed.
    ~LifecycleTest() override { engine.reset(); }

    Probe& Probed(Object& object) { return object.Add<Probe>(journal); }
    // Hands over the notes so far and leaves the journal empty, so the next comparison covers just
    // what follows.
    Journal Taken() { return std::exchange(journal, {}); }

    Journal journal;
};

// The routines are started in an order unlike that of the phases, yet each resumes in the phase it
// waits for. The object is destroyed at the end of the first tick, so the second adds nothing.
TEST_F(LifecycleTest, ATickRunsItsPhasesInOrder) {
    Probe& probe = Probed(Object::Create("a"));
    probe.StartRoutine(NoteAfter<EndOfFrame>(probe, "endOfFrame"));
    probe.StartRoutine(NoteAfter<NextFrame>(probe, "nextFrame"));
    probe.StartRoutine(NoteAfter<PhysicsStep>(probe, "afterStep"));
    probe.on["endOfFrame"] = [&] { probe.object().Destroy(); };
    Tick(2);
    EXPECT_THAT(journal, ElementsAre("a.create", "a.enable", "a.start", "a.step", "a.afterStep", "a.frame",
                                     "a.nextFrame", "a.late", "a.endOfFrame", "a.disable", "a.destroy"));
}

TEST_F(LifecycleTest, StoppedTimeSkipsOnlyPhysics) {
    Probed(Object::Create("a"));
    Tick();
    Taken();
    Time::SetScale(0);
    Tick();
    EXPECT_THAT(journal, ElementsAre("a.frame", "a.late"));
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(LifecycleTest, StartWaitsWhileDisabledAndComesOnce) {
    // Hidden holds back creation until the probe has been disabled. Activating the object then
    // creates the probe without enabling or starting it.
    Object& object = Object::Create("a").Hidden();
    Probe& probe = Probed(object);
    probe.SetEnabled(false);
    object.SetActive(true);
    Tick();
    EXPECT_THAT(Taken(), ElementsAre("a.create"));

    for (const bool enabled : {true, false, true}) probe.SetEnabled(enabled);
    Tick();
    EXPECT_THAT(Taken(), ElementsAre("a.enable", "a.disable", "a.enable", "a.start", "a.step", "a.frame", "a.late"));
}

// The create handler of the root already sees all three probes. The inner template it builds is
// created and enabled before the root itself is enabled, and the hidden child, switched off before
// its turn, gets no call at all.
TEST_F(LifecycleTest, CreationIsReentrantAndSeesTheWholeTree) {
    const Template inner("inner", [&](Object& root) { Probed(root); });
    const Template outer("outer", [&](Object& root) {
        Probed(root).on["create"] = [&] {
            EXPECT_EQ(root.GetAllInChildren<Probe>().size(), 3);
            inner.Instantiate(root);
            root.Find("hidden")->SetActive(false);
        };
        Probed(root.Child("hidden"));
        Probed(root.Child("last"));
    });
    outer.Instantiate();
    EXPECT_THAT(journal, ElementsAre("outer.create", "inner.create", "inner.enable", "outer.enable", "last.create",
                                     "last.enable"));
    outer.Prototype();
    // The four are the root, the inner object, the hidden child and the last one; the prototype is
    // not among them.
    EXPECT_EQ(FindAll<Probe>(Inactive::Include).size(), 4);
}

TEST_F(LifecycleTest, DestructionKeepsReferencesUntilEveryHandlerHasRun) {
    Object& parent = Object::Create("parent");
    const Ref<Probe> first = Probed(parent), second = Probed(parent.Child("child"));
    const Ref<Probe> rescued = Probed(parent.Child("rescued"));
    // Moving out from under the parent during its destruction saves this object, which is still
    // active after the tick.
    first->on["destroy"] = [&] { rescued->object().SetParent({}); };
    second->on["destroy"] = [&] { EXPECT_TRUE(first); };
    parent.Destroy();
    EXPECT_TRUE(first);
    Tick();

    EXPECT_FALSE(first || second);
    EXPECT_THROW(first->enabled(), EmptyRef);
    EXPECT_TRUE(rescued->activeAndEnabled());
}

// Both objects take their physics step before any frame handler runs. The frame handler of the
// first then destroys the second, whose own frame call never comes.
TEST_F(LifecycleTest, AHandlerMayDestroyItsOwnObjectOrALaterOne) {
    Probe &a = Probed(Object::Create("a")), &b = Probed(Object::Create("b"));
    Tick();
    Taken();
    a.on["frame"] = [&] {
        b.object().DestroyNow();
        a.object().DestroyNow();
    };
    Tick();
    EXPECT_THAT(journal,
                ElementsAre("a.step", "b.step", "a.frame", "b.disable", "b.destroy", "a.disable", "a.destroy"));
}

TEST_F(LifecycleTest, TimedDestructionAndWaitsComeOnTheTickThatTheirTimeNames) {
    Probe& waiter = Probed(Object::Create("waiter"));
    for (const float seconds : {0.1f, 0.5f, 2.0f}) {
        const Ref<Object> doomed = Object::Create("doomed");
        doomed->DestroyAfter(seconds);
        bool waited = false;
        waiter.After(seconds, [&] { waited = true; });
        // At 60 ticks a second, 0.1 s is 6 ticks: after 5 nothing has happened yet, and the sixth
        // brings both the destruction and the waiting call.
        Tick(RoundToInt(seconds * Time::kTicksPerSecond) - 1);
        EXPECT_TRUE(doomed && !waited) << seconds;
        Tick();
        EXPECT_FALSE(doomed || !waited) << seconds;
    }
}

TEST_F(LifecycleTest, AMessageReachesEveryComponentWhenOneRemovesItself) {
    Object& object = Object::Create("a");
    Probe& leaver = Probed(object);
    Probed(object);
    leaver.on["Hello"] = [&] { leaver.DestroyComponentNow(); };
    Taken();
    object.Send("Hello");
    EXPECT_THAT(journal, ElementsAre("a.Hello", "a.disable", "a.destroy", "a.Hello"));
}

TEST_F(LifecycleTest, AFailedHandlerIsCountedAndTheTickGoesOn) {
    // Using an empty Ref throws, which makes this handler fail.
    Probed(Object::Create("root").Child("a")).on["frame"] = [] { Ref<Object>()->Destroy(); };
    Probed(Object::Create("b"));
    ExpectFailures(1);
    Tick();
    EXPECT_THAT(journal, testing::Contains("b.frame"));
    EXPECT_THAT(Failures::Last(), testing::StartsWith("root/a"));
}

TEST_F(LifecycleTest, ABackgroundLoadReportsProgressAndIsStartedWhenDone) {
    // Both definitions add to the same scene, so the load builds two roots. The name is copied
    // because the builders run after this loop has ended.
    for (const char* name : {"a", "b"}) Scenes::Define("Level", [=, this](Scene& scene) { Probed(scene.Root(name)); });
    const Ref<Object> old = Object::Create("old"), kept = Object::Create("kept");
    kept->KeepAcrossScenes();

    const auto load = Scenes::LoadInBackground("Level");
    Tick();
    EXPECT_FLOAT_EQ(load->progress, 0.45f);
    EXPECT_FALSE(FindObject("a"));
    ASSERT_TRUE(WaitUntil([&] { return load->isDone; }));
    EXPECT_THAT(journal, ElementsAre("a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start"));
    EXPECT_TRUE(kept && !old);
    EXPECT_EQ(Scenes::Active().name(), "Level");
}

// A path goes through hidden parents and may begin below a root, while a bare name passes over
// hidden objects. A leading slash ties the path to a root, and Canvas is not one.
TEST_F(LifecycleTest, APathFindsHiddenObjectsAndANameDoesNot) {
    Object& button = Object::Create("Screen").Child("Canvas").Child("Panel").Hidden().Child("Button");
    EXPECT_EQ(FindObject("Canvas/Panel/Button"), &button);
    EXPECT_FALSE(FindObject("Button"));
    EXPECT_FALSE(FindObject("/Canvas/Panel"));
}

} // namespace
} // namespace bw
