/*
 * Finds nodes by name in the scene or below a given node, and reads or clicks the widgets on them.
 * The message box helpers take the last box found and look up its parts by fixed names.
 */
#include "support/core/Widgets.h"

#include <stdexcept>

#include "core/ui/QZMsgBox.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

Node& Named(std::string_view name, const Node* within) {
    const Handle<Node> found = (within ? *within : Scene::Get().Root()).Find(name);
    if (!found) throw std::out_of_range("No node is named " + std::string(name));
    return *found;
}

std::string TextOf(std::string_view name, const Node* within) {
    return Named(name, within).Get<Text>()->PlainText();
}

std::string MessageText() {
    const auto boxes = Scene::Get().FindAll<QZMsgBox>();
    return boxes.empty() ? "" : TextOf("contentText", &boxes.back()->node());
}

std::string MessageTitle() {
    const auto boxes = Scene::Get().FindAll<QZMsgBox>();
    // With no box open, size() - 1 wraps to a huge index and at() throws, so the test fails with
    // an exception.
    return TextOf("titleText", &boxes.at(boxes.size() - 1)->node());
}

void AnswerMessage(bool ok) {
    const auto boxes = Scene::Get().FindAll<QZMsgBox>();
    Named(ok ? "okButton" : "cancelButton", &boxes.at(boxes.size() - 1)->node()).Get<Button>()->Click();
}
