#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Replaces its node's children by one copy of the template that the attribute `prefab` names, when it is first
/// needed or shown. Where the copy may as well be made with its holder, a template's `Include` is simpler.
class NestedInstance : public Component {
public:
    void Bind(Binder& bind) override;

    Handle<Node> Init();
    template <class T>
    Handle<T> Init() {
        return Init()->Get<T>();
    }

protected:
    void OnCreated() override { Init(); }

private:
    std::string prefab;
    Handle<Node> instance;
};
