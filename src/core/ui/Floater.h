#pragma once

#include "engine/ui/Graphic.h"

/// Makes a label rise and keeps it legible in a crowd: a new one pushes the older ones beside it up, out of its way.
class Floater : public UiComponent {
public:
    void Bind(Binder& bind) override;
    /// To be called once the label has its text and its place. The older ones are its earlier siblings.
    void Launch();

protected:
    void OnDeactivated() override;

private:
    void Update() override;
    void SetHeight(float pixels);
    /// Where the label is on the canvas, whatever a clip does to it meanwhile.
    Rect Extent() const;
    void PushOlderOnesUp();

    Handle<Box> floating;
    Handle<CanvasGroup> floatingGroup;
    /// Pixels a second.
    float riseSpeed = 0;
    /// A label that is pushed higher than this is seen no more.
    float pushLimit = 0;

    float height = 0;
    bool isAfloat = false;
};
