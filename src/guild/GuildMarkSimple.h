/*
 * Declares a touchable cell that Create builds and Init fills.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;

/// One cell of the mark picker.
class GuildMarkSimple : public Component {
public:
    std::string markCode;

    static Handle<GuildMarkSimple> Create(const Handle<Node>& parent);

    void Bind(Binder& bind) override;
    void Init(bool isLock, const std::string& code, std::function<void()> touchedAction);

private:
    void Touched();

    Handle<Image> markImage;
    Handle<Node> lockImage;
    // Runs for locked cells too; whoever passes it decides what a locked touch does.
    std::function<void()> touched;
};
