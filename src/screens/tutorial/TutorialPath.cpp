/*
 * Climbs from the given node to the top of its tree and then descends by name, so the starting
 * node's own place does not matter.
 */
#include "screens/tutorial/TutorialPath.h"

#include "engine/scene/Node.h"

Handle<Node> FindTutorialPath(const Node& from, std::string_view path) {
    const Node* top = &from;
    while (const Handle<Node> parent = top->Parent()) top = parent.Get();
    Handle<Node> found;
    for (size_t at = 0; at <= path.size();) {
        // For "A/B" the names start at 0 and 2; the next start, 4, exceeds the size 3 and ends the
        // loop.
        const size_t end = std::min(path.find('/', at), path.size());
        found = (found ? found.Get() : top)->Find(path.substr(at, end - at));
        if (!found) return nullptr;
        at = end + 1;
    }
    return found;
}
