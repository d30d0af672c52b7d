#pragma once

#include <memory>

inline namespace Datas {
class BuildInfo;
}

/// The enciphered record of this build's version and edition. Throws with a line fit to show the player.
std::shared_ptr<const BuildInfo> LoadBuildInfo();
