#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/scene/Node.h"

/// The keys of one property of one node.
struct Curve {
    enum class Property { x, y, rotation, scale, scaleX, scaleY, alpha, order };
    BOOST_DESCRIBE_NESTED_ENUM(Property, x, y, rotation, scale, scaleX, scaleY, alpha, order)
    enum class Ease { Smooth, Linear, In, Out, Step };
    BOOST_DESCRIBE_NESTED_ENUM(Ease, Smooth, Linear, In, Out, Step)

    struct Key {
        float time = 0;
        float value = 0;
        /// The way from the key before to this one.
        Ease ease = Ease::Smooth;
    };

    std::string node;
    /// Where `node` stands in its set's `targets`.
    size_t target = 0;
    Property property = Property::x;
    /// Never empty, in the order of time.
    std::vector<Key> keys;

    float ValueAt(float time) const;
    /// Lays the value on a pose, `weight` being the share of the way from rest.
    void Apply(Pose& pose, float time, float weight) const;
};

struct Clip {
    struct Call {
        float time;
        std::string handler;
        std::string argument;
    };

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Curve> curves;
    /// In the order of time.
    std::vector<Call> events;
};

/// The contents of an ".anim" resource, with what it inherits.
struct AnimationSet {
    struct State {
        std::string name;
        std::string clipName;
        uint32_t hash = 0;
        size_t clip = 0;
    };
    struct Condition {
        uint32_t parameter;
        bool wanted;
    };
    struct Transition {
        /// Hashes of states; empty for any.
        std::vector<uint32_t> from;
        int to = 0;
        std::vector<Condition> conditions;
        bool atEnd = false;
        float blend = 0.06f;
    };

    std::vector<State> states;
    int start = 0;
    std::vector<Transition> transitions;
    std::vector<Clip> clips;
    /// The names of all nodes that any clip poses.
    std::vector<std::string> targets;

    /// Read once. Throws `ResourceError`.
    static const AnimationSet& Load(std::string_view path);
    /// -1 when there is no such state.
    int IndexOfState(std::string_view name) const;
};

void ParseValue(std::string_view path, const AnimationSet*& set);
