#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

/// Sign-in, leaderboards and achievements. A completion may run before its call returns.
class GameServices {
public:
    using Completion = std::function<void(bool succeeded)>;

    virtual ~GameServices() = default;

    virtual bool isAuthenticated() const = 0;
    virtual void Authenticate(Completion onDone) = 0;
    virtual void SignOut() = 0;
    /// Empty while signed out.
    virtual std::string playerId() const = 0;
    virtual std::optional<std::string> email() const = 0;

    /// Both keep the best value reported. Progress runs from 0 to 100, and `onDone` may be null.
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, Completion onDone) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, Completion onDone) = 0;

    /// By id, for the screens that list them.
    virtual std::map<std::string, int64_t> scores() const = 0;
    virtual std::map<std::string, double> achievements() const = 0;
};
