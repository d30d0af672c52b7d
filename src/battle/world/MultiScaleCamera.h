#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"

/// Fits the view of its node's camera to the canvas, once, given the size that the field was designed for.
class MultiScaleCamera : public Component {
public:
    enum class ScalePolicy { SHOW_ALL, EXACT_FIT, FIXED_WIDTH, FIXED_HEIGHT, NO_BORDER, STRETCH };
    BOOST_DESCRIBE_NESTED_ENUM(ScalePolicy, SHOW_ALL, EXACT_FIT, FIXED_WIDTH, FIXED_HEIGHT, NO_BORDER, STRETCH)

    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;

private:
    float desiredWidth = 0;
    float desiredHeight = 0;
    float pixelsToUnits = 0;
    ScalePolicy scalePolicy = ScalePolicy::SHOW_ALL;
};
