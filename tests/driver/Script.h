#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The words of a line: blanks separate them, double quotes keep blanks, `#` before a word starts a comment.
std::vector<std::string> SplitCommand(std::string_view line);

/// The lines of a file or of standard input. It reads no further than it must, so that a forked process can go on
/// where another has stopped.
class Script {
public:
    /// "-" is standard input. Throws when the file cannot be opened.
    explicit Script(const std::string& path);
    Script(const Script&) = delete;
    ~Script();

    /// None at the end.
    std::optional<std::string> NextLine();

private:
    int descriptor;
};
