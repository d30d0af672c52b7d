#pragma once

#include <string>
#include <vector>

class Game;

/// Carries out the words of one line of a script; none do nothing. Throws when the command is malformed or fails.
void RunCommand(Game& game, const std::vector<std::string>& words);
/// The commands with their arguments, for `--help`.
std::string DescribeCommands();
