#pragma once

#include "engine/scene/component.h"

namespace bw {

class Graphic;
class Image;
class Text;

/// Darkens and clears a full-screen image, one fade at a time; a request during a fade is dropped. It steps by the
/// unscaled tick, so that a fade that begins while the game is paused completes all the same.
class ScreenFade : public Component {
public:
    Ref<Object> fadeScreen; ///< Another object than this component's, which must stay active.
    Ref<Text> nextTaskText;
    float fadeSpeed = 1; ///< Alpha a second.
    bool isWorking = false;

    /// To black, where it stays.
    void FadeOut();
    void FadeIn();
    /// To black, a hold of so many seconds, and back.
    void FadeOutInFun(float seconds);
    /// The same, naming the next step during the hold.
    void FadeOutInTaskFun(float seconds);

protected:
    void OnEnable() override;

private:
    /// Writes the next step into `nextTaskText`, once the screen is black.
    virtual void NameNextTask() {}

    void Begin(float alpha, Routine fade);
    Routine Work(Routine fade);
    Routine Darken(Ref<Graphic> graphic);
    Routine Clear();
    Routine OutAndIn(float seconds, bool withTask);

    Ref<Image> fadeImage;
};

} // namespace bw
