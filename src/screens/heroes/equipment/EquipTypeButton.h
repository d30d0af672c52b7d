#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

class Image;
class Text;
inline namespace Datas {
class Equip;
}

/// One of the bag's filters, with the number of items that it lets through.
class EquipTypeButton : public Component {
public:
    /// From `Skin` to `Pet` they are named after the types of item.
    enum class Type { New, Skin, Wpn, Arm, Acc, Pet, Rune };
    BOOST_DESCRIBE_NESTED_ENUM(Type, New, Skin, Wpn, Arm, Acc, Pet, Rune)

    Type type = Type::New;

    void Bind(Binder& bind) override;
    bool Includes(const Equip& equip) const;
    std::string GetName() const;
    void SetSelected(bool isSelected);
    void UpdateButtonText();

private:
    int equipCount() const;

    Handle<Text> text;
    Handle<Image> activeImage;
};
