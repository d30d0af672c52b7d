/*
 * Dresses the mark from two lookups, the level for frame and star and the mark code for the
 * symbol, and passes touches on to a replaceable action.
 */
#include "core/ui/GuildMark.h"

#include "core/app/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(GuildMark);

void GuildMark::Bind(Binder& bind) {
    bind.Field("back", back);
    bind.Field("frame", frame);
    bind.Field("mark", mark);
    bind.Field("star", star);
    bind.Field("button", button);
    bind.Handler("Touched", &GuildMark::Touched);
}

void GuildMark::UpdateUI(const std::string& /*kingdomCode*/, const std::string& markCode, int level) {
    // One colour of the level's look tints both the frame and the star.
    const auto look = ResourceManager::GetGuildMarkResource(level);
    frame->SetSprite(look.frame);
    frame->SetColor(look.color);
    star->SetSprite(look.star);
    star->SetColor(look.color);
    mark->SetSprite(ResourceManager::guildMarks.FindSprite(markCode));
}

void GuildMark::SetTouchedAction(std::function<void()> touchedAction) {
    touched = std::move(touchedAction);
}

void GuildMark::Touched() {
    // Calling an empty `std::function` throws, so a mark without an action ignores the touch.
    if (touched) touched();
}
