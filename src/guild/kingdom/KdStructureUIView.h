#pragma once

#include "engine/time/Task.h"
#include "guild/kingdom/KdObjectView.h"

class Text;

/// The bar, icon and time left of a structure that is being built or worked, over the map's tiles.
class KdStructureUIView : public KdObjectView {
public:
    static constexpr Color kGoingColor = Color::FromBytes(0, 255, 0);
    static constexpr Color kWaitingColor = Color::FromBytes(255, 0, 0);

    /// Shows the bar even without workers.
    bool alwaysShowProgress = false;

    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<KdObject> object) override { KdObjectView::Init(std::move(object)); }
    void UpdateUI() override;
    void UpdateTime();
    /// Has the glyphs of its time texts made ahead (see `GlyphForecast`).
    void ForeseeLabels() const;

protected:
    void OnActivated() override;

private:
    Task RefreshEverySecond();

    Handle<Node> progressGroup;
    Handle<Image> workProgressImage;
    Handle<Image> workImage;
    Handle<Text> workTimeText;
};
