#include "core/net/ServerCommand.h"

#include <nlohmann/json.hpp>

#include "core/app/GameManager.h"
#include "core/net/NetworkData.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "platform/Platform.h"

namespace {

enum Command { kOpenUrl = 1, kOfferUrl, kNotice, kResetGame, kDemandUpdate, kQuit, kReportOrQuit, kLastCommand = 99 };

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
    QZMsgBox::Show(message, std::nullopt, std::move(onAnswer), std::move(ok), std::move(cancel))->KeepAcrossScenes();
}

void OfferUrl(const std::string& message, const std::string& url, std::function<void()> finish) {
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

bool IsServerCommand(int errorCode) {
    return errorCode >= kOpenUrl && errorCode <= kLastCommand;
}

void CarryOutServerCommand(const NetworkData& reply, std::function<void()> finish) {
    const std::string& message = reply.errorMessage;
    const std::string url = UrlOf(reply);
    switch (reply.errorCode) {
        case kOpenUrl: OpenUrl(url); return finish();
        case kOfferUrl: return OfferUrl(message, url, std::move(finish));
        case kNotice: return Notify(message, url, std::move(finish));
        case kResetGame: return ReturnToLogin(message, url);
        case kDemandUpdate: return DemandUpdate(message, url);
        case kQuit: return Quit(message);
        case kReportOrQuit: return ReportOrQuit(message);
        default: return finish();
    }
}
