#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/SceneSingleton.h"
#include "model/Jewel.h"

class TreasureItem;
inline namespace Datas {
class Equip;
class RuneDice;
}  // namespace Datas

/// The currency bar. The screen in front chooses which currencies it shows; it announces every gain, and field drops
/// fly to it.
class TreasureBar : public SceneSingleton<TreasureBar> {
public:
    enum class VisibleType { Normal, Equip, UpGrade, World };

    void Bind(Binder& bind) override;

    /// For a popup, which pops again when it closes.
    void PushVisibleType(VisibleType type);
    void PopVisibleType();
    /// For a tab page.
    void ReplaceVisibleType(VisibleType type);
    /// Rewrites every amount.
    void UpdateAll();

    /// The bar's centre for a currency that it does not show.
    Vec2 GetTreasureIconWorldPosition(Jewel::Type type) const;
    Vec2 GetCenterWorldPosition() const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    /// Null for a currency that has no icon.
    Handle<TreasureItem> FindItem(Jewel::Type type) const;
    void SetVisibleType(VisibleType type);
    void ShowTreasures(const std::vector<Jewel::Type>& types);

    void AddedJewelEvent(Jewel::Type jewelType, const std::string& jewelCode, double value);
    void UpdatedMaterialEvent(const std::string& code, double value);
    void AddedEquipEvent(const std::shared_ptr<Equip>& equip);
    void ChangedNewRuneEvent(const std::shared_ptr<RuneDice>& runeDice, bool isAdded);

    std::vector<VisibleType> visibleTypeStack;
    std::vector<Handle<TreasureItem>> treasureItems;
    std::map<Jewel::Type, Handle<TreasureItem>> treasures;
};
