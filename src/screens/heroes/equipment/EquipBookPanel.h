#pragma once

#include "core/framework/SingleInstanceUI.h"

class EquipIconSimple;
class ScrollView;
inline namespace Datas {
class EquipBase;
}

/// The equipment book: an icon for every definition above the lowest grade.
class EquipBookPanel : public SingleInstanceUI<EquipBookPanel> {
public:
    void Bind(Binder& bind) override;
    void Show(const Handle<Node>& parent) override;

protected:
    void OnActivated() override;

private:
    Handle<EquipIconSimple> AddEquipBase(const EquipBase& equipBase);

    Handle<ScrollView> scrollRect;
};
