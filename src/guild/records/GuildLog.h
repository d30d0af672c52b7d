#pragma once

#include <cstdint>
#include <string>

#include "core/net/QZData.h"
#include "engine/time/Clock.h"

inline namespace Datas {

/// One line of a guild's news: who did what to whom, and the coin that it sent.
class GuildLog : public QZData {
public:
    int64_t id = 0;
    int notice = 0;
    int guildId = 0;
    /// Who acted, and who was acted upon; 0 for nobody.
    int senderId = 0;
    int receiverId = 0;
    /// The kind: "CreateGuild", "MemberJoin", "Attendance", "SendDaily", "SupportCoin1", "LvUpItem.…" and so on.
    std::string code;
    std::string log;
    double exp = 0;
    /// A log with a receiver sends this coin to it, to be collected once.
    double coin = 0;
    DateTime created;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
