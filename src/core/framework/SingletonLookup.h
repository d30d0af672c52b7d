#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

/// The part of the four singleton bases that does not depend on the derived class: searching the scene, making the
/// object and reporting what went wrong.
class SingletonLookup {
public:
    /// `kind` is the name of the base, which opens every log line.
    template <class T>
    static SingletonLookup For(std::string_view kind) {
        return {kind, typeid(T), [](const Component& each) { return dynamic_cast<const T*>(&each) != nullptr; }};
    }

    /// The first active one; a second is reported.
    Component* FindActive() const;
    /// An active one, else the last inactive one; none at all is reported.
    Component* FindInScene() const;
    /// A new, empty node that survives scene loads. It is inactive, so that its component can be stored first.
    Node& MakeNode() const;
    /// An inactive copy of the class's template in `folder`; a missing one is reported.
    Component* MakeFromTemplate(std::string_view folder) const;
    void WarnOfShutdown() const;

private:
    using Matches = bool (*)(const Component&);

    SingletonLookup(std::string_view kind, const std::type_info& type, Matches matches);
    void Collect(const Node& node, bool includeInactive, std::vector<Component*>& found) const;
    std::string ShortName() const;

    std::string_view kind;
    std::string fullName;
    Matches matches;
};
