#pragma once

#include "engine/scene/component.h"

namespace bw {

class Graphic;
class Image;
class Text;

/// Darkens and clears the screen around teleports and step changes. A request during a fade is dropped.
class FadeInOut : public Component {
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

private:
    void OnEnable() override;
    void OnStart() override;

    void Begin(float alpha, Routine fade);
    Routine Work(Routine fade);
    Routine Darken(Ref<Graphic> graphic);
    Routine Clear();
    Routine OutAndIn(float seconds, bool withTask);
    void NameNextTask();

    Ref<Image> fadeImage;
};

} // namespace bw
