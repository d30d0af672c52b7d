/*
 * Builds a view from a named template and ties it to its record.
 */
#include "battle/units/UnitSprite.h"

#include "core/app/GameManager.h"
#include "engine/scene/Scene.h"

Handle<UnitSprite> UnitSprite::MakeView(std::string_view path, std::shared_ptr<Unit> unit) {
    if (!Scene::HasTemplate(path)) {
        GameManager::DebugLog(std::string(path));
        Log::Write({Log::Kind::Error, "Not Found Resource", std::string(path)});
        return nullptr;
    }
    const Handle<UnitSprite> view = Instantiate<UnitSprite>(path);
    // Overrides of SetActive may rely on what InitObjects has prepared, so these two calls must
    // keep their order.
    view->InitObjects();
    view->SetActive(std::move(unit));
    return view;
}

void UnitSprite::SetActive(std::shared_ptr<Unit> record) {
    unit = std::move(record);
    SetVisible(true);
}

void UnitSprite::SetDeactive() {
    node().Destroy();
}
