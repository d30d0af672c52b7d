#pragma once

#include <functional>
#include <memory>

#include "core/framework/SingleInstanceUI.h"

class ScrollView;
class Text;
inline namespace Datas {
class Rank;
}

/// The party picker of the leagues and the kingdom. Its rows edit the entry that it is given.
class HeroSelectionPanel : public SingleInstanceUI<HeroSelectionPanel> {
public:
    void Bind(Binder& bind) override;
    /// `completedAction` runs when the player closes it, but not on `Hide`.
    void Show(const Handle<Node>& parent, const std::shared_ptr<Rank>& rank, std::function<void()> completedAction);
    bool OnPressedBackKey() override;

private:
    using SingleInstanceUI::Show;

    void ListHeroes(const std::shared_ptr<Rank>& rank);
    void TouchedCloseButton();

    Handle<Text> title;
    Handle<Text> descriptionText;
    Handle<ScrollView> scrollRect;
    std::function<void()> CompletedAction;
};
