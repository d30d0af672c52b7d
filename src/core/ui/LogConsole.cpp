/*
 * Gathers log entries through a hook and shows the newest of them in one text. The hook touches no
 * UI: it edits `lines` under `guard` and raises `hasNews`. `LateUpdate` then rebuilds the text
 * once for however many entries came in since its last run.
 */
#include "core/ui/LogConsole.h"

#include <algorithm>

#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(LogConsole);

namespace {

constexpr const char* kFaultMark = "! ";

/// The line up to its first break, cut short on a character's boundary.
std::string Glance(std::string_view message) {
    std::string_view line = message.substr(0, message.find('\n'));
    if (line.size() <= LogConsole::kLongestLine && line.size() == message.size()) return std::string(line);
    // Steps back over UTF-8 continuation bytes: in a line of three-byte Hangul, byte 64 is inside
    // a character, so the cut falls at 63. A short first line comes here too if more lines follow
    // it, to get its ellipsis.
    size_t end = std::min(line.size(), LogConsole::kLongestLine);
    while (end < line.size() && end > 0 && (static_cast<unsigned char>(line[end]) & 0xc0) == 0x80) --end;
    return std::string(line.substr(0, end)) + "…";
}

}  // namespace

void LogConsole::Bind(Binder& bind) {
    bind.Field("linesText", linesText);
    bind.Handler("TouchedClearButton", &LogConsole::TouchedClearButton);
    bind.Handler("TouchedCloseButton", &LogConsole::TouchedCloseButton);
}

void LogConsole::OnCreated() {
    linesText->SetText(Localization::Format("아직 기록이 없습니다"));
    hook = std::make_unique<Log::Hook>([this](const Log::Entry& entry) {
        const std::lock_guard lock(guard);
        lines.push_back((entry.IsFault() ? kFaultMark : "") + Glance(entry.message));
        if (lines.size() > kShownLines) lines.pop_front();
        hasNews = true;
    });
}

void LogConsole::LateUpdate() {
    std::string text;
    {
        const std::lock_guard lock(guard);
        // Cleared under the lock that the hook takes, so an entry logged later raises it again.
        if (!std::exchange(hasNews, false)) return;
        for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    }
    linesText->SetText(text.empty() ? Localization::Format("아직 기록이 없습니다") : std::move(text));
}

void LogConsole::TouchedClearButton() {
    const std::lock_guard lock(guard);
    lines.clear();
    // Makes `LateUpdate` put the empty notice back.
    hasNews = true;
}
