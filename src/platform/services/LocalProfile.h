#pragma once

#include "platform/services/GameServices.h"

class Preferences;

/// The desktop's game services: one profile that signs in at once and keeps its records in the preferences.
class LocalProfile : public GameServices {
public:
    /// The profile's id follows from the device's, so the two can never part and lock the player out.
    LocalProfile(const std::string& deviceId, Preferences& preferences);

    bool isAuthenticated() const override { return isSignedIn; }
    void Authenticate(Completion onDone) override;
    void SignOut() override { isSignedIn = false; }
    std::string playerId() const override { return isSignedIn ? id : ""; }
    std::optional<std::string> email() const override { return std::nullopt; }

    void ReportScore(const std::string& leaderboardId, int64_t score, Completion onDone) override;
    void ReportProgress(const std::string& achievementId, double progress, Completion onDone) override;
    std::map<std::string, int64_t> scores() const override;
    std::map<std::string, double> achievements() const override;

private:
    std::string id;
    Preferences& preferences;
    bool isSignedIn = true;
};
