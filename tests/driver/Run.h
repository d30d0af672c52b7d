#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/FrameStats.h"
#include "main/Application.h"

/// What the command line asks for.
struct RunOptions {
    ApplicationOptions application;
    std::string script;
    int64_t seed = 1;
    bool drawsEveryFrame = false;
    /// Each proofreading also paints the screen with the drawing's shortcuts and without, and compares.
    bool checksDrawing = false;
    bool hasBadNetwork = false;
    /// Logged faults that hold one of these texts do not end the run.
    std::vector<std::string> toleratedFaults;
    /// "NAME=VALUE": admin settings that the local server sends in place of the shipped ones.
    std::vector<std::string> adminSettings;
};

/// What a run remembers from one start of the game to the next. It lies in memory that their processes share.
struct RunState {
    int line = 0;
    int starts = 0;
    double clockSeconds = 0;
    bool isOffline = false;
    /// Set by a game that ends on purpose before the script does.
    bool wantsNewStart = false;
    /// The best stage of the expedition as the bot last saw it change, and when.
    int botStage = 0;
    double botStageSeconds = 0;
    /// A bit for each side mode that the bot has used, and the game day of its last round in the guild.
    unsigned botModesUsed = 0;
    int botGuildDay = -1;
    /// When the bot last ran its errands, and last took a step in the kingdom.
    double botErrandsSeconds = -1e9;
    double botKingdomSeconds = -1e9;
    /// Whether the bot saves books to hire a hero for the kingdom's party.
    bool botWantsHero = false;
    FrameStats frames;
};

/// Plays the script and gives the exit code. Each start of the game is a process of its own, forked from one that has
/// never run it, so that nothing but the data folder and `RunState` survives a restart.
int PlayScript(const RunOptions& options);
