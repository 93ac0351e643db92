/*
 * Turns one table of the tuning file into an ExcavatorTuning and copies its numbers onto a
 * machine's components. Load reads and checks everything first; the two ApplyTo overloads then set
 * the excavator's and the bucket's fields. The masses and the driving values are left to the
 * caller, who needs them while building the bodies.
 */
#include "content/fleet/excavators/excavator_tuning.h"

#include "engine/core/data_table.h"
#include "game/machines/excavator/bucket_triggers.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"

namespace bw::fleet {
namespace {

constexpr std::string_view kFile = "tuning/excavators.toml";

} // namespace

ExcavatorTuning ExcavatorTuning::Load(std::string_view kind) {
    const DataTable table = DataTable::Load(kFile).Table(kind);
    ExcavatorTuning t;
    table.Read("chassis_mass", t.chassisMass);
    table.Read("upper_mass", t.upperMass);
    table.Read("boom_mass", t.boomMass);
    table.Read("arm_mass", t.armMass);
    table.Read("start_boom", t.startBoom);
    table.Read("boom_range", t.boomRange);
    table.Read("arm_range", t.armRange);
    table.Read("bucket_range", t.bucketRange);
    table.Read("boom_speed", t.boomSpeed);
    table.Read("arm_speed", t.armSpeed);
    table.Read("bucket_speed", t.bucketSpeed);
    table.Read("slew_speed", t.slewSpeed);
    table.Read("capacity", t.capacity);
    table.Read("bite_radius", t.biteRadius);
    table.Read("plough_radius", t.ploughRadius);
    table.Read("pour_tilts", t.pourTilts);
    table.Read("pour_keeps", t.pourKeeps);
    table.Read("pour_amounts", t.pourAmounts);
    t.driving = DrivingTuning::Read(table.Table("driving"));
    // Must stay after the last read, the driving table's included: a key counts as known by being
    // read.
    table.RejectUnknownKeys();
    // The rows are parallel: entry i of each belongs to the same step of the pour. Lengths 4, 4
    // and 3 fail on the second comparison; three empty rows pass.
    if (t.pourTilts.size() != t.pourKeeps.size() || t.pourTilts.size() != t.pourAmounts.size())
        table.Fail("the pour table's three rows differ in length");
    return t;
}

void ExcavatorTuning::ApplyTo(Excavator& excavator) const {
    excavator.angleBig = startBoom;
    // The big arm's limits are named the other way round: it runs from its "max" up to its "min".
    excavator.bigArmMax = boomRange.x;
    excavator.bigArmMin = boomRange.y;
    excavator.smallArmMin = armRange.x;
    excavator.smallArmMax = armRange.y;
    excavator.bigArmSpeed = boomSpeed;
    excavator.smallArmSpeed = armSpeed;
    excavator.shovelSpeed = bucketSpeed;
    excavator.bodySpeed = slewSpeed;
}

void ExcavatorTuning::ApplyTo(ExcavatorScoop& bucket) const {
    bucket.minRotation = bucketRange.x;
    bucket.maxRotation = bucketRange.y;
    bucket.capacity = capacity;
    bucket.dropAngles = pourTilts;
    bucket.dropToQuantityFactors = pourKeeps;
    bucket.dropSpeeds = pourAmounts;
    // The digger sits on a child of the bucket, so the bucket must be fully built by now. Without
    // one the two radii are dropped and the rest still applies.
    if (const Ref<ExcavatorShovelDig> digger = bucket.GetInChildren<ExcavatorShovelDig>(Inactive::Include)) {
        digger->radious = biteRadius;
        digger->plowRadious = ploughRadius;
    }
}

} // namespace bw::fleet
