/*
 * Reads ".anim" files into sets of states, transitions and clips, with names turned into indexes
 * and hashes for playback. A file may build on a base, whose set is copied first and then overlaid
 * by name. `LoadSet` and `Reader` call each other for bases and for clips borrowed from other
 * sets, passing the depth along, and finished sets stay in one cache. States are read before
 * transitions, which look them up, and linking comes last, when the clips are complete.
 */
#include "engine/animation/AnimationSet.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/ResourceCache.h"
#include "engine/assets/XmlFile.h"
#include "engine/scene/ComponentType.h"

namespace {

// The set asked for has depth 0, and each base or borrowed clip adds 1. Files that lead back to
// each other are thus stopped at depth 17.
constexpr int kDeepestInheritance = 16;

const AnimationSet& LoadSet(std::string_view path, int depth);

// Overwriting an entry in place keeps its index, on which inherited transitions rely. `name` must
// be the first member of `T`. The reference holds only until the next addition, which may move the
// vector.
template <class T>
T& FindOrAdd(std::vector<T>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &T::name);
    return found != all.end() ? *found : all.emplace_back(T{std::string(name)});
}

// Without the attribute the value stays as it was, be it a default or copied from another clip.
template <class T>
void Read(pugi::xml_node element, const char* attribute, T& value) {
    if (element.attribute(attribute)) ParseValue(element.attribute(attribute).value(), value);
}

// "0.5:10:Out" is time 0.5, value 10 and an ease; "10" alone is value 10 at time 0. An ease
// therefore needs a time before it: in a text with one colon, the second part is the value.
Curve::Key ReadKey(std::string_view text) {
    Curve::Key key;
    const size_t afterTime = text.find(':');
    if (afterTime != std::string_view::npos) {
        ParseValue(text.substr(0, afterTime), key.time);
        text.remove_prefix(afterTime + 1);
    }
    const size_t afterValue = text.find(':');
    ParseValue(text.substr(0, afterValue), key.value);
    if (afterValue != std::string_view::npos) ParseValue(text.substr(afterValue + 1), key.ease);
    return key;
}

/// Reads one file on top of its base.
class Reader {
public:
    Reader(std::string_view path, int depth) : file(std::string(path) + ".anim"), path(path), depth(depth) {}

    AnimationSet ReadAll() {
        const pugi::xml_node root = file.Root();
        if (depth > kDeepestInheritance) file.Fail(root, "the set inherits from itself");
        if (const auto base = root.attribute("base")) set = LoadSet(base.value(), depth + 1);
        // Set aside so that the file's own transitions come first. `Animator` takes the first that
        // holds, so they win over those of the base.
        const auto inherited = std::exchange(set.transitions, {});

        ForEach(root, "State", [&](pugi::xml_node element) { ReadState(element); });
        ForEach(root, "Transition", [&](pugi::xml_node element) { ReadTransition(element); });
        ForEach(root, "Clip", [&](pugi::xml_node element) { ReadClip(element); });
        RejectOthers(root, {"State", "Transition", "Clip"});
        set.transitions.insert(set.transitions.end(), inherited.begin(), inherited.end());

        // Otherwise the base's start remains, or index 0, the first state, when there is no base.
        if (const auto start = root.attribute("start")) set.start = StateNamed(start.value(), root);
        Link();
        // `set` is a member, so a plain return would copy it.
        return std::move(set);
    }

private:
    // Bad values are caught here, where the element is at hand, so that the failure can point to
    // it.
    void ForEach(pugi::xml_node parent, const char* kind, FunctionRef<void(pugi::xml_node)> read) const {
        for (pugi::xml_node element : parent.children(kind)) {
            try {
                read(element);
            } catch (const std::invalid_argument& error) {
                file.Fail(element, error.what());
            }
        }
    }

    void RejectOthers(pugi::xml_node parent, std::initializer_list<std::string_view> kinds) const {
        for (pugi::xml_node element : parent.children()) {
            if (!std::ranges::count(kinds, element.name())) file.Fail(element, "this does not belong here");
        }
    }

    int StateNamed(std::string_view name, pugi::xml_node element) const {
        const int index = set.IndexOfState(name);
        if (index < 0) file.Fail(element, fmt::format("there is no state \"{}\"", name));
        return index;
    }

    // An inherited state keeps its index, but its clip is set anew: without a `clip` attribute it
    // goes back to the clip with the state's own name, whatever the base chose.
    void ReadState(pugi::xml_node element) {
        auto& state = FindOrAdd(set.states, element.attribute("name").value());
        state.hash = Animator::Hash(state.name);
        state.clipName = element.attribute("clip").as_string(state.name.c_str());
    }

    void ReadTransition(pugi::xml_node element) {
        auto& transition = set.transitions.emplace_back();
        for (std::string_view state : SplitWords(element.attribute("from").value())) {
            // "*" adds nothing, and an empty `from` stands for any state. Next to other names it
            // has no effect: "Idle *" means Idle alone.
            if (state != "*") transition.from.push_back(set.states[StateNamed(state, element)].hash);
        }
        transition.to = StateNamed(element.attribute("to").value(), element);
        for (std::string_view word : SplitWords(element.attribute("when").value())) {
            const bool isNegated = word.starts_with('!');
            // `isNegated` counts as 0 or 1 letters to skip: "!grounded" gives the hash of
            // "grounded" with `wanted` false.
            transition.conditions.push_back({Animator::Hash(word.substr(isNegated)), !isNegated});
        }
        Read(element, "atEnd", transition.atEnd);
        Read(element, "blend", transition.blend);
    }

    void ReadClip(pugi::xml_node element) {
        // With `from`, the clip starts as a copy, events and curves included. Attributes then
        // override it, tracks replace curves of the same node and property, and events are added
        // to the copied ones.
        Clip clip = element.attribute("from") ? ClipAt(element.attribute("from").value()) : Clip{};
        clip.name = element.attribute("name").value();
        Read(element, "length", clip.length);
        Read(element, "loop", clip.loop);
        if (clip.length <= 0) file.Fail(element, "a clip's length is above 0");

        ForEach(element, "Track", [&](pugi::xml_node track) { ReadTrack(track, clip); });
        ForEach(element, "Event", [&](pugi::xml_node event) {
            const HandlerCall call(event.attribute("call").value());
            Read(event, "time", clip.events.emplace_back(Clip::Call{0, call.name, call.argument}).time);
        });
        RejectOthers(element, {"Track", "Event"});
        // Stable, so events at the same time keep their order, copied ones first. Once sorted,
        // checking the first and the last is enough; a copy made shorter than its latest event
        // fails here.
        std::ranges::stable_sort(clip.events, {}, &Clip::Call::time);
        if (!clip.events.empty() && (clip.events.front().time < 0 || clip.events.back().time > clip.length)) {
            file.Fail(element, "an event lies outside the clip");
        }
        Clip& place = FindOrAdd(set.clips, clip.name);
        place = std::move(clip);
    }

    /// "Path#Clip"; without the path, a clip that this set already has.
    Clip ClipAt(std::string_view reference) const {
        const size_t mark = reference.find('#');
        const std::string_view source = mark == std::string_view::npos ? "" : reference.substr(0, mark);
        // The file's own path means the set being read, since loading it again would never finish.
        // Only inherited clips and those further up in the file can be found there.
        const auto& clips = source.empty() || source == path ? set.clips : LoadSet(source, depth + 1).clips;
        // Without a '#', `mark` is `npos`, and `mark + 1` wraps to 0, so the whole reference is
        // the clip's name.
        const auto found = std::ranges::find(clips, reference.substr(mark + 1), &Clip::name);
        if (found == clips.end()) ThrowBadValue(reference, "a clip");
        return *found;
    }

    static void ReadTrack(pugi::xml_node element, Clip& clip) {
        // Each attribute but `node` names a property and makes a curve: x "0:0 1:5" and alpha "1"
        // on one track give two curves. Keys may share a time, which makes a jump.
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (attribute == element.attribute("node")) continue;
            Curve curve{element.attribute("node").value()};
            ParseValue(attribute.name(), curve.property);
            for (std::string_view key : SplitWords(attribute.value())) curve.keys.push_back(ReadKey(key));
            if (curve.keys.empty() || !std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time)) {
                ThrowBadValue(attribute.value(), "a list of keys in the order of time");
            }
            std::erase_if(clip.curves,
                          [&](const Curve& old) { return old.node == curve.node && old.property == curve.property; });
            clip.curves.push_back(std::move(curve));
        }
    }

    /// A state whose clip nobody has written rests in an empty one.
    void Link() {
        for (auto& state : set.states) {
            const Clip& clip = FindOrAdd(set.clips, state.clipName);
            // An index rather than a pointer, because adding a clip for a later state may move the
            // vector.
            state.clip = &clip - set.clips.data();
        }
        // Built afresh, as inherited indexes fit the base's list. Curves for Arm, Leg and Arm give
        // the targets Arm and Leg and the indexes 0, 1 and 0.
        set.targets.clear();
        for (Clip& clip : set.clips) {
            for (Curve& curve : clip.curves) {
                curve.target = std::ranges::find(set.targets, curve.node) - set.targets.begin();
                if (curve.target == set.targets.size()) set.targets.push_back(curve.node);
            }
        }
    }

    const XmlFile file;
    const std::string_view path;
    const int depth;
    AnimationSet set;
};

const AnimationSet& LoadSet(std::string_view path, int depth) {
    static ResourceCache<AnimationSet> sets;
    return sets.Get(path, [&] { return Reader(path, depth).ReadAll(); });
}

}  // namespace

const AnimationSet& AnimationSet::Load(std::string_view path) {
    return LoadSet(path, 0);
}

int AnimationSet::IndexOfState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void ParseValue(std::string_view path, const AnimationSet*& set) {
    if (!Animator::HasAnimations(path)) ThrowBadValue(path, "a set of animations");
    set = &AnimationSet::Load(path);
    // `Animator` looks up the start state without asking whether there are any states.
    if (set->states.empty()) ThrowBadValue(path, "a set with states");
}
