/*
 * Poses one template at a time in the scene and adds its frames to a contact sheet. The figure is
 * dressed and stripped of its other behaviour before it is made active, then each row is drawn in
 * two passes, one to measure and one to shoot. With an animator, a pose is reached by jumping to a
 * time in the clip; without one, the engine is run forward frame by frame.
 */
#include "sheet/Strip.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "sheet/ContactSheet.h"

namespace {

std::pair<std::string, std::string> SplitPair(const std::string& text) {
    // The first = divides, so "A=B=C" gives "A" and "B=C".
    const size_t mark = text.find('=');
    if (mark == std::string::npos) throw std::runtime_error(text + " has no =");
    return {text.substr(0, mark), text.substr(mark + 1)};
}

void Dress(Node& figure, const StripOptions& options) {
    // Replacements apply in turn, so a later one sees the paths that an earlier one made.
    // "Red/=Blue/" turns "Red/Hat" into "Blue/Hat".
    for (const std::string& replacement : options.replacements) {
        const auto [from, to] = SplitPair(replacement);
        for (const Handle<SpriteRenderer>& part : figure.GetAllInChildren<SpriteRenderer>()) {
            const std::string& path = part->sprite.Path();
            if (path.starts_with(from)) part->sprite = Sprite::Find(to + path.substr(from.size()));
        }
    }
    for (const std::string& setting : options.settings) {
        const auto [name, path] = SplitPair(setting);
        const Handle<Node> part = figure.Find(name);
        if (!part || !Sprite::Find(path)) throw std::runtime_error(setting + ": no such node or picture");
        part->Get<SpriteRenderer>()->sprite = Sprite::Find(path);
        // The template may keep the node hidden, and its new picture would not show.
        part->SetActive(true);
    }
}

void KeepOnlyLooks(const Node& node) {
    for (const auto& component : node.Components()) {
        if (!dynamic_cast<Renderable*>(component.get()) && !dynamic_cast<Animator*>(component.get())) {
            component->SetEnabled(false);
        }
        // Standing still, a clip calls none of its events.
        if (auto* animator = dynamic_cast<Animator*>(component.get())) animator->speed = 0;
    }
    for (const auto& child : node.ChildList()) KeepOnlyLooks(*child);
}

/// `moveTo` sets the scene to a time; it is called with rising times from 0, twice over.
void AddRow(ContactSheet& sheet, const std::string& title, float seconds, int frames, FunctionRef<void(float)> moveTo) {
    // One view around the frames together keeps the cells equal in size and lets movement show
    // from cell to cell.
    const Rect view = sheet.Measure([&](DrawList& list) {
        for (int frame = 0; frame < frames; ++frame) {
            moveTo(seconds * frame / frames);
            DrawField(list);
        }
    });
    for (int frame = 0; frame < frames; ++frame) {
        // The end is left out: 6 frames of 1 second fall at 0, 0.17, 0.33, 0.5, 0.67 and 0.83, so
        // a loop does not show its first pose twice.
        const float time = seconds * frame / frames;
        moveTo(time);
        sheet.Add(frame == 0 ? title : fmt::format("{:.2f}", time), view, [](DrawList& list) { DrawField(list); });
    }
    sheet.EndRow();
}

}  // namespace

void AddStrips(ContactSheet& sheet, SteppedClock& clock, const std::string& templatePath, const StripOptions& options) {
    const Handle<Node> figure = Scene::Get().Instantiate(templatePath, nullptr, false);
    KeepOnlyLooks(*figure);
    Dress(*figure, options);
    figure->SetActive(true);
    const std::string name = templatePath.substr(templatePath.rfind('/') + 1);

    const Handle<Animator> animator = figure->GetInChildren<Animator>();
    if (animator && !options.animations.empty()) animator->SetAnimations(options.animations);
    if (const AnimationSet* set = animator ? animator->Animations() : nullptr) {
        for (const std::string& clip :
             options.clips.empty() ? std::vector{set->states[set->start].name} : options.clips) {
            // Played before the row so that `ClipLength` tells the length of this clip.
            animator->Play(clip);
            AddRow(sheet, name + " " + clip, animator->ClipLength(), options.frames,
                   [&](float time) { animator->Play(clip, time); });
        }
    } else {
        AddRow(sheet, name, options.seconds, options.frames, [&](float time) {
            // Particles cannot jump to a time. Time 0 begins each of the two passes, so playing
            // the systems again there gives the second pass a fresh start.
            if (time == 0) {
                for (const auto& system : figure->GetAllInChildren<ParticleSystem>()) system->Play();
                return;
            }
            // Covers the gap between two frames of the row in steps of at most `kFrameSeconds`,
            // with a shorter last one for the remainder.
            for (float left = options.seconds / options.frames; left > 0; left -= Time::kFrameSeconds) {
                clock.Advance(std::min(left, Time::kFrameSeconds));
                Engine::Get().RunFrame();
            }
        });
    }
    // Otherwise this figure would stand in the next template's pictures as well.
    figure->Destroy();
}
