#pragma once

#include <cstdint>
#include <string>

#include "model/Unit.h"

inline namespace Datas {

/// One line of the player's transaction log, trimmed once the server has stored it.
class QZLog : public Unit {
public:
    std::string title;
    int64_t value = 0;
    std::string desc;

    QZLog() = default;
    QZLog(std::string title, int64_t value, std::string desc);

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
