#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

class Text;

/// The in-game log console: the newest lines of the program's log over the pages, kept across scene loads. It sees
/// what is logged whether or not the log is printed, and shows it literally. Its close button takes it away.
class LogConsole : public Component {
public:
    static constexpr size_t kShownLines = 10;
    /// In bytes: a request's body can be logged whole, and a line is there to be glanced at.
    static constexpr size_t kLongestLine = 64;

    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override { hook.reset(); }

private:
    void LateUpdate() override;
    void TouchedClearButton();
    void TouchedCloseButton() { node().Destroy(); }

    Handle<Text> linesText;
    // Entries may be logged on any thread, and are shown on the main one.
    std::mutex guard;
    std::deque<std::string> lines;
    bool hasNews = false;
    std::unique_ptr<Log::Hook> hook;
};
