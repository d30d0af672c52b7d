/*
 * Builds the network error dialogs, the mailed problem report and the links that leave the game.
 * The four popups share ShowNetworkDialog and differ in their captions and in what the second
 * button does first. Reports and the test page name the device by its fingerprint. Mail and store
 * links go through OpenLink, which shows a copyable address when nothing opens them.
 */
#include "core/app/GameManager.h"

#include "core/app/AccountManager.h"
#include "core/app/Settings.h"
#include "core/framework/StringExtension.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "platform/Platform.h"
#include "platform/codec/Digest.h"
#include "player/Player.h"
#include "player/records/Account.h"
#include "player/records/BuildInfo.h"

namespace {

// Dashes in each of the two lines that frame the report's details.
constexpr size_t kRuleLength = 35;

/// The second button, if there is one, runs `sideAction` before the action of both.
Handle<QZMsgBox> ShowNetworkDialog(std::string ok, GameManager::Action action, QZMsgBox::Caption cancel = std::nullopt,
                                   GameManager::Action sideAction = nullptr) {
    // Holds copies of both actions, because the answer comes after this function has returned.
    // From ShowNetworkCheckAndRetryPopup, the second button opens the test page and then still
    // runs the retry. ShowNetworkPopup passes no action, hence the null test.
    const auto onAnswer = [action, sideAction](bool pressedOk) {
        if (!pressedOk) Log::Contain(sideAction);
        if (action) action();
    };
    const std::string content =
        Localization::Format("네트웍 오류가 발생하였습니다.\n네트웍 연결상태를 확인하신 후 다시 시도해 주세요.");
    const Handle<QZMsgBox> box =
        QZMsgBox::Show(content, Localization::Format("오류"), onAnswer, std::move(ok), std::move(cancel));
    box->KeepAcrossScenes();
    return box;
}

// Leaves blank lines at the top for the player's own words, then lists the details between two
// rules, one per line, such as "GameID : 150000". Needs a logged-in account.
std::string ReportBody(const BuildInfo& build, const std::string& log) {
    const Account& account = *AccountManager::Instance()->account;
    const Device& device = Platform::Get().device;
    const std::pair<std::string_view, FormatArgument> lines[] = {
        {"NickName : ", Player::main().userName},
        {"ID : ", account.id},
        {"GameID : ", account.playerId},
        {"SocialID : ", account.socialId},
        {"DeviceID : ", GameManager::DeviceFingerprint()},
        {"GameVer : ", build.versionName},
        {"Package : ", build.packageName},
        {"Device : ", device.model()},
        {"OS : ", device.operatingSystem()},
        {"Log : ", log},
    };
    const std::string rule(kRuleLength, '-');
    std::string body = Localization::Format("건의/오류 내용을 적어주세요!") + "\r\n\r\n\r\n\r\n" + rule;
    for (const auto& [label, value] : lines) body += FormatText("\r\n{0}{1}", label, value);
    return body + "\r\n" + rule + "\r\n\r\n\r\n";
}

}  // namespace

Handle<QZMsgBox> GameManager::ShowNetworkPopup() {
    return ShowNetworkDialog(Localization::Format("닫기"), nullptr);
}

Handle<QZMsgBox> GameManager::ShowNetworkRetryPopup(Action action) {
    return ShowNetworkDialog(Localization::Format("재시도"), std::move(action));
}

Handle<QZMsgBox> GameManager::ShowNetworkCheckAndRetryPopup(Action action) {
    return ShowNetworkDialog(Localization::Format("재시도"), std::move(action), Localization::Format("연결테스트"),
                             ShowTestWebPage);
}

Handle<QZMsgBox> GameManager::ShowNetworkReportAndRetryPopup(std::string log, Action action) {
    // The log is captured by value, since the button may be pressed long after the caller's string
    // is gone.
    return ShowNetworkDialog(Localization::Format("재시도"), std::move(action), Localization::Format("오류신고"),
                             [log] { SendEmailReport(log); });
}

std::string GameManager::DeviceFingerprint() {
    // The same device gives the same 64 hex digits each time, so reports can be matched without
    // showing the id.
    return Sha256Hex(Platform::Get().device.uniqueId());
}

void GameManager::ShowTestWebPage() {
    // Only the language code is escaped; the fingerprint is hex digits and the player id a number,
    // which a query can hold as they are.
    Platform::Get().links.OpenWebPage(FormatText("{0}/check_page.html?localCode={1}&deviceId={2}&gameId={3}",
                                                 GetWebUrl(), StringExtension::EscapeURL(Localization::localCode()),
                                                 DeviceFingerprint(), AccountManager::Instance()->account->playerId));
}

void GameManager::SendEmailReport(const std::string& log) {
    const std::string subject = FormatText("[{0}]{1} #{2:yyMMddhhmmssfff}", Localization::Format("구름사다리"),
                                           Localization::Format("건의/오류신고"), QZHttpManager::ServerNow());
    const std::string body = ReportBody(*Instance()->buildInfo, log);
    // Escaping keeps the subject and body whole: the subject's # would otherwise start a URL
    // fragment, and an & in the log would end the body.
    OpenLink(FormatText("mailto:{0}?subject={1}&body={2}", Settings::Get().supportEmail,
                        StringExtension::EscapeURL(subject), StringExtension::EscapeURL(body)));
}

void GameManager::LinkReview() {
    // The package name is appended with nothing between, so the setting must end exactly where the
    // name belongs.
    OpenLink(Settings::Get().storePageUrl + Instance()->buildInfo->packageName);
}

void GameManager::OpenLink(const std::string& link) {
    // A link that is not allowed is dropped without a message. Only an allowed link that failed to
    // open reaches the dialog.
    if (!LinkOpener::IsAllowed(link) || Platform::Get().links.Open(link)) return;
    // A mail link's subject and body would bury its address.
    constexpr std::string_view kMailScheme = "mailto:";
    // For "mailto:NAME?subject=X" the scheme takes 7 characters and the question mark is at 11, so
    // 4 characters, NAME, remain. Without a question mark the count becomes huge and substr stops
    // at the end of the text.
    const std::string address =
        link.starts_with(kMailScheme) ? link.substr(kMailScheme.size(), link.find('?') - kMailScheme.size()) : link;
    QZMsgBox::ShowCopyable(
        Localization::Format("이 기기에서는 링크를 열 수 없습니다. 아래의 주소를 복사해서 사용해 주세요."), address);
}
