#pragma once

#include <string>
#include <vector>

class ContactSheet;
class SteppedClock;

/// How templates of the field are dressed and posed.
struct StripOptions {
    std::string animations;
    /// States of the animator; none stands for its first.
    std::vector<std::string> clips;
    int frames = 6;
    /// How long a template without an animator is watched.
    float seconds = 1;
    /// "FROM=TO": a prefix of picture paths and what takes its place.
    std::vector<std::string> replacements;
    /// "NODE=PICTURE"
    std::vector<std::string> settings;
};

/// Adds a row of frames for each clip. The game's own components on the template are switched off.
void AddStrips(ContactSheet& sheet, SteppedClock& clock, const std::string& templatePath, const StripOptions& options);
