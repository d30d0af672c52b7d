#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

struct AnimationSet;
struct Clip;

/// Runs a state machine of keyframe clips (an ".anim" resource) on the nodes below it, and calls the clips' events.
/// It returns to its first state, with all parameters cleared, when it is deactivated.
class Animator : public Component {
public:
    /// Factor on the clips' playback.
    float speed = 1;
    /// Plays on while game time is paused.
    bool realTime = false;

    /// A state's or parameter's name as a number, for comparisons in every frame.
    static constexpr uint32_t Hash(std::string_view name) {
        uint32_t hash = 2166136261;
        for (char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619;
        return hash;
    }

    void Bind(Binder& bind) override;

    static bool HasAnimations(std::string_view path);
    /// Changes to another set and starts in its first state; the parameters stay. Throws `ResourceError`.
    void SetAnimations(std::string_view path);
    const AnimationSet* Animations() const { return animations; }

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);

    /// `Hash` of the current state's name; 0 without animations.
    uint32_t StateHash() const;
    bool IsIn(std::string_view state) const { return StateHash() == Hash(state); }
    /// Jumps into a state, `time` seconds into its clip, without blending or calling the events before that time.
    void Play(std::string_view state, float time = 0);
    float ClipLength() const;

    /// Advances every active animator by this frame's time.
    static void AdvanceAll();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Node;

    struct Parameter {
        uint32_t hash;
        bool isTrigger;
    };
    struct Playhead {
        int state = 0;
        float time = 0;
        bool hasEnded = false;
    };

    void Advance(float seconds);
    void TakeTransition();
    void Enter(int state, float blendSeconds);
    void CallEvents(const Clip& clip, float from, float to);
    const Clip& ClipOf(const Playhead& playhead) const;
    bool IsSet(uint32_t hash) const;
    void Set(uint32_t hash, bool value, bool isTrigger);
    void FindTargets();
    void Restart();
    /// Poses are worked out only when something asks for one, so an unseen figure costs little.
    void RefreshPoses();

    const AnimationSet* animations = nullptr;
    std::vector<Handle<Node>> targets;
    std::vector<Parameter> setParameters;
    Playhead current;
    Playhead previous;
    float blendSeconds = 0;
    float blendLeft = 0;
    /// How often a state has been entered; 0 until the targets have been found.
    int entries = 0;
    bool arePosesStale = true;
    bool isListed = false;
};
