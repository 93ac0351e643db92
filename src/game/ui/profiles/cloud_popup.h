#pragma once

#include "engine/platform/files.h"
#include "engine/scene/component.h"

namespace bw {

class Text;

/// Sends one company to the cloud slot, or brings one back from it, and shows how the transfer goes. It hears of
/// transfers only while it is open: a reply that comes after `Back` is not shown, and the slot keeps what it has.
class CloudPopup : public Component {
public:
    Ref<Object> profiles;   ///< The profile list, hidden while the popup is open.
    Ref<Object> saveButton; ///< Only for a chosen company.
    Ref<Object> overlay;    ///< Progress and outcome, over the popup.
    Ref<Object> overlayClose;
    Ref<Text> overlayText;

    void Open();
    void ShowPanel();
    void Close() { HidePanel(); }
    void HidePanel() { object().SetActive(false); }
    void Pause() { HidePanel(); }
    void Resume() { ShowPanel(); }
    /// Works during a transfer too, since a service may never answer.
    void Back();
    void HideOverlay();

private:
    void OnEnable() override;
    void ShowOverlay(std::string_view term, bool closable);
    void SaveStarted() { ShowOverlay("PLEASE_WAIT", false); }
    void SaveSucceeded() { ShowOverlay("SAVE_CLOUD_COMPLETED", true); }
    void SaveFailed(const std::string& message);
    void LoadStarted() { ShowOverlay("PLEASE_WAIT", false); }
    void LoadSucceeded(const Bytes& data);
    void LoadFailed(const std::string& /*message*/) { ShowOverlay("CLOUD_RESTORE_FAILED", true); }
};

} // namespace bw
