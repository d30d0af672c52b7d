#pragma once

#include <filesystem>

/// The seconds that an Ogg Vorbis file plays, read from its first and last page; 0 for any other file.
double OggLength(const std::filesystem::path& file);
