#pragma once

#include "engine/scene/scenes.h"

#include <deque>

namespace bw {

/// The state behind `Scenes`, and the tick's hold on it. Only the engine talks to it.
class SceneDirector {
public:
    SceneDirector();

    void Define(std::string_view name, Scenes::Builder build);
    bool IsDefined(std::string_view name) const { return definitions_.Contains(name); }
    std::shared_ptr<SceneLoad> RequestLoad(std::string_view name, LoadMode mode, bool inBackground);
    void RequestUnload(std::string_view name);
    bool IsLoading() const { return !requests_.empty(); }

    /// Works on the requests, in order, until one needs another tick.
    void RunRequests();
    /// Destroys every object.
    void Shutdown();

    RefList<Scene> All();

    Ref<Scene> active;
    Scene persistent{"Persistent"};
    Scene prototypes{"Prototypes"};
    Event<Scene&> loaded;

private:
    struct Request {
        std::string name;
        std::shared_ptr<SceneLoad> load; ///< Empty for an unload.
        LoadMode mode = LoadMode::Additive;
        bool inBackground = false;
        std::unique_ptr<Scene> scene{};
        int buildersRun = 0;
    };

    /// True once the request is done.
    bool Advance(Request& request);
    void RunNextBuilder(Request& request);
    void Enter(Request& request);
    void Remove(const RefList<Scene>& scenes);
    RefList<Scene> Loaded() const;
    static void Empty(const RefList<Scene>& scenes);

    OrderedMap<std::string, std::vector<Scenes::Builder>> definitions_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::deque<Request> requests_;
};

} // namespace bw
