#pragma once

#include <cstdint>
#include <string>

#include "core/net/QZData.h"

inline namespace Datas {

/// The version record of the installed build.
class BuildInfo : public QZData {
public:
    std::string versionName = "0";
    std::string versionCode = "0";
    std::string packageName;
    std::string productName;
    /// The paid edition.
    bool isPaid = false;
    int64_t lastUpdateTime = 0;
    std::string platform;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
