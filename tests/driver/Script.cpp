/*
 * Reads a script line by line from a bare descriptor and splits a line into words for the command
 * runner.
 */
#include "driver/Script.h"

#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

std::vector<std::string> SplitCommand(std::string_view line) {
    std::vector<std::string> words;
    // The line `tap "a b" # x` gives the words `tap` and `a b`. A `#` inside a word is kept.
    for (size_t start; (start = line.find_first_not_of(kBlanks)) != std::string_view::npos && line[start] != '#';) {
        const bool isQuoted = line[start] == '"';
        line.remove_prefix(start + isQuoted);
        const size_t end = line.find_first_of(isQuoted ? "\"" : kBlanks);
        if (isQuoted && end == std::string_view::npos) throw std::runtime_error("a quote is not closed");
        words.emplace_back(line.substr(0, end));
        line.remove_prefix(words.back().size() + isQuoted);
    }
    return words;
}

Script::Script(const std::string& path) : descriptor(path == "-" ? dup(STDIN_FILENO) : open(path.c_str(), O_RDONLY)) {
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path);
}

Script::~Script() {
    close(descriptor);
}

std::optional<std::string> Script::NextLine() {
    std::string line;
    // One byte at a time, because a buffer would take lines that the next process has to read.
    for (char byte; read(descriptor, &byte, 1) == 1; line += byte) {
        if (byte == '\n') return line;
    }
    // A last line without a line break still counts; an empty line in between is an empty string,
    // not the end.
    return line.empty() ? std::nullopt : std::optional(line);
}
