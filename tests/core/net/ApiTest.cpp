// The descriptors' two visitors: what the game's writer puts into a request is what the server's reader takes out
// of it, and the reader refuses what does not fit as the checked members do.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/net/Api.h"
#include "protocol/KingdomApi.h"
#include "server/api/BodyReader.h"

namespace {

using protocol::Loose;
using protocol::MaxBytes;
using protocol::Optional;
using protocol::Range;

// Nested in a record, this names just one of the members that the record's JSON may carry.
struct Inner {
    std::string id;
    void Members(auto& visit) { visit("id", id); }
};

/// A member of every kind.
struct Sample {
    int small = 0;
    int64_t big = 0;
    float share = 0;
    double amount = 0;
    std::string text;
    std::optional<int64_t> given;
    std::optional<std::string> left;
    protocol::Record<Inner> record;
    // The defaults 7 and 3 differ from zero, so a test can tell a member left at its default from
    // one that was reset.
    int64_t stamp = 7;
    int64_t loose = 3;

    // Writer and reader both go through this one list, so names and limits cannot drift apart
    // between the two sides. A third argument limits or relaxes the reading of its member.
    void Members(auto& visit) {
        visit("small", small, Range<int>{-5, 5});
        visit("big", big);
        visit("share", share, Range<double>{0, 1});
        visit("amount", amount);
        visit("text", text, MaxBytes{4});
        visit("given", given, Range<int64_t>{0, 100});
        visit("left", left);
        visit("record", record);
        visit("stamp", stamp, Optional{});
        visit("loose", loose, Loose{});
    }
};

// Goes through the text and parses it again, so the reader gets what would travel on the wire and
// not the writer's own tree.
server::Json Sent(const Sample& body) {
    return server::Json::parse(ToJsonText(Api::Write(body)));
}

TEST(Api, WhatTheGameWritesTheServerReadsBack) {
    // Values sit on the edge of what is allowed: -5 is the lowest small, "abcd" fills the four
    // bytes, and given below is at its top of 100.
    Sample sent{.small = -5, .big = INT64_MAX, .share = 0.25f, .amount = -1e300, .text = "abcd"};
    sent.given = 100;
    // The member "other" is unknown to Inner; it must still be sent, while the reader picks out
    // just the id.
    sent.record.json = R"({"id":"device","other":1})";
    sent.loose = 9;
    const server::Json json = Sent(sent);
    EXPECT_FALSE(json.contains("left")) << "an empty optional is left out";
    EXPECT_EQ(json["record"]["other"], 1) << "a record goes whole";

    const auto read = server::ReadBody<Sample>(json);
    EXPECT_EQ(read.small, -5);
    EXPECT_EQ(read.big, INT64_MAX);
    EXPECT_EQ(read.share, 0.25f);
    EXPECT_EQ(read.amount, -1e300);
    EXPECT_EQ(read.text, "abcd");
    EXPECT_EQ(read.given, 100);
    EXPECT_EQ(read.left, std::nullopt);
    EXPECT_EQ(read.record.read.id, "device");
    EXPECT_EQ(read.loose, 9);
}

TEST(Api, TheServerRefusesWhatDoesNotFitAndTakesWhatMayBeLeftOut) {
    // Each case replaces one member of this accepted body, so a refusal can come from that member
    // alone.
    const server::Json good = Sent(Sample{});
    struct Case {
        const char* member;
        server::Json value;
        bool refused;
    };
    // Null is refused for an optional number and for stamp, which may be absent but not null, yet
    // it passes for text. Loose lets the string "1" through where stamp refuses it, and a record
    // need not even be an object.
    const Case cases[] = {
        {"small", 6, true},   {"small", 1.5, true},  {"share", 1.5, true},     {"text", "abcde", true},
        {"text", 5, true},    {"given", -1, true},   {"given", nullptr, true}, {"stamp", nullptr, true},
        {"stamp", "1", true}, {"loose", "1", false}, {"record", 5, false},     {"text", nullptr, false},
    };
    for (const auto& [member, value, refused] : cases) {
        server::Json body = good;
        body[member] = value;
        if (refused) {
            EXPECT_THROW(server::ReadBody<Sample>(body), server::Refusal) << member << " = " << value.dump();
        } else {
            EXPECT_NO_THROW(server::ReadBody<Sample>(body)) << member << " = " << value.dump();
        }
    }
    server::Json leftOut = good;
    // Erasing given changes nothing, since an empty optional was not written in the first place.
    for (const char* member : {"stamp", "given", "loose", "text"}) leftOut.erase(member);
    const auto read = server::ReadBody<Sample>(leftOut);
    EXPECT_EQ(read.stamp, 7);
    EXPECT_EQ(read.given, std::nullopt);
    EXPECT_EQ(read.loose, 3);
    // A number without a marker is required, unlike the text erased above.
    leftOut.erase("small");
    EXPECT_THROW(server::ReadBody<Sample>(leftOut), server::Refusal) << "a member that must be there";
}

TEST(Api, AnActionGoesOnTheWireAsItAlwaysHas) {
    protocol::SetAttackAction::Body attack;
    attack.action = "Attack";
    attack.myBonus = 0.33f;
    attack.enemyBonus = -0.1f;
    attack.targetId = 12;
    attack.season = 81;
    attack.actionId = 1709719200123;
    // Compared as text, so the order of the members counts, and so do the digits of floats: 0.33f
    // must go out as 0.33, not as its widened double.
    EXPECT_EQ(
        ToJsonText(Api::Write(attack)),
        R"({"action":"Attack","myBonus":0.33,"enemyBonus":-0.1,"targetId":12,"season":81,"actionId":1709719200123})");
}

}  // namespace
