#pragma once

#include <string>

#include "engine/scene/Component.h"

class ScrollView;
class Text;

/// The guild's item page: the four upgrades that the master buys with the guild's coin, and two rows on which any
/// member gives own currency to the guild.
class GuildItemList : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnCreated() override { InitList(); }
    void OnActivated() override;

private:
    void InitList();
    void AddGuildItem(const std::string& code);
    void AddSupportCoinItem(const std::string& code);
    void UpdateUI();

    Handle<Text> levelText;
    Handle<Text> coinText;
    Handle<ScrollView> scrollRect;
};
