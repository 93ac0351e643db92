/*
 * Plays one building step by running a procedure picked for the kind of task, and drives the world
 * forward while that procedure waits. Waits in the procedures come down to Tick, which first
 * enforces the deadline and the stop condition, then advances the driver, then clears tutorial
 * pages, purchase notices and the project summary off the screen. Failure leaves as a CommandError
 * that names the current activity, so Doing should be called before a long wait. The static
 * lookups at the end choose vehicles from what the building's current task lists.
 */
#include "driver/operator/operator.h"

#include "driver/world.h"
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/button.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/building_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/game_controller.h"
#include "game/ui/projects/summary/ui_notifications.h"
#include "game/ui/store/ui_purchase_confirm.h"
#include "game/ui/tutorial/tutorial_ui.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_type.h"

namespace bw::driver {
namespace {

constexpr float kSummarySeconds = 10; ///< For the summary's button to come out from under the pages over it.

} // namespace

// The deadline is fixed here in real time and covers the operator's whole life: built at 100 s
// with 60 seconds, it fails at the first Tick at or after 160 s. Both windows are looked up once,
// inactive ones included, because they are usually hidden at this moment.
Operator::Operator(Driver& driver, float seconds)
    : hands(driver.hands), driver_(driver), deadline_(Time::PreciseReal() + seconds),
      summary_(FindFirst<UINotifications>(Inactive::Include)), notice_(FindFirst<UIPurchaseConfirm>(Inactive::Include)) {
    // A page that comes up while a finger waits for its control is read and closed as any other.
    hands.OnCovered([this] {
        CloseWhatIsInTheWay();
        CloseTheSummary();
    });
}

Operator::~Operator() {
    // The handler captures this operator, while the hands belong to the driver and outlive it, so
    // it must be taken off first.
    hands.OnCovered({});
    hands.ReleaseAll();
}

void Operator::PlayStep() {
    // A site just taken raises its building behind a fade.
    constexpr float kBuildingDelay = 10;
    // The result is not needed, since the building itself is tested next.
    WaitUntil([] { return bool(TrackedSite().building); }, kBuildingDelay);
    const Ref<Building> building = TrackedSite().building;
    if (!building) throw CommandError("nothing is being built on the tracked site");
    Doing("waiting for the step to begin");
    // The reference is tested again after each wait, because the building can go away while the
    // world ticks.
    WaitUntil([&] { return !building || (building->currentTask && !building->nextTaskTriggered); });
    if (!building) return;

    // Kept so that the last wait can tell this step from the one that follows it.
    const Ref<MonoTask> step = building->currentTask;
    const std::string kind = KindOfStep(*step);
    const StepPlayer play = PlayerOfKind(kind);
    if (!play) throw CommandError("the operator cannot play a step of the kind " + kind);
    play(*this, *building);

    hands.ReleaseAll();
    Doing("waiting to be paid");
    WaitUntil([&] { return !building || building->finished || building->currentTask != step; });
}

void Operator::Tick() {
    if (Time::PreciseReal() >= deadline_) throw CommandError("the operator ran out of time while " + activity_);
    if (stopWhen && stopWhen()) throw CommandError("the operator was stopped while " + activity_);
    driver_.Tick();
    // At once, before the procedure's next touch: a page, and then the summary under it, take every finger until they
    // are closed.
    CloseWhatIsInTheWay();
    CloseTheSummary();
    if (eachTick) eachTick();
}

void Operator::Wait(float seconds) {
    // The condition never holds, so only the time, or an error from Tick, ends the wait.
    WaitUntil([] { return false; }, seconds);
}

bool Operator::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the clock, so one that comes true on the last tick still
    // counts, and zero seconds tests it once without a tick. With the default of infinity, only
    // the operator's deadline bounds the wait.
    for (const double end = Time::PreciseReal() + seconds; !condition(); Tick())
        if (Time::PreciseReal() >= end) return false;
    return true;
}

void Operator::Doing(std::string activity) {
    activity_ = std::move(activity);
    Log::Debug("operator, at {:.1f} s: {}", Time::Real(), activity_);
}

void Operator::CloseWhatIsInTheWay() {
    // The notice of what a purchase laid out at its yard stays until it is read.
    if (notice_)
        for (const Ref<Object>& box : {notice_->spawnContainer, notice_->noSpaceCotainer})
            if (const Ref<Object> ok = box && box->activeInHierarchy() ? box->FindDescendant("Ok") : nullptr;
                ok && Hands::CanTap(*ok))
                hands.Tap(*ok);
    const Ref<TutorialUI> tutorial = TutorialUI::Instance();
    if (!tutorial || !tutorial->isShowing) return;
    const std::string close = tutorial->closeButton->object().Path();
    // A page whose button cannot be tapped yet is left for a later tick, and is not recorded as
    // read until then.
    if (!Hands::CanTap(close)) return;
    hands.ReleaseAll();
    pagesRead.push_back(tutorial->currentPage);
    if (onPage) onPage(tutorial->currentPage);
    hands.Tap(close);
}

void Operator::CloseTheSummary() {
    if (!summary_ || !summary_->content || !summary_->content->activeInHierarchy()) return;
    Doing("closing the summary");
    if (onSummary) onSummary();
    hands.ReleaseAll();
    switch (hands.way()) {
    case Hands::Way::Fingers: {
        // The page over the summary may bring the next one a moment after it is closed: each is read first.
        const std::string button = summary_->contiuneButton->object().Path();
        // Waits through the driver, because this class's own WaitUntil would tick back into this
        // method while the summary still shows.
        driver_.WaitUntil([&] {
            CloseWhatIsInTheWay();
            return Hands::CanTap(button);
        }, kSummarySeconds);
        hands.Tap(button);
        break;
    }
    case Hands::Way::Keys: hands.Press("Escape"); break;
    case Hands::Way::Controller: hands.PressPad("b"); break;
    }
    driver_.WaitUntil([&] { return !summary_->content->activeInHierarchy(); }, 3);
}

void Operator::SwitchTo(Vehicle& vehicle) {
    Doing("switching to " + vehicle.object().name);
    hands.ReleaseAll();
    // No count of presses is kept: the Wait inside ticks, so the deadline ends the loop if the
    // vehicle never comes up.
    while (!vehicle.IsDriven()) {
        hands.Press("Tab");
        Wait(0.3f);
    }
    WaitUntil([&] { return !vehicle.isPaused; });
}

Vehicle& Operator::VehicleOfCategory(std::string_view category, VehicleLevel least) {
    const auto fits = [category, least](Ref<Vehicle> vehicle) {
        return vehicle && vehicle->isAvailable && vehicle->vehicleObject->vehicleType->categoryName == category &&
               vehicle->vehicleObject->vehicleLevel >= least;
    };
    if (fits(Session().currentVehicle)) return DrivenVehicle();
    const auto found = std::ranges::find_if(Session().ownedVehicles, fits);
    if (found == Session().ownedVehicles.end())
        throw CommandError(fmt::format("the company has no {} of level {} or more", category, int(least)));
    return **found;
}

Operator::VehicleLevel Operator::LevelFor(const Building& building, std::string_view category) {
    const Ref<MonoTask> step = building.currentTask;
    if (!step || !step->taskAsset) return VehicleLevel::LOW;
    // The required list is searched first, and the first match wins: a category required at one
    // level and optional at another gives the required one.
    for (const auto* list : {&step->taskAsset->requiredVehicleTypes, &step->taskAsset->optionalVehicleTypes})
        for (const ConstructionTask::RequiredVehicleType& type : *list)
            if (type.vehicleType && type.vehicleType->categoryName == category) return type.vehicleLevel;
    return VehicleLevel::LOW;
}

bool Operator::Requires(const Building& building, std::string_view category) {
    const Ref<MonoTask> step = building.currentTask;
    return step && step->taskAsset &&
           std::ranges::any_of(step->taskAsset->requiredVehicleTypes, [&](const auto& type) {
               return type.vehicleType && type.vehicleType->categoryName == category;
           });
}

std::function<bool()> StepOver(const Building& building) {
    // A finished project's building goes once its summary closes, which may come while the step is being played.
    return [done = Ref<const Building>(building), step = building.currentTask] {
        // Compares with the task held at the call, so the answer turns true on any change of task,
        // not only on payment.
        return !done || !done->currentTask || done->currentTask != step;
    };
}

} // namespace bw::driver
