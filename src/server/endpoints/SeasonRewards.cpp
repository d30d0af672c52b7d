/*
 * Reads one league's reward rows from the content tables, either to list them all for display or
 * to pick what a final position has earned. Both paths read numbers through NumberOf, which turns
 * a missing or non-numeric bound into 0.
 */
#include "server/endpoints/SeasonRewards.h"

#include <fmt/format.h>

#include "server/api/Call.h"

namespace server {
namespace {

double NumberOf(const Json& row, const char* name) {
    const Json& value = MemberOf(row, name);
    return value.is_number() ? value.get<double>() : 0;
}

bool Holds(const Json& row, int rank, double rankRate) {
    const bool isRate = MemberOf(row, "isRate") == true;
    // A row measures either the rank or the rate, with both ends included: a rank row from 1 to 10
    // holds rank 10 but not 11.
    const double position = isRate ? rankRate : rank;
    return position >= NumberOf(row, "rank") && position <= NumberOf(row, "rankTo");
}

}  // namespace

// A league without an array in the tables gets no rows, so both methods return empty arrays.
SeasonRewards::SeasonRewards(const Json& tables, const std::string& league)
    : league(league), rows(MemberOf(tables, league).is_array() ? tables[league] : Json::array()) {}

Json SeasonRewards::Records(const Call& call, int season) const {
    Json records = Json::array();
    for (const Json& row : rows) {
        Json record = {{"type", league},
                       {"num", season},
                       {"isRate", MemberOf(row, "isRate") == true},
                       {"rank", NumberOf(row, "rank")},
                       {"rankTo", NumberOf(row, "rankTo")}};
        for (int kind = 1; kind <= kKinds; ++kind) {
            record[fmt::format("rewardType{}", kind)] = TextOf(row, fmt::format("rewardType{}", kind));
            record[fmt::format("rewardValue{}", kind)] = NumberOf(row, fmt::format("rewardValue{}", kind).c_str());
        }
        records.push_back(call.Record("RankReward", record));
    }
    return records;
}

Json SeasonRewards::Earned(int rank, double rankRate) const {
    Json earned = Json::array();
    for (const Json& row : rows) {
        if (!Holds(row, rank, rankRate)) continue;
        for (int kind = 1; kind <= kKinds; ++kind) {
            const std::string type = TextOf(row, fmt::format("rewardType{}", kind));
            const Json& value = MemberOf(row, fmt::format("rewardValue{}", kind));
            // Unused reward slots are dropped here, whereas Records lists every slot.
            if (!type.empty() && value.is_number() && value != 0) earned.push_back({{"type", type}, {"value", value}});
        }
        // The first matching row wins, so the order of the table matters where ranges overlap:
        // with 1 to 1 before 1 to 10, rank 1 earns only the former.
        break;
    }
    return earned;
}

}  // namespace server
