#pragma once

#include "screens/TabbedPage.h"

class Text;
class Toggle;

/// The page of the world tab: the guild, which opens at stage 500, and the kingdom, which needs a guild. A lock
/// covers a tab that cannot be opened yet and says why.
class WorldList : public TabbedPage {
public:
    static constexpr int openWorldStage = 500;

    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;
    void OnTabShown() override;

private:
    void TouchedHelp();
    void TouchedGuildDimButton() const;
    void TouchedKingdomDimButton() const;
    void UpdatedGuildInfo();
    bool IsKingdomTabOn() const;

    Handle<Toggle> kingdomTab;
    Handle<Node> help;
    Handle<Text> lockedNotice;
    Handle<Node> guildDimButton;
    Handle<Node> kingdomDimButton;
};
