#pragma once

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

class Text;

/// The game services' own list of the player's achievements or best scores, one row for each that the game reports.
class GameServicesPanel : public Component, public IPressedBackKey {
public:
    enum class Kind { Achievements, Leaderboards };

    static Handle<GameServicesPanel> Show(Kind kind);

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;
    void Hide() { node().Destroy(); }

private:
    void AddRow(const char* name, const std::string& value);

    Handle<Text> titleText;
    Handle<Node> rowList;
};
