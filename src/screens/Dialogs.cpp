/*
 * Thin wrappers that put a question, a subject line and a help tooltip on the shared message box
 * and popup.
 */
#include "screens/Dialogs.h"

#include "core/ui/QZMsgBox.h"
#include "core/ui/SimpleInfoPopup.h"

Handle<QZMsgBox> AskFirst(std::string question, std::function<void()> action) {
    return QZMsgBox::ShowOkCancel(std::move(question), "", [action = std::move(action)](bool ok) {
        if (ok) action();
    });
}

std::string QuestionAbout(const std::string& subject, const std::string& question) {
    // "Shop" and "Buy?" give "[Shop]" with "Buy?" on the line below.
    return "[" + subject + "]\n" + question;
}

void ShowHelpAt(const Node& button, std::string text, float width) {
    SimpleInfoPopup::Instance()->ShowTextOnly(button.Position(), std::move(text), width);
}
