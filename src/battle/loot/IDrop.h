#pragma once

/// Something on the field that is on its way to the player.
class IDrop {
public:
    /// Grants its content now, once, and returns to the pool. With `isCheckFull`, what needs room in the bag is lost
    /// when there is none.
    virtual void OnGotoBag(bool isCheckFull) = 0;

protected:
    ~IDrop() = default;
};
