/*
 * Stores a building site: its ownership, its project and, while work goes on, the whole state of
 * the construction. The construction block is optional and has no flag of its own. Writer and
 * reader both work out from the fields before it, through HasConstruction, whether it is there.
 * The two dates come last in either case, so a wrong answer there would make the reader take them
 * from the wrong bytes. The paired Write and Read functions must keep the same fields in the same
 * order.
 */
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/session/storage/format/asset_names.h"
#include "game/session/storage/format/record_layouts.h"

namespace bw {
namespace {

// Twelve bytes for a position and sixteen for a rotation. They bound the counts below: with 30
// bytes left, a count of 3 positions is refused, since 30 / 12 allows only 2.
constexpr std::size_t kVectorBytes = 3 * 4;
constexpr std::size_t kRotationBytes = 4 * 4;

// The construction block is kept only while there is something being built on a site that the player owns.
bool HasConstruction(bool owned, bool finished, std::string_view project, std::string_view questProject) {
    // An owned, unfinished site with either name filled has the block; with both names empty it
    // has none. Changing this rule changes how existing files are read.
    return owned && !finished && (!project.empty() || !questProject.empty());
}

void WriteStats(RecordWriter& out, const BuildingStats& stats) {
    out.Float(stats.dirtDug);
    out.Float(stats.cementUsed);
    out.StringIntMap(stats.productsDelivered);
    out.Int(stats.timeSpent);
    out.Float(stats.dirtRolled);
    out.StringIntMap(stats.moneySpent);
    out.StringIntMap(stats.tasksIncome);
}

// Takes the totals in the order of WriteStats. Three of the seven are maps, so the length varies
// and a slip in the order shifts all that follows.
void ReadStats(RecordReader& in, BuildingStats& stats) {
    stats.dirtDug = in.Float();
    stats.cementUsed = in.Float();
    stats.productsDelivered = in.StringIntMap();
    stats.timeSpent = in.Int();
    stats.dirtRolled = in.Float();
    stats.moneySpent = in.StringIntMap();
    stats.tasksIncome = in.StringIntMap();
}

// Writes the block without a length or a marker in front. ReadConstruction is its mirror, and a
// field added to one must be added at the same place in the other.
void WriteConstruction(RecordWriter& out, const PlotData& site) {
    out.String(AssetName(site.currentTask));
    out.Byte(site.currentTaskQueue);
    out.FloatArray(site.groundVerts);
    out.Float(site.amountOfDirtDug);
    out.Float(site.amountOfDirtDelivered);
    out.FloatArray(site.concreteVerts);
    out.StringArray(site.snappable);
    out.StringArray(site.unsnapped);
    // Positions and rotations are two separate arrays, each with its own count, so the file does
    // not force them to be equally long.
    out.Array(site.unsnappedPos, &RecordWriter::Vector);
    out.Array(site.unsnappedRot, &RecordWriter::Rotation);
    out.StringArray(site.visibleWalls);
    out.Int(site.constructionID);
    out.ByteMap(site.bricksDict);
    out.Float(site.deliveredBricks);
    out.FloatArray(site.bulldozingGroundVerts);
    out.IntArray(site.productsDeliveredToRoof);
    out.UInt16(site.amountToRoll);
    out.Int(site.skillDigging);
    out.Int(site.skillTransporting);
    out.Int(site.skillRolling);
    out.Int(site.skillPickingUp);
    out.Int(site.skillCementFilling);
    out.Int(site.skipsUsed);
    out.Float(site.currentPhaseCementUsed);
    WriteStats(out, site.stats);
    out.String(site.staticVehicleConnected);
    out.Bool(site.craneDelivered);
}

void ReadConstruction(RecordReader& in, PlotData& site) {
    // The current task may be a work task or a delivery task. Only its name is stored, so both
    // folders are searched.
    site.currentTask = FindAsset<ConstructionTask>(in.String(), Folders::kWorkTasks, Folders::kDeliveryTasks);
    site.currentTaskQueue = in.Byte();
    site.groundVerts = in.FloatArray();
    site.amountOfDirtDug = in.Float();
    site.amountOfDirtDelivered = in.Float();
    site.concreteVerts = in.FloatArray();
    site.snappable = in.StringArray();
    site.unsnapped = in.StringArray();
    // The element size lets the reader refuse an impossible count before it makes room for the
    // elements.
    site.unsnappedPos = in.Array<Vec3>(kVectorBytes, &RecordReader::Vector);
    site.unsnappedRot = in.Array<Quat>(kRotationBytes, &RecordReader::Rotation);
    site.visibleWalls = in.StringArray();
    site.constructionID = in.Int();
    site.bricksDict = in.ByteMap();
    site.deliveredBricks = in.Float();
    site.bulldozingGroundVerts = in.FloatArray();
    site.productsDeliveredToRoof = in.IntArray();
    site.amountToRoll = in.UInt16();
    site.skillDigging = in.Int();
    site.skillTransporting = in.Int();
    site.skillRolling = in.Int();
    site.skillPickingUp = in.Int();
    site.skillCementFilling = in.Int();
    site.skipsUsed = in.Int();
    site.currentPhaseCementUsed = in.Float();
    // The totals lie inside the block, so a site without construction reads none and keeps the
    // ones it was made with.
    ReadStats(in, site.stats);
    site.staticVehicleConnected = in.String();
    site.craneDelivered = in.Bool();
}

} // namespace

void RecordLayout<PlotData>::Write(RecordWriter& out, const PlotData& site) {
    // The names are taken once, so that the test below sees the very strings that are written and
    // the reader will see. A project without an asset counts as an empty name.
    const std::string project = AssetName(site.project), questProject = AssetName(site.qProject);
    out.Bool(site.owned);
    out.Bool(site.finishedBuilding);
    out.String(AssetName<PlotObject>(site.plotObject));
    out.String(project);
    out.String(questProject);
    if (HasConstruction(site.owned, site.finishedBuilding, project, questProject)) WriteConstruction(out, site);
    out.Int64(site.resetDate);
    out.Int64(site.deadline);
}

void RecordLayout<PlotData>::Read(RecordReader& in, PlotData& site) {
    site.owned = in.Bool();
    site.finishedBuilding = in.Bool();
    site.plotObject = FindAsset<PlotObject>(in.String(), Folders::kPlots, Folders::kSpecialPlots);
    // Whether the block follows is decided by the names as stored, even when an asset no longer resolves.
    const std::string project = in.String(), questProject = in.String();
    site.project = FindAsset<BuildingProject>(project, Folders::kProjects, Folders::kSpecialProjects);
    site.qProject = FindAsset<QuestProject>(questProject, Folders::kQuestProjects);
    // When the block is absent, the construction fields of the site stay untouched and the next
    // bytes are already the reset date.
    if (HasConstruction(site.owned, site.finishedBuilding, project, questProject)) ReadConstruction(in, site);
    site.resetDate = in.Int64();
    site.deadline = in.Int64();
}

} // namespace bw
