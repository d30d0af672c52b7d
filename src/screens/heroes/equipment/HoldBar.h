#pragma once

#include <functional>

#include "engine/ui/Image.h"

/// The bar that fills while a button is held, confirms when it is full, and drains when the button is let go earlier.
/// It works the `Image` on its node, and is hidden while it is empty.
class HoldBar : public Component {
public:
    /// Starts from empty. The step is in hundredths of the bar a frame, so that the sum has no rounding error.
    void Start(int hundredthsPerFrame, Color color, Image::Fill origin, std::function<void()> confirm);
    void Release() { confirmAction = nullptr; }
    void Clear();
    bool IsHeld() const { return confirmAction != nullptr; }

private:
    void Update() override;
    void SetProgress(float value);

    std::function<void()> confirmAction;
    int step = 0;
    float hundredths = 0;
};
