#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "guild/kingdom/KdObject.h"

class Image;

/// Base of the views of one kingdom map object: the record and its main picture, darkened out of sight.
class KdObjectView : public Component {
public:
    static constexpr Color kDarkColor = Color::FromBytes(100, 100, 100);

    std::shared_ptr<KdObject> kdObject;

    void Bind(Binder& bind) override;

    virtual void Init(std::shared_ptr<KdObject> object);
    virtual void UpdateUI() {}
    virtual void SetObjectColor(Color color);
    void SetObjectDark(bool isDark) { SetObjectColor(isDark ? kDarkColor : Color::White()); }
    /// Has the picture that it shows now made ahead (see `Forecast`).
    void ForeseePicture() const;

protected:
    void OnCreated() override;

    Handle<Image> objectImage;
};

/// A bonus resource on its tile.
class KdResourceView : public KdObjectView {
public:
    void UpdateUI() override;
};

/// A structure on its tile, or a territory's border in its guild's colour, with a marker while it is being built.
class KdStructureView : public KdObjectView {
public:
    void Bind(Binder& bind) override;
    void UpdateUI() override;

private:
    Handle<Node> buildImage;
};
