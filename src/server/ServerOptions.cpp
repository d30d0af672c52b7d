/*
 * Builds the options of a shipped server from its settings file, and tells whether the data
 * folder's disk is short of space.
 */
#include "server/ServerOptions.h"

#include "platform/files/Folders.h"
#include "server/content/ContentFile.h"

namespace server {

bool ServerOptions::IsShortOfDisk() const {
    std::error_code error;
    const auto space = std::filesystem::space(dataFolder, error);
    // When the free space cannot be read, the disk counts as not short, so a failed query refuses
    // nothing.
    return !error && space.available < diskReserveBytes;
}

ServerOptions ServerOptions::Shipped(std::filesystem::path dataFolder) {
    const ContentFile settings(FindProgramFolder("resources") / "settings.json", Json::value_t::object);
    return {
        .dataFolder = std::move(dataFolder),
        .contentFolder = FindProgramFolder("content"),
        .cipher = {settings.RequiredText("iv"), settings.RequiredText("salt")},
        .assemblyName = settings.RequiredText("assemblyName"),
    };
}

}  // namespace server
