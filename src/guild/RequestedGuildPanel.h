#pragma once

#include "guild/NoticedList.h"

/// The guilds that the player has asked to join and that have not answered.
class RequestedGuildPanel : public NoticedList {
public:
    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;

private:
    void UpdateList();
};
