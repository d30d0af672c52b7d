#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Text;
inline namespace Datas {
class Creature;
}

/// One member of a line-up: a portrait and, where the template has a caption, the class and the name.
class SimpleHeroItem : public Component {
public:
    void Bind(Binder& bind) override;
    /// Null shows an empty slot.
    void Init(std::shared_ptr<Creature> creature);

private:
    Handle<Text> titleText;
};
