#pragma once

#include <functional>
#include <string>

#include "engine/base/FunctionRef.h"

/// The program's log: standard error, and hooks that see every entry. Safe to use from any thread.
class Log {
public:
    enum class Kind { Error, Assert, Warning, Message, Exception };
    struct Entry {
        Kind kind;
        std::string message;
        std::string stackTrace;

        bool IsFault() const { return kind != Kind::Warning && kind != Kind::Message; }
    };

    static void Info(std::string message) { Write({Kind::Message, std::move(message), {}}); }
    static void Warning(std::string message) { Write({Kind::Warning, std::move(message), {}}); }
    static void Error(std::string message) { Write({Kind::Error, std::move(message), {}}); }
    static void Write(const Entry& entry);

    /// Whether messages and warnings are printed; off at first. Faults are always printed.
    static void SetOutputEnabled(bool enabled);
    static bool IsOutputEnabled();

    /// Runs the action and logs what it throws, so that a fault stays local. False when it threw.
    static bool Contain(FunctionRef<void()> action);
    /// Logs the exception that is being handled.
    static void CurrentException();

    /// Receives every entry, printed or not, for as long as it lives.
    class Hook {
    public:
        explicit Hook(std::function<void(const Entry&)> receive);
        Hook(const Hook&) = delete;
        ~Hook();

    private:
        friend Log;
        std::function<void(const Entry&)> receive;
    };
};
