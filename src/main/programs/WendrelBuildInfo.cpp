// Prints the enciphered build record. After a change of the version or of the cipher's settings, run
//     wendrel-build-info > resources/Json/buildInfo.json

#include <iostream>

#include <CLI/CLI.hpp>

#include "core/net/JsonStore.h"
#include "core/net/Security.h"
#include "engine/assets/Resources.h"
#include "platform/files/Folders.h"
#include "player/records/BuildInfo.h"

int main(int argc, char** argv) {
    CLI::App app("Prints the enciphered build record, for resources/Json/buildInfo.json.", "wendrel-build-info");
    CLI11_PARSE(app, argc, argv);
    Resources::SetFolder(FindProgramFolder("resources"));
    BuildInfo build;
    build.versionName = WENDREL_VERSION;
    build.versionCode = WENDREL_VERSION;
    std::erase(build.versionCode, '.');
    build.packageName = "example.wendrel";
    build.productName = "Wendrel";
    build.platform = "Linux";
    std::cout << Security::AES_encrypt(JsonStore::ConvertDataToJson(build), "buildInfo");
}
