/*
 * Loads the build record from the JSON store and turns a null result into a `ResourceError`, so
 * callers never get a null pointer.
 */
#include "core/app/BuildRecord.h"

#include "core/net/JsonStore.h"
#include "engine/assets/Resources.h"
#include "player/records/BuildInfo.h"

std::shared_ptr<const BuildInfo> LoadBuildInfo() {
    const std::string name = "buildInfo";
    if (const auto info = JsonStore::LoadJson<BuildInfo>(name, name)) return info;
    throw ResourceError("Json/" + name + ".json", 0, "the file is missing, or was enciphered with other settings");
}
