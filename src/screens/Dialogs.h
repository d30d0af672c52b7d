#pragma once

// The questions and the help that all screens put alike. Their texts are already translated.

#include <functional>
#include <string>

#include "engine/scene/Node.h"

class QZMsgBox;

inline constexpr float kHelpWidth = 400;

/// Runs the action on OK, and nothing on Cancel.
Handle<QZMsgBox> AskFirst(std::string question, std::function<void()> action);
/// The question under its subject, which stands in brackets.
std::string QuestionAbout(const std::string& subject, const std::string& question);
/// The tooltip of a help button.
void ShowHelpAt(const Node& button, std::string text, float width = kHelpWidth);
