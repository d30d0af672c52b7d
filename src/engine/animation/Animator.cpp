/*
 * Plays an `AnimationSet` as a state machine on a component's nodes. Once a frame `AdvanceAll`
 * goes through the listed animators; each may take one transition, then moves its playhead and
 * calls the clip events it passes. Poses are merely marked stale on the way, and `RefreshPoses`
 * lays the curves on the nodes later. Every `Enter` raises `entries`, which is how the running
 * loops notice that an event handler has changed the state beneath them.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSet.h"
#include "engine/assets/ResourceCache.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(Animator);

namespace {

/// Keeps an absurd speed from stalling a frame.
constexpr float kMostLoopsAFrame = 64;

// Animators enter on activation and leave only at the end of `AdvanceAll`. One that is switched
// off and on within a frame is therefore still listed, and `isListed` keeps it from entering
// twice.
std::vector<Handle<Animator>> listed;

}  // namespace

void Animator::Bind(Binder& bind) {
    bind.Value("animations", animations);
    bind.Value("realTime", realTime);
}

void Animator::OnCreated() {
    // `SetAnimations` or `Play` may have been called before this; searching again would throw away
    // the state they entered.
    if (entries == 0) FindTargets();
}

void Animator::OnActivated() {
    if (!std::exchange(isListed, true)) listed.push_back(this);
}

void Animator::OnDeactivated() {
    setParameters.clear();
    Restart();
}

bool Animator::HasAnimations(std::string_view path) {
    static ResourceCache<bool> answers;
    return answers.Get(path, [&] { return Resources::Locate(std::string(path) + ".anim").has_value(); });
}

void Animator::SetAnimations(std::string_view path) {
    ParseValue(path, animations);
    FindTargets();
}

void Animator::FindTargets() {
    // Old nodes are let go before new ones are claimed, so a node that both sets use ends up with
    // this animator as its poser.
    for (const auto& target : std::exchange(targets, {})) {
        if (!target) continue;
        target->pose = {};
        target->poser = nullptr;
    }
    if (!animations) return;
    for (const std::string& name : animations->targets) {
        // A node that is not found still takes up a place, as `Curve::target` is an index into
        // this list.
        const auto& target = targets.emplace_back(name == "." ? Handle(&node()) : node().Find(name));
        if (target) target->poser = this;
    }
    Restart();
}

void Animator::Restart() {
    if (animations) Enter(animations->start, 0);
}

bool Animator::IsSet(uint32_t hash) const {
    return std::ranges::find(setParameters, hash, &Parameter::hash) != setParameters.end();
}

// Only parameters that are true are stored, so a missing one reads as false. Removing first
// prevents duplicates and lets the latest call decide whether it is a trigger.
void Animator::Set(uint32_t hash, bool value, bool isTrigger) {
    std::erase_if(setParameters, [hash](const Parameter& each) { return each.hash == hash; });
    if (value) setParameters.push_back({hash, isTrigger});
}

void Animator::SetBool(std::string_view parameter, bool value) {
    Set(Hash(parameter), value, false);
}

bool Animator::GetBool(std::string_view parameter) const {
    return IsSet(Hash(parameter));
}

void Animator::SetTrigger(std::string_view parameter) {
    Set(Hash(parameter), true, true);
}

void Animator::ResetTrigger(std::string_view parameter) {
    Set(Hash(parameter), false, true);
}

uint32_t Animator::StateHash() const {
    // Before anything has been entered, this already names the start state.
    return animations ? animations->states[entries == 0 ? animations->start : current.state].hash : 0;
}

void Animator::Play(std::string_view state, float time) {
    const int index = animations ? animations->IndexOfState(state) : -1;
    if (index < 0) ThrowBadValue(state, "a state of " + node().Path());
    // Entering a state raises `entries`, after which `OnCreated` no longer looks for the targets.
    if (entries == 0) FindTargets();
    Enter(index, 0);
    current.time = std::clamp(time, 0.f, ClipLength());
}

float Animator::ClipLength() const {
    return animations ? ClipOf(current).length : 0;
}

const Clip& Animator::ClipOf(const Playhead& playhead) const {
    return animations->clips[animations->states[playhead.state].clip];
}

void Animator::AdvanceAll() {
    // By index, because an event may activate other animators.
    for (size_t index = 0, count = listed.size(); index < count; ++index) {
        Animator* animator = listed[index].Get();
        if (!animator || !animator->IsActive() || !animator->animations) continue;
        animator->Advance(animator->realTime ? std::min(Time::RealDelta(), Time::kLongestFrame) : Time::Delta());
    }
    std::erase_if(listed, [](const Handle<Animator>& animator) {
        return !animator || !(animator->isListed = animator->IsActive());
    });
}

void Animator::Advance(float seconds) {
    // With game time paused, not even transitions are taken, unless `realTime` is set.
    if (seconds <= 0) return;
    TakeTransition();
    arePosesStale = true;
    // A slowed figure still leaves its old pose promptly, and a hastened one in step with its clip.
    blendLeft -= seconds * std::max(speed, 1.f);

    const Clip& clip = ClipOf(current);
    const int entry = entries;
    // A clip of 1 second moves by at most 64 seconds in a frame. At a speed of 0 or below the loop
    // does not run at all.
    float left = std::min(seconds * speed, clip.length * kMostLoopsAFrame);
    while (left > 0 && (clip.loop || !current.hasEnded)) {
        const float from = current.time;
        const bool reachesEnd = from + left >= clip.length;
        // `CallEvents` leaves out its upper bound, so infinity is what lets an event at exactly
        // the clip's length be called. In a looping clip of length 1, moving 0.3 on from 0.9 calls
        // the events from 0.9 to the end, then those from 0 up to 0.2.
        const float to = reachesEnd ? std::numeric_limits<float>::infinity() : from + left;
        left = reachesEnd ? left - (clip.length - from) : 0;
        // Set before the events are called, so that a handler's `Play` is not overwritten.
        // `hasEnded` stays true after the first round of a loop, so `atEnd` transitions can leave
        // looping clips too.
        current.time = reachesEnd ? (clip.loop ? 0 : clip.length) : to;
        current.hasEnded |= reachesEnd;
        CallEvents(clip, from, to);
        if (entries != entry) return;
    }
}

void Animator::CallEvents(const Clip& clip, float from, float to) {
    const int entry = entries;
    for (const Clip::Call& event : clip.events) {
        if (event.time < from || event.time >= to) continue;
        Log::Contain([&] {
            if (CallHandler(node(), event.handler, event.argument)) return;
            Log::Error(node().Path() + " has nothing that takes the clip event " + event.handler);
        });
        // The handler left the state, or deactivated the figure.
        if (entries != entry) return;
    }
}

void Animator::TakeTransition() {
    const uint32_t state = StateHash();
    const auto holds = [&](const AnimationSet::Transition& transition) {
        if (transition.atEnd && !current.hasEnded) return false;
        // A transition from any state skips the state it leads to, which it would otherwise
        // restart in every frame. One that lists its states may lead back to the same state.
        if (transition.from.empty() ? transition.to == current.state : !std::ranges::count(transition.from, state))
            return false;
        return std::ranges::all_of(transition.conditions,
                                   [&](const auto& each) { return IsSet(each.parameter) == each.wanted; });
    };
    const auto taken = std::ranges::find_if(animations->transitions, holds);
    if (taken == animations->transitions.end()) return;
    // Only the triggers that the taken transition asks about are used up; others stay set.
    std::erase_if(setParameters, [&](const Parameter& each) {
        return each.isTrigger && std::ranges::count(taken->conditions, each.hash, &AnimationSet::Condition::parameter);
    });
    Enter(taken->to, taken->blend);
}

void Animator::Enter(int state, float blend) {
    // The old playhead stays at the time it was left, since `Advance` moves only `current`. A
    // blend that was still under way loses its older half.
    previous = std::exchange(current, {state});
    blendLeft = blendSeconds = blend;
    arePosesStale = true;
    ++entries;
}

void Animator::RefreshPoses() {
    if (!std::exchange(arePosesStale, false)) return;
    for (const auto& target : targets) {
        if (target) target->pose = {};
    }
    const auto lay = [this](const Playhead& playhead, float weight) {
        for (const Curve& curve : ClipOf(playhead).curves) {
            if (Node* target = targets[curve.target].Get()) curve.Apply(target->pose, playhead.time, weight);
        }
    };
    // With a blend of 0.2 seconds and 0.05 left, the old clip weighs 0.25 and the new one 0.75. A
    // blend of 0 never reaches the division.
    const float oldWeight = blendLeft > 0 ? blendLeft / blendSeconds : 0;
    if (oldWeight > 0) lay(previous, oldWeight);
    lay(current, 1 - oldWeight);
}
