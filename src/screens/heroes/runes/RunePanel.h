#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/SingleInstanceUI.h"
#include "engine/assets/Sprite.h"
#include "model/RuneBase.h"
#include "screens/heroes/runes/RuneItem.h"

class Button;
class InputField;
class NestedInstance;

/// The rune inventory: the unopened runes, and the ladder of levels on which owned runes are combined. It fills its
/// parent.
class RunePanel : public SingleInstanceUI<RunePanel> {
public:
    void Bind(Binder& bind) override;

    /// Shows it with nothing to pick.
    void Show(const Handle<Node>& parent) override { Show(parent, std::nullopt, nullptr); }
    /// With a list, exactly its runes can be picked.
    void Show(const Handle<Node>& parent, const std::optional<Rows<RuneBase>>& availableRuneBases,
              const RuneItem::Selected& SelectedAction);

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    /// Empty for a level that the template has no place for.
    std::optional<size_t> PlaceOf(const RuneBase& runeBase) const;
    void UpdateUpgradeButton(const std::string& code);
    void TouchedUpgradeButton(const RuneBase& runeBase);
    void TouchedAllUpgradeButton(const RuneBase& runeBase);

    Handle<RuneItem> InsertNewRune(std::shared_ptr<RuneDice> runeDice);
    void UpdateAllNewRunes();
    void ChangedNewRuneEvent(std::shared_ptr<RuneDice> runeDice, bool isAdded);

    int TypedStage() const;
    void TouchedDebugAddButton();
    void TouchedDebugSimulateButton();

    /// These three have an entry for each level, from the first.
    std::vector<Handle<NestedInstance>> runeInstances;
    std::vector<Handle<RuneItem>> runeItems;
    std::vector<Handle<Button>> upgradeButtons;

    Handle<Node> newRuneContent;
    Handle<Node> noNewRunePanel;
    Handle<Node> debugPanel;
    Handle<InputField> stgCntField;
    Sprite informationSprite;
};
