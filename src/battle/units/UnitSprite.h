#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

inline namespace Datas {
class Unit;
}

/// Base of everything on the field that shows a record.
class UnitSprite : public Component {
public:
    std::shared_ptr<Unit> unit;

    /// Makes a view of the record from a template. Null, with an error in the log, when there is no such template.
    template <class T>
    static Handle<T> InstantiateSprite(std::string_view path, std::shared_ptr<Unit> unit) {
        return MakeView(path, std::move(unit)).As<T>();
    }

    virtual void SetActive(std::shared_ptr<Unit> record);
    /// Destroys the view.
    virtual void SetDeactive();
    /// In world units.
    virtual Vec2 GetWorldSize() const { return {1, 1}; }

protected:
    /// Runs once, before the first `SetActive`.
    virtual void InitObjects() {}

private:
    static Handle<UnitSprite> MakeView(std::string_view path, std::shared_ptr<Unit> unit);
};
