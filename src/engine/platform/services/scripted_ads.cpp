/*
 * Plays the advertising service from a script: calls are recorded, and a successful start or load
 * raises its event in a later tick. Showing an advertisement has no effect of its own; the driver
 * ends it by calling `Close` and `GrantReward`.
 */
#include "engine/platform/services/scripted_providers.h"

#include <fmt/format.h>

namespace bw {
namespace {

std::string_view NameOf(AdsProvider::Format format) {
    return format == AdsProvider::Format::Rewarded ? "rewarded" : "interstitial";
}

} // namespace

void ScriptedAds::Initialize(const Account& given) {
    // The key is a secret, and stays out of the record.
    const Outcome outcome = Record("Initialize", given.userId);
    account = given;
    Answer(outcome, [this, outcome] {
        if (outcome == Outcome::Succeed) initialized.Raise();
    });
}

void ScriptedAds::Load(Format format, const std::string& unitId) {
    const Outcome outcome = Record("Load", fmt::format("{} {}", NameOf(format), unitId));
    // A refused or cancelled load still posts its task, but the task raises nothing, so listeners
    // get no sign of the failure.
    Answer(outcome, [this, outcome, format, unitId] {
        if (outcome == Outcome::Succeed) loaded.Raise(format, unitId);
    });
}

void ScriptedAds::Show(Format format, const std::string& unitId) {
    Record("Show", fmt::format("{} {}", NameOf(format), unitId));
}

void ScriptedAds::Close(Format format, const std::string& unitId) {
    Answer(Outcome::Succeed, [this, format, unitId] { hidden.Raise(format, unitId); });
}

// Like `Close`, this is neither recorded nor subject to the scripted outcome. It does not close
// the advertisement, so `hidden` needs a call of its own.
void ScriptedAds::GrantReward(const std::string& unitId, const std::string& label, float amount) {
    Answer(Outcome::Succeed, [this, unitId, label, amount] { rewardGranted.Raise(unitId, label, amount); });
}

} // namespace bw
