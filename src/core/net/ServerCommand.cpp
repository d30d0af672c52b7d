/*
 * Turns a reply's error code into an action, mostly a message box with an optional web page behind
 * it. The functions return while the box is still open, and what remains to be done waits in its
 * answer callback. `finish` is handed along until the last step calls it. The commands that do not
 * take it pause the game before they show their box.
 */
#include "core/net/ServerCommand.h"

#include <nlohmann/json.hpp>

#include "core/app/GameManager.h"
#include "core/net/NetworkData.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "platform/Platform.h"

namespace {

using protocol::Code;

// A missing "url", or one that is not a string, gives "". `OpenUrl` ignores that, so commands
// without an address need no case of their own.
std::string UrlOf(const NetworkData& reply) {
    const nlohmann::ordered_json& items = reply.items.json();
    const auto url = items.find("url");
    return url != items.end() && url->is_string() ? url->get<std::string>() : "";
}

void OpenUrl(const std::string& url) {
    if (!url.empty()) Platform::Get().links.OpenWebPage(url);
}

void Tell(const std::string& message, QZMsgBox::Callback onAnswer, QZMsgBox::Caption ok = std::nullopt,
          QZMsgBox::Caption cancel = std::nullopt) {
    // The rest of the command lives in `onAnswer`, so the box has to outlast a change of scene.
    QZMsgBox::Show(message, std::nullopt, std::move(onAnswer), std::move(ok), std::move(cancel))->KeepAcrossScenes();
}

void OfferUrl(const std::string& message, const std::string& url, std::function<void()> finish) {
    // Captured by copy, as the answer comes after this function has returned.
    const auto onAnswer = [url, finish](bool ok) {
        if (ok) OpenUrl(url);
        finish();
    };
    Tell(message, onAnswer, Localization::Format("확인"), Localization::Format("닫기"));
}

void Notify(const std::string& message, const std::string& url, std::function<void()> finish) {
    Tell(message, [url, finish](bool) {
        OpenUrl(url);
        finish();
    });
}

void ReturnToLogin(const std::string& message, const std::string& url) {
    GameManager::TimePause();
    Notify(message, url, [] {
        GameManager::TimeResume();
        GameManager::ResetGame();
    });
}

void DemandUpdate(const std::string& message, const std::string& url) {
    GameManager::TimePause();
    Notify(message, url, [message, url] {
        // Shows the same box again after each answer, so the player cannot get past it. The new
        // call pauses before the earlier pause is given back, which keeps pauses and resumes
        // paired round by round.
        DemandUpdate(message, url);
        GameManager::TimeResume();
    });
}

void Quit(const std::string& message) {
    GameManager::TimePause();
    Tell(message, [](bool) { GameManager::QuitApplication(); });
}

void ReportOrQuit(const std::string& message) {
    GameManager::TimePause();
    const auto onAnswer = [message](bool report) {
        report ? GameManager::SendEmailReport("NW:" + message) : GameManager::QuitApplication();
    };
    Tell(message, onAnswer, Localization::Format("오류신고"), Localization::Format("닫기"));
}

}  // namespace

void CarryOutServerCommand(const NetworkData& reply, std::function<void()> finish) {
    // Refers into `reply`, so the callbacks that need the message later take copies.
    const std::string& message = reply.errorMessage;
    const std::string url = UrlOf(reply);
    switch (protocol::CodeOf(reply.errorCode)) {
        case Code::OpenUrl: OpenUrl(url); return finish();
        case Code::OfferUrl: return OfferUrl(message, url, std::move(finish));
        case Code::ShowMessage: return Notify(message, url, std::move(finish));
        case Code::BackToLogin: return ReturnToLogin(message, url);
        case Code::DemandUpdate: return DemandUpdate(message, url);
        case Code::Quit: return Quit(message);
        case Code::ReportOrQuit: return ReportOrQuit(message);
        // Codes that are no command simply let the caller go on.
        default: return finish();
    }
}
