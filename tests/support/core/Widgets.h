#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// The first node of that name, shown or not. Throws when there is none.
Node& Named(std::string_view name, const Node* within = nullptr);
/// What the label of that name says, without tags.
std::string TextOf(std::string_view name, const Node* within = nullptr);

/// What the newest message box says; empty when none is open.
std::string MessageText();
/// The title of the newest message box.
std::string MessageTitle();
/// Presses OK or Cancel in the newest message box.
void AnswerMessage(bool ok);
