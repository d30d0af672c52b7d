#include "support/screens/ScreenFixture.h"

#include <stdexcept>

#include "core/ui/UIOver.h"
#include "engine/ui/Text.h"

Handle<Node> ScreenFixture::Open(const std::string& name) {
    return Scene::Get().Instantiate("Prefabs/UI/" + name, UIOver::Instance()->popupContainer);
}

Handle<Node> ScreenFixture::Find(std::string_view name, const Node* within) {
    auto boxes = Scene::Get().FindAll<Box>();
    std::erase_if(
        boxes, [&](const auto& box) { return box->node().name != name || (within && !box->node().IsWithin(*within)); });
    if (boxes.empty()) throw std::out_of_range("no active node is named " + std::string(name));
    return &boxes.back()->node();
}

std::string ScreenFixture::TextOf(std::string_view name, const Node* within) {
    return Find(name, within)->GetInChildren<Text>()->PlainText();
}
