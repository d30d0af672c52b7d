#pragma once

/// Something on the field that reacts to a tap. Its node carries the tag and a collider.
class ITouched {
public:
    static constexpr const char* kTag = "InteractionObject";

    /// False lets the tap go on to what else lies there.
    virtual bool OnTouched() = 0;

protected:
    ~ITouched() = default;
};
