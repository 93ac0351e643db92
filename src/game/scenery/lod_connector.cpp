/*
 * Sorts mesh renderers into one list a level, by a digit near the end of their object's name, and
 * hands the lists to a LodGroup. Connect and GroupAndConnect both begin with Prepare, which lists
 * the objects afresh and empties the level lists that AddToGroup then fills. SetLODs turns those
 * lists into levels with screen heights. A renderer that belongs to another group bypasses the
 * lists and is written straight into that group.
 */
#include "game/scenery/lod_connector.h"

#include "engine/core/math.h"

#include <algorithm>

namespace bw {

void LODConnector::Prepare() {
    // The tree with its sleeping parts, then a walk that adds whatever the first pass did not reach.
    allObjects = object().Tree(Inactive::Include);
    currentChildren = {object()};
    while (!currentChildren.empty()) {
        current = currentChildren.front();
        currentChildren.pop_front();
        if (!current) continue;
        // The walk meets again what the first pass found; without this check those objects would
        // be listed, and their renderers sorted, twice.
        if (!Contains(allObjects, current)) allObjects.push_back(current);
        for (const Ref<Object>& child : current->children()) currentChildren.push_back(child);
    }
    const int levels = std::max(maxLODGroups, 0);
    lodGroups.assign(levels, {});
    group = object().GetOrAdd<LodGroup>();
    lodRenderers.assign(levels, {});
}

int LODConnector::GetGroup(std::string_view objName) const {
    for (int level = 0; level < maxLODGroups; ++level)
        if (objName.find(std::to_string(level)) != std::string_view::npos) return level;
    return -1;
}

int LODConnector::LevelOf(const MeshRenderer& renderer) const {
    const std::string& name = renderer.object().name;
    // A shorter name would make the unsigned subtraction below wrap round. "Tree_LOD1" has 9
    // characters, so its suffix starts at 4: "_LOD1".
    if (lodPartLength < 0 || Count(name) < lodPartLength) return -1;
    const std::string_view suffix = std::string_view(name).substr(name.size() - lodPartLength);
    // "Tree (1)" ends in "e (1)", whose digit would otherwise put it in level 1.
    if (suffix.find_first_of(avoidStrings) != std::string_view::npos) return -1;
    return GetGroup(suffix);
}

void LODConnector::AddToGroup(const Ref<MeshRenderer>& renderer) {
    if (!renderer) return;
    Ref<LodGroup> nearest = useParentLODGroup ? renderer->GetInParents<LodGroup>(Inactive::Include) : group;
    if (nearest && nearest != group) {
        AddToGroup(renderer, *nearest);
        return;
    }
    const int level = LevelOf(*renderer);
    if (level >= 0 && level < Count(lodRenderers)) lodRenderers[level].push_back(renderer);
}

void LODConnector::AddToGroup(const Ref<MeshRenderer>& renderer, LodGroup& tmpGroup) {
    const int level = renderer ? LevelOf(*renderer) : -1;
    std::vector<LodGroup::Level> levels = tmpGroup.levels();
    // Another group keeps its number of levels: a renderer whose level it lacks is left out.
    if (level < 0 || level >= Count(levels)) return;
    AddUnique(levels[level].renderers, renderer);
    tmpGroup.SetLevels(std::move(levels)); // Recalculates its bounds too.
}

void LODConnector::Connect() {
    Prepare();
    for (const Ref<Object>& each : allObjects)
        if (each) AddToGroup(each->Get<MeshRenderer>());
    SetLODs();
}

std::string LODConnector::BaseName(const Object& named) const {
    const std::string& name = named.name;
    if (Count(name) <= lodPartLength) return name.substr(0, 1);
    return name.substr(0, name.size() - lodPartLength);
}

void LODConnector::GroupAndConnect(bool connect) {
    Prepare();
    RefList<Object> grouped;
    for (const Ref<Object>& each : RefList<Object>(allObjects)) {
        if (!each || Contains(grouped, each) || !each->Get<MeshRenderer>() || Count(each->name) < lodPartLength)
            continue;
        currentName = BaseName(*each);
        allMatching.clear();
        // The object matches itself, so a count below 2 means that it has no partner.
        for (const Ref<Object>& other : allObjects)
            if (other && BaseName(*other) == currentName) allMatching.push_back(other);
        if (Count(allMatching) < 2) continue;

        currentParent = each->parent();
        Object& gathering = Object::Create(currentName);
        gathering.SetParent(currentParent, Keep::LocalPose);
        // The new parent takes the first match's place and the matches move to its origin, so all
        // the levels stand at one point.
        gathering.transform().SetLocalPosition(each->transform().localPosition());
        for (const Ref<Object>& match : allMatching) {
            match->SetParent(gathering, Keep::LocalPose);
            match->transform().SetLocalPosition(kZero);
            grouped.push_back(match);
            AddToGroup(match->Get<MeshRenderer>());
        }
    }
    if (connect) SetLODs();
}

void LODConnector::SetLODs() {
    const int levels = std::max(maxLODGroups, 0);
    lodGroups.assign(levels, {});
    for (int level = 0; level < levels; ++level) {
        if (level < Count(lodRenderers)) lodGroups[level].renderers = lodRenderers[level];
        // With 2 levels and 0.05, level 0 gets 1 - 0.5 * 0.95 = 0.525 and level 1 gets 0.05.
        lodGroups[level].screenHeight =
            1 - Clamp(float(level + 1) / float(levels), 0.f, 1.f) * (1 - cullingPercent);
    }
    if (levels > 0) lodGroups.back().screenHeight = cullingPercent;
    // A direct call may come before any Prepare has found the group.
    if (!group) group = object().GetOrAdd<LodGroup>();
    group->SetLevels(lodGroups);
}

} // namespace bw
