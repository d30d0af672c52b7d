#pragma once

#include <string>

#include "core/net/QZData.h"
#include "engine/time/Clock.h"

inline namespace Datas {

/// A guild as the server describes it. A blank one (id 0) stands for no guild.
class Guild : public QZData {
public:
    int id = 0;
    int kingdomId = 0;
    /// Within the current level, which `expMax` completes.
    double exp = 0;
    double expMax = 0;
    double expTotal = 0;
    int level = 0;
    std::string name;
    /// The world coin of guild items and kingdom prices.
    double coin = 0;
    double food = 0;
    double artifact = 0;
    std::string about;
    std::string notice;
    bool autoJoin = false;
    /// "N_" or "C_" and the mark's number.
    std::string markCode;
    /// Six hexadecimal digits, without "#".
    std::string flagColor;
    int memberMax = 0;
    int memberCount = 0;
    /// Free seats for requests to join.
    int waitingSeat = 0;
    DateTime activeTime;

    /// Of the kingdom's resource types: 1 coin, 2 food, 3 artifacts; 0 for any other.
    double GetResourceValue(int priceType) const;
    /// The share of the level that is done; 0 while the level has no size.
    double GetProgress() const { return expMax > 0 ? exp / expMax : 0; }
    /// The word after the seats, "13/20 길드원": in Korean the members' grade too, in English a plural of its own.
    static std::string MembersWord();

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
