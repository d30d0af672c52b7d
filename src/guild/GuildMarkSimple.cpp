/*
 * Shows one guild mark, with or without its lock, and passes a touch on to the action from Init,
 * which has to follow Create because the prefab alone knows neither mark nor action.
 */
#include "guild/GuildMarkSimple.h"

#include "core/app/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(GuildMarkSimple);

Handle<GuildMarkSimple> GuildMarkSimple::Create(const Handle<Node>& parent) {
    return Instantiate<GuildMarkSimple>("Prefabs/UI/GuildMarkSimple", parent);
}

void GuildMarkSimple::Bind(Binder& bind) {
    bind.Field("markImage", markImage);
    bind.Field("lockImage", lockImage);
    bind.Handler("Touched", &GuildMarkSimple::Touched);
}

void GuildMarkSimple::Init(bool isLock, const std::string& code, std::function<void()> touchedAction) {
    markCode = code;
    lockImage->SetActive(isLock);
    markImage->SetSprite(ResourceManager::guildMarks.FindSprite(code));
    touched = std::move(touchedAction);
}

void GuildMarkSimple::Touched() {
    // Empty until Init has run.
    if (touched) touched();
}
