#pragma once

#include "engine/platform/services/game_services_provider.h"
#include "engine/scene/component.h"

namespace bw::Quellor {

/// Moves a company's pack to and from a slot of the game services, which the player picks in their chooser.
/// There is one request at a time, and each that fails ends in one failure event, with a message for the log.
class CloudManager : public Component {
public:
    using StartSaveAction = Event<>::Callback;
    using EndSaveSuccessAction = Event<>::Callback;
    using EndSaveFailedAction = Event<const std::string&>::Callback;
    using StartLoadAction = Event<>::Callback;
    using EndLoadSuccessAction = Event<const Bytes&>::Callback;
    using EndLoadFailedAction = Event<const std::string&>::Callback;

    static Ref<CloudManager> Instance();

    static inline StaticEvent<> OnCloudSaveStart;
    static inline StaticEvent<> OnCloudSaveSuccess;
    static inline StaticEvent<const std::string&> OnCloudSaveFailed;
    static inline StaticEvent<> OnCloudLoadStart;
    static inline StaticEvent<const Bytes&> OnCloudLoadSuccess;
    static inline StaticEvent<const std::string&> OnCloudLoadFailed;

    unsigned androidMaxDisplayedGames = 2; ///< Slots that the chooser lists.

    /// `ticks` is the played time to record.
    void SaveToCloud(Bytes data, std::int64_t ticks);
    void LoadFromCloud();

private:
    using Status = GameServicesProvider::Status;

    void OnCreate() override { object().KeepAcrossScenes(); }
    void ChooseSlot(const GameServicesProvider::ChooserOptions& options);
    void SavedGameSelected(Status status, std::string slot);
    void SavedGameOpened(Status status, const std::string& slot);
    void SavedGameWritten(Status status);
    void SavedGameLoaded(Status status, const Bytes& data);
    /// Ends the request with a failure unless the status is a success.
    bool Succeeded(Status status, std::string_view failure) const;
    void Fail(const std::string& message) const;

    Bytes saveData;
    std::int64_t saveTicks = 0;
    bool isSavingAction = false;
};

} // namespace bw::Quellor
