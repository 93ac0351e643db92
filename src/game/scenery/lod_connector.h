#pragma once

#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

#include <deque>

namespace bw {

/// A level builder's tool: sorts the renderers below its object into the levels of detail that their names end
/// with, such as "Tree_LOD1", and puts those levels on a group at its object. Run on demand, never by the game.
class LODConnector : public Component {
public:
    int lodPartLength = 5;        ///< Of the name's end that names the level, as in "_LOD0".
    int maxLODGroups = 2;         ///< Levels.
    float cullingPercent = 0.05f; ///< The share of the view's height below which nothing is shown.
    std::string avoidStrings = "()"; ///< A name's end with any of these names no level: "Tree (1)" is a copy.
    /// Renderers inside another group join that group's level instead of this one's.
    bool useParentLODGroup = true;

    std::vector<RefList<MeshRenderer>> lodRenderers; ///< One list a level.
    RefList<Object> allObjects;
    std::deque<Ref<Object>> currentChildren;
    std::vector<LodGroup::Level> lodGroups;
    RefList<Object> allMatching;
    Ref<Object> current;
    std::string currentName;
    Ref<Object> currentParent;
    Ref<LodGroup> group;

    /// Every renderer below to its level, then the levels onto the group.
    void Connect();
    /// Gathers objects that differ only in their level's suffix under a new parent named after them, and sorts their
    /// renderers; sets the levels too when `connect` is set.
    void GroupAndConnect(bool connect);
    /// The least level whose number the text holds, or -1.
    int GetGroup(std::string_view objName) const;
    void AddToGroup(const Ref<MeshRenderer>& renderer);
    void AddToGroup(const Ref<MeshRenderer>& renderer, LodGroup& tmpGroup);
    void SetLODs();

private:
    void Prepare();
    /// The level that the end of the renderer's object's name gives, or -1.
    int LevelOf(const MeshRenderer& renderer) const;
    /// The object's name without its level's suffix; a name no longer than the suffix keeps its first character.
    std::string BaseName(const Object& named) const;
};

} // namespace bw
