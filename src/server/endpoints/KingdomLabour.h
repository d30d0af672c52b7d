#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/api/Call.h"

namespace server {

class KingdomWorld;

/// The work that members put into the kingdom's structures, paid in member-seconds: a structure under construction
/// or a farm or mine in its turn holds the member-seconds still owed, and its goal is when its workers, at their
/// present number, will have paid them. The world settles goals one after the other in time order, so that the state
/// at a moment does not depend on how often somebody asked on the way there.
class KingdomLabour {
public:
    KingdomLabour(Call& call, KingdomWorld& world) : call(call), world(world) {}

    /// The structure's build or work turn, whose goal is `at`, is done.
    void Complete(int64_t structureId, int64_t at);
    /// Units standing on a running territory of their guild hand in what they carry.
    void Deliver();
    /// One worker more (`delta` 1) or fewer (-1) from the moment `at`; the goal moves with the work still owed.
    void ChangeWorkers(int64_t structureId, int64_t at, int delta);
    /// Sends every worker of the structure back to standing.
    void Release(int64_t structureId);

    /// A number of a definition row; 0 where the row has none.
    static double NumberOf(const Json& row, const char* name);
    /// The definition row of the structure type in "kdStructureBases".
    const Json& Base(const std::string& type) const { return BaseIn(call.content.tables, type); }
    static const Json& BaseIn(const Json& tables, const std::string& type);
    /// None where the tables lack the type.
    static const Json* FindBaseIn(const Json& tables, const std::string& type);

private:
    /// The units that build (`status` "Build") or work ("Work") at the structure, oldest first.
    std::vector<int64_t> UnitsAt(int64_t structureId, const char* status) const;
    void CompleteBuild(int64_t structureId, const std::string& type, int x, int y, int64_t guildId, int64_t at);
    void CompleteTurn(int64_t structureId, const std::string& type, int x, int y, int64_t guildId, int64_t at);

    Call& call;
    KingdomWorld& world;
};

}  // namespace server
