#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"

/// A button that is on or off. Descendants with the id `whenOn` or `whenOff` are shown accordingly, and so is its
/// `page`, the name of a node that lies within one of the toggle's ancestors. Signal: `onChange`.
class Toggle : public Button {
public:
    Event<bool> Changed;

    void Bind(Binder& bind) override;
    void Click() override;

    bool IsOn() const { return isOn; }
    /// Raises `Changed` when the state changes. Switching one on first switches the others of its group off.
    void SetOn(bool on);
    void SetOnSilently(bool on);
    /// The node that is shown while it is on, or null.
    Handle<Node> Page();
    /// For a page that the template cannot name.
    void SetPage(Handle<Node> value) { page = std::move(value); }

protected:
    void OnCreated() override;

private:
    void Apply(bool on, bool announce);
    void ShowState();

    bool isOn = false;
    std::string pageName;
    Handle<Node> page;
    Handle<Node> whenOn;
    Handle<Node> whenOff;
};

/// Keeps one at most of the toggles below it on; a tap on that one does not switch it off, unless `allowNone`.
class ToggleGroup : public Component {
public:
    bool allowNone = false;

    void Bind(Binder& bind) override;
    /// Its toggles in the order of the tree, without those of nested groups.
    std::vector<Handle<Toggle>> Toggles() const;
};
