#pragma once

#include "core/framework/IPressedBackKey.h"
#include "core/framework/SingletonLookup.h"

/// Base of the popups that are made from the template "Prefabs/UI/" + their class's name and destroyed when hidden:
/// `MailBoxPanel::Instance()->Show(UIOver::Instance()->popupContainer)`.
template <class T>
class SingleInstanceUI : public Component, public IPressedBackKey {
public:
    /// A new panel stays inactive until `Show`, so its `OnCreated` and `OnActivated` run inside that call.
    static Handle<T> Instance() { return instance ? instance : PrepareInstance(); }
    /// Never makes one.
    static bool IsInstanced() { return bool(instance); }

    static Handle<T> PrepareInstance() {
        if (instance) return instance;
        const auto lookup = SingletonLookup::For<T>("SingleInstanceUI");
        instance = static_cast<T*>(lookup.FindActive());
        if (!instance) instance = static_cast<T*>(lookup.MakeFromTemplate("Prefabs/UI/"));
        return instance;
    }

    bool OnPressedBackKey() override {
        Hide();
        return true;
    }

    /// Shows the panel in front of the other children of `parent`.
    virtual void Show(const Handle<Node>& parent) {
        node().SetParent(parent);
        node().SetAsLastSibling();
        SetVisible(true);
    }

    virtual void Hide() {
        instance = nullptr;
        node().Destroy();
    }

private:
    static inline Handle<T> instance;
};
