#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "guild/kingdom/KdUser.h"

class Button;
class KdActionButton;
class KdMapData;
class KdStructureUIView;
class KdStructureView;
class Text;
inline namespace Datas {
class KdStructure;
}  // namespace Datas

/// A structure on the touched cell, or one that the player's guild may build there: what it produces, and the one
/// action that the player may take on it now (request, approve, join the build, work, stop), with the master's
/// destroy button. The row sends nothing itself: it hands the action's name to the panel.
class KdStructureListItem : public Component {
public:
    /// Gets "RequestConfirm", "Confirm", "Build", "Cancel", "Work" or "Destory".
    using TouchedAction = std::function<void(const std::string&)>;

    /// A new row, active, at the end of `parent`.
    static Handle<KdStructureListItem> Create(const Handle<Node>& parent);

    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<KdStructure> shown, const KdMapData& mapData, TouchedAction action);
    void SetRequestConfirmButton(const KdStructure& shown, const KdMapData& mapData, const TouchedAction& action);
    /// The mark of a structure offered for building.
    void SetInfoIconActive(bool active);

    KdActionButton& action() const { return *actionButton; }
    const Text& descriptionText() const { return *description; }
    bool IsDestroyShown() const;

private:
    /// The line of what the structure makes or costs each turn.
    std::string ProductionLine(const KdMapData& mapData) const;
    /// Whether the cell has what the structure needs before it may be requested; else the grey reason.
    std::string MissingNeed(const KdMapData& mapData) const;
    /// Joining or leaving the build or the work: `doing` is the unit's status while it takes part.
    void SetJoinButton(const KdUser& unit, KdUser::Status doing, const std::string& icon, const std::string& title,
                       const std::string& actionName, int maximum);
    void TouchedDestoryButton();
    /// The title in the row title's colour, for the questions.
    std::string ColouredTitle() const;
    void TouchedStructureView();

    std::shared_ptr<KdStructure> structure;
    TouchedAction touchedAction;
    Handle<KdStructureView> structureView;
    Handle<KdStructureUIView> structureUIView;
    Handle<Text> guildNameText;
    Handle<Node> infoIcon;
    Handle<Text> title;
    Handle<Text> description;
    Handle<Button> destoryButton;
    Handle<KdActionButton> actionButton;
};
