#pragma once

#include "screens/heroes/heroes/HeroRowList.h"

class BuyButton;

/// The heroes for hire, and the button that brings others: free once its timer has run out, else for a price.
class HeroStoreList : public HeroRowList {
public:
    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void UpdateUI();

    Handle<BuyButton> refreshButton;
    Handle<Node> emptyNotice;
};
