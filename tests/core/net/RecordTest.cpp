/*
 * Checks how records turn into JSON and back, and the key that guards their values. The record
 * types below list their members in a Fields method, which serves reading and writing alike; a
 * type whose members are all of simple kinds can instead be read by a plan of member kinds and
 * offsets. Many tests therefore read one document along both paths, or write and read it again,
 * and compare the results. Further tests cover lenient and refused input, record memory, copying,
 * key renewal and the enciphered local store. Types are registered by name before the tests run,
 * since documents refer to them by those names.
 */
#include <array>
#include <cstring>
#include <limits>
#include <ranges>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/net/CustomConverter.h"
#include "core/net/JsonStore.h"
#include "core/net/NetworkData.h"
#include "core/net/RecordArena.h"
#include "core/net/RecordPlan.h"
#include "core/net/RecordType.h"
#include "core/net/Security.h"
#include "core/net/TextMap.h"
#include "core/net/ValueText.h"
#include "platform/Platform.h"
#include "support/engine/EngineFixture.h"

namespace {

using namespace std::chrono;
using Json = nlohmann::ordered_json;
using testing::HasSubstr;

// The values are separate bits, so Edges{3} means Top and Left together and is written as "Top,
// Left".
enum class Edges { None = 0, Top = 1, Left = 2 };
BOOST_DESCRIBE_ENUM(Edges, None, Top, Left)

/// A member of each simple kind but dates.
struct Scalars : QZData {
    bool flag = false;
    // Not zero, so that a test can tell an unreadable value, which leaves the default, from one
    // that was read as 0.
    int count = 7;
    int64_t id = 0;
    float share = 0;
    double amount = 0;
    std::string text;

    // The base is visited first, which puts its "lk" ahead of the members here, both in documents
    // and in plans.
    void Fields(FieldVisitor& visit) override {
        QZData::Fields(visit);
        visit("flag", flag);
        visit("count", count);
        visit("id", id);
        visit("share", share);
        visit("amount", amount);
        visit("text", text);
    }
};

// Its optional, enum, vector, map and child list are beyond what a plan handles, so this type is
// read through its visitor.
struct Sample : Scalars {
    std::optional<std::string> note;
    DateTime moment;
    Edges edges = Edges::None;
    Vector3 place;
    TextMap<std::vector<double>> series;
    std::vector<std::shared_ptr<Sample>> children;

    void Fields(FieldVisitor& visit) override {
        Scalars::Fields(visit);
        visit("note", note);
        visit("moment", moment);
        visit("edges", edges);
        visit("place", place);
        visit("series", series);
        visit("children", children);
    }
    // The key covers only these values: a change to count or note, for instance, does not alter
    // it.
    std::string GenerateKey() const override { return RecordKey::Of(flag, id, share, amount, text, edges); }
};

// It adds no members, so only the registered name in a document's "__type" can tell it from its
// base.
struct SpecialSample : Sample {};

/// Names of one length that differ in one letter, first, in the middle or last, for each length that names are
/// compared in a different way: in a visit one letter, fewer than four, fewer than eight, eight and more; in a plan,
/// which compares the length too, up to four letters, up to twelve, and more.
const std::vector<std::string_view> kLookalikeNames = [] {
    constexpr std::string_view kNames =
        "x y  abc xbc axc abx  abcd xbcd abxd abcx  abcde xbcde abxde abcdx  abcdefgh xbcdefgh abcxefgh abcdefgx  "
        "abcdefghijkl xbcdefghijkl abcdefxhijkl abcdefghijkx  "
        "abcdefghijklm xbcdefghijklm abcdefgxijklm abcdefghijklx abcdefghijkxm";
    // The views point into a string literal, which lives as long as the program, so they stay
    // valid after the lambda returns.
    std::vector<std::string_view> names;
    for (const auto name : std::views::split(kNames, ' ')) {
        // Splitting at single spaces yields an empty piece wherever the literal has two in a row.
        if (!name.empty()) names.emplace_back(name.begin(), name.end());
    }
    return names;
}();

/// Kept in a vector, the values are visited; within the record, as an array, they are read by the type's plan.
template <class Values>
struct AnyLookalikes : QZData {
    Values values{};

    AnyLookalikes() {
        // Only the vector has a resize; for the array the requires test is false and the call is
        // never compiled.
        if constexpr (requires { values.resize(0); }) values.resize(kLookalikeNames.size());
    }

    void Fields(FieldVisitor& visit) override {
        // Name and value share an index, so a value read into the wrong member shows up as a wrong
        // number. The array has 32 places for the 27 names, and the rest stay unvisited.
        for (size_t field = 0; field < kLookalikeNames.size(); ++field) visit(kLookalikeNames[field], values[field]);
    }
};
using Lookalikes = AnyLookalikes<std::vector<int>>;
using PlannedLookalikes = AnyLookalikes<std::array<int, 32>>;

/// A member of each simple kind and a list of each, and nothing else.
struct Plain : Scalars {
    DateTime moment;
    std::vector<int> counts;
    std::vector<int64_t> ids;
    std::vector<float> shares;
    std::vector<double> amounts;
    std::vector<std::string> texts;
    std::vector<DateTime> moments;
    /// Room for fewer entries than some documents hold.
    InlineList<double, 2> fewAmounts;
    InlineList<std::string, 2> fewTexts;

    void Fields(FieldVisitor& visit) override {
        Scalars::Fields(visit);
        visit("moment", moment);
        visit("counts", counts);
        visit("ids", ids);
        visit("shares", shares);
        visit("amounts", amounts);
        visit("texts", texts);
        visit("moments", moments);
        visit("fewAmounts", fewAmounts);
        visit("fewTexts", fewTexts);
    }
};

/// The same with one member more that is not simple.
struct PlainAndMore : Plain {
    // An optional has no kind in a plan, so this one member sends the whole type to its visitor
    // and makes it the yardstick for Plain.
    std::optional<int> more;

    void Fields(FieldVisitor& visit) override {
        Plain::Fields(visit);
        visit("more", more);
    }
};

// Globals of one source file are initialized in order, so the list of names above is filled before
// these constructors run.
const RecordType<Sample> kSampleType("Sample");
const RecordType<SpecialSample> kSpecialSampleType("Datas.SpecialSample");
const RecordType<Plain> kPlainType("Plain");
const RecordType<PlainAndMore> kPlainAndMoreType("PlainAndMore");
const RecordType<PlannedLookalikes> kPlannedLookalikesType("PlannedLookalikes");

constexpr DateTime kMoment = sys_days{2024y / 3 / 1} + 9h + 5min + 7s;

using Records = EngineFixture;

TEST_F(Records, ADocumentReadsBackExactly) {
    Sample sample;
    // 2^53 + 1 has no exact double, so this fails if whole numbers pass through floating point.
    sample.id = (int64_t{1} << 53) + 1;
    sample.share = 0.1f;
    sample.amount = -0.0;
    sample.text = "\"용사\"\n\\";
    // An empty text must come back as a text and not as the null of an absent note.
    sample.note = "";
    sample.moment = sys_days{9999y / 12 / 31};
    sample.edges = Edges{3};
    // Inserted ahead of "a" to show that the order of the entries survives; the values are an
    // inexact sum, the largest and the smallest double, and an infinity, which JSON has no number
    // for.
    sample.series["z"] = {0.1 + 0.2, 1.7976931348623157e308, 5e-324, -std::numeric_limits<double>::infinity()};
    sample.series["a"] = {};
    // Declared as Sample but pointing to a derived type, which is the case where the type hint is
    // needed.
    sample.children = {std::make_shared<SpecialSample>()};
    // Locked last, so that the key matches the final values and can be verified again after
    // loading.
    sample.LockProperties();

    const std::string document = JsonStore::ConvertDataToJson(sample);
    const auto loaded = JsonStore::ConvertJsonToData<Sample>(document);
    EXPECT_THAT(document, HasSubstr(R"("__type": "Datas.SpecialSample, Wendrel")"));
    EXPECT_THAT(document, HasSubstr(R"("edges": "Top, Left")"));
    EXPECT_EQ(loaded->series, sample.series);
    EXPECT_TRUE(loaded->VerifyProperties());
    // Writing the loaded record again also catches what == would miss, such as the sign of -0.0.
    EXPECT_EQ(JsonStore::ConvertDataToJson(loaded), document);
}

/// Doubles whose digits go beyond 2^53, or whose power of ten is inexact, which a reader that multiplies its way
/// through the digits gets wrong in the last bit. The first four are floats widened to doubles, as saves hold them.
TEST_F(Records, EveryDoubleReadsBackToTheLastBit) {
    for (const char* text :
         {"434.05242919921875", "916.6143798828125", "112.52900695800781", "108.21582794189453", "0.9210986675838745",
          "980635.7568433395", "0.061139498279377924", "2.2250738585072014e-308", "9007199254740993.0"}) {
        // The same digits are read once as a member and once as a list entry, since the two can
        // take different ways through the reader.
        const std::string json = fmt::format(R"({{"amount":{},"series":{{"a":[{}]}}}})", text, text);
        const auto sample = FromJsonText<Sample>(json);
        // The C library's strtod is the reference. The last text, 2^53 + 1, lies halfway between
        // two doubles and goes to the even one, 9007199254740992.
        EXPECT_EQ(sample.amount, std::strtod(text, nullptr)) << text;
        EXPECT_EQ(sample.series.at("a"), std::vector{sample.amount}) << text;
        EXPECT_EQ(FromJsonText<Sample>(ToJsonText(sample)).amount, sample.amount) << text;
    }
}

TEST_F(Records, EachMemberIsFoundByItsWholeName) {
    PlannedLookalikes record;
    ASSERT_LE(kLookalikeNames.size(), record.values.size());
    // Without a plan, both reads below would use the visitor and the comparison would prove
    // nothing.
    ASSERT_TRUE(RecordPlan::Of(record, sizeof(record)));
    // Written last field first, so that each search passes its lookalikes.
    std::string reversed = "{";
    // The index is tested before it is decremented, so the unsigned counter handles field 0 and
    // stops without wrapping round inside the body.
    for (size_t field = kLookalikeNames.size(); field-- > 0;) {
        reversed += fmt::format(R"("{}":{}{})", kLookalikeNames[field], field, field > 0 ? "," : "}");
    }
    std::vector<std::string> documents{reversed};
    // Each member after one whose name differs from its own in a single letter, where a search looks first: a
    // document for each place of that letter (the last, for a shorter name).
    const size_t longest = std::ranges::max(kLookalikeNames, {}, &std::string_view::size).size();
    // The longest names have 13 letters, which makes 13 documents besides the reversed one.
    for (size_t letter = 0; letter < longest; ++letter) {
        std::string json = "{";
        for (size_t field = 0; field < kLookalikeNames.size(); ++field) {
            std::string other(kLookalikeNames[field]);
            // No name contains '#', so the altered name is always a stray member. For "abc" and
            // letter 5 the index is held at 2, giving "ab#".
            other[std::min(letter, other.size() - 1)] = '#';
            json += fmt::format(R"("{}":-1,"{}":{},)", other, kLookalikeNames[field], field);
        }
        // Turns the comma after the last member into the closing brace.
        json.back() = '}';
        documents.push_back(json);
    }
    for (const std::string& json : documents) {
        const auto visited = FromJsonText<Lookalikes>(json);
        const auto planned = FromJsonText<std::shared_ptr<PlannedLookalikes>>(json);
        for (size_t field = 0; field < kLookalikeNames.size(); ++field) {
            // A -1 here would mean that the altered name was taken for the real one, and a 0 in a
            // later field that the member was not found.
            EXPECT_EQ(visited.values[field], static_cast<int>(field)) << kLookalikeNames[field] << " in " << json;
            EXPECT_EQ(planned->values[field], static_cast<int>(field)) << kLookalikeNames[field] << " in " << json;
        }
    }
}

TEST_F(Records, ARecordOfSimpleMembersIsPlannedByPlace) {
    using enum RecordPlan::Kind;
    Plain record;
    const auto plan = RecordPlan::Of(record, sizeof(record));
    ASSERT_TRUE(plan);
    // Offsets count from the QZData part of the record, the place a reader holding only a base
    // pointer starts from.
    const auto placeOf = [&](const auto& member) {
        return reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(static_cast<QZData*>(&record));
    };
    // Listed in the order of the visits, as the comparison covers order as well as kinds and
    // places.
    const std::vector<std::tuple<std::string, RecordPlan::Kind, ptrdiff_t>> expected{
        {"lk", Inline, placeOf(record.lk)},
        {"flag", Bool, placeOf(record.flag)},
        {"count", Int, placeOf(record.count)},
        {"id", Int64, placeOf(record.id)},
        {"share", Float, placeOf(record.share)},
        {"amount", Double, placeOf(record.amount)},
        {"text", Text, placeOf(record.text)},
        {"moment", Date, placeOf(record.moment)},
        {"counts", Ints, placeOf(record.counts)},
        {"ids", Int64s, placeOf(record.ids)},
        {"shares", Floats, placeOf(record.shares)},
        {"amounts", Doubles, placeOf(record.amounts)},
        {"texts", Texts, placeOf(record.texts)},
        {"moments", Dates, placeOf(record.moments)},
        {"fewAmounts", InlineDoubles, placeOf(record.fewAmounts)},
        {"fewTexts", InlineTexts, placeOf(record.fewTexts)}};
    std::vector<std::tuple<std::string, RecordPlan::Kind, ptrdiff_t>> planned;
    for (const auto& [name, kind, offset] : plan->members) planned.emplace_back(name, kind, offset);
    EXPECT_EQ(planned, expected);

    // One member of another kind, or a member outside the record, and the type keeps its visitor.
    PlainAndMore more;
    EXPECT_FALSE(RecordPlan::Of(more, sizeof(more)));
    Sample sample;
    EXPECT_FALSE(RecordPlan::Of(sample, sizeof(sample)));
    // The size stated is too small by the last member, so fewTexts would end beyond it.
    EXPECT_FALSE(RecordPlan::Of(record, sizeof(record) - sizeof(record.fewTexts)));
}

/// The same record type read by its plan and, with one member more, by visiting its fields, must come out the same.
TEST_F(Records, APlannedRecordReadsAsAVisitedOne) {
    // Returns the record rewritten as JSON or, when the read fails, the error's text, so that both
    // paths must agree on failures too.
    const auto written = [](const std::string& json, auto read) -> std::string {
        try {
            auto tree = Json::parse(ToJsonText(*read(json)));
            // Removes the one member that the planned type lacks; for Plain there is nothing to
            // erase.
            tree.erase("more");
            return tree.dump();
        } catch (const RecordError& error) {
            return error.what();
        }
    };
    // The documents hold well-formed values, lists beyond an inline list's room of two, values of
    // other kinds, repeated and unknown members, a key of 33 characters, lists given as an object
    // or a text, and nothing at all.
    for (
        const std::string json : {
            R"({"lk": "ABC", "flag": true, "count": 3, "id": 9007199254740993, "share": 0.1, "amount": 0.30000000000000004,
                 "text": "용사", "moment": "2024-03-01T09:05:07Z", "counts": [1, 2], "ids": [-9007199254740993],
                 "shares": [0.5], "amounts": [21.94, 1, 200], "texts": ["a", ""], "moments": ["2024-03-01"],
                 "fewAmounts": [0.1, 2], "fewTexts": ["b", "0123456789ABCDEF"]})",
            R"({"fewAmounts": [21.94, 1, 200, 5e-324], "fewTexts": ["a", "", "0123456789ABCDEF", "c"]})",
            R"({"fewAmounts": ["1.5", null, "x"], "fewTexts": [1, true, null], "fewTexts": []})",
            R"({"fewAmounts": {"a": 1}})",
            R"({"fewTexts": "a"})",
            R"({"moments": [], "texts": ["x"], "count": 4, "stray": [1], "flag": false,
                 "count": 5, "lk": "0123456789ABCDEF0123456789ABCDEF0"})",
            R"({"flag": "TRUE", "count": "12", "id": 2.5, "share": "1.5", "text": 1.5, "moment": "2024-03-01 09:05:07",
                 "amounts": ["1.5", null, 2, "x"], "counts": null, "texts": [1, true], "lk": 12})",
            R"({"count": null, "text": null, "amount": "Infinity", "shares": [3000000000]})",
            R"({"count": 1, "counts": {"a": 1}})",
            R"({"texts": "a"})",
            R"({})",
        }) {
        // The planned result is the common measure: it is held against the visited type first,
        // then against the same type read as a plain value instead of behind a pointer.
        const std::string planned =
            written(json, [](const std::string& text) { return FromJsonText<std::shared_ptr<Plain>>(text); });
        EXPECT_EQ(
            planned,
            written(json, [](const std::string& text) { return FromJsonText<std::shared_ptr<PlainAndMore>>(text); }))
            << json;
        EXPECT_EQ(
            planned,
            written(json, [](const std::string& text) { return std::make_shared<Plain>(FromJsonText<Plain>(text)); }))
            << json;
    }
}

/// Also past its room, and with values of other kinds, an inline list holds and writes what a vector does.
TEST_F(Records, AnInlineListReadsAndWritesAsAVector) {
    // The three rows leave the inline lists empty, fill both places exactly, and go past them.
    for (const auto& [amounts, texts] : std::vector<std::pair<std::string, std::string>>{
             {"[]", "[]"},
             {"[0.1, 2]", R"(["a", "0123456789ABCDEF"])"},
             {R"([21.94, 1, 200, 5e-324, "1.5"])", R"(["a", "", "0123456789ABCDEF", "c", 1, true])"}}) {
        // Each array goes into the document twice, once for the vector and once for the inline
        // list, so any difference comes from the container.
        const std::string json =
            fmt::format(R"({{"amounts": {0}, "fewAmounts": {0}, "texts": {1}, "fewTexts": {1}}})", amounts, texts);
        const auto read = FromJsonText<std::shared_ptr<Plain>>(json);
        EXPECT_TRUE(std::ranges::equal(read->fewAmounts, read->amounts)) << json;
        EXPECT_TRUE(std::ranges::equal(read->fewTexts, read->texts)) << json;
        // The record is copied in depth before it is written, which shows that the copy keeps the
        // entries beyond the inline room as well.
        const auto written = Json::parse(ToJsonText(*read->DeepCopy<Plain>()));
        EXPECT_EQ(written["fewAmounts"], written["amounts"]) << json;
        EXPECT_EQ(written["fewTexts"], written["texts"]) << json;
    }
}

/// Whatever its length, a text is read whole and no more, as a member and as a list's entry: as short as a string
/// keeps within itself or longer, and each with more texts after it, since the reader copies a short text's room.
TEST_F(Records, ATextOfAnyLengthReadsBackAsItWas) {
    // The lengths crowd around 15, the longest text that a string of libstdc++ or MSVC holds
    // without allocating.
    for (const size_t length : {0, 1, 14, 15, 16, 17, 40}) {
        std::string text;
        for (size_t letter = 0; letter < length; ++letter) text += static_cast<char>('a' + letter % 26);
        // The neighbour is made of Z, a letter the tested texts do not contain, so reading too far
        // would show at once.
        const std::string longer(40, 'Z');
        Plain plain;
        plain.text = text;
        // Escapes take less room once read than in the document.
        plain.texts = {text, longer, text + "\"\\\n", "", longer};
        // The third entry exceeds the room of two, so short and long texts are also tried where
        // the list has to grow.
        plain.fewTexts = {text, longer, text};
        const auto read = JsonStore::ConvertJsonToData<Plain>(JsonStore::ConvertDataToJson(plain));
        EXPECT_EQ(read->text, text) << length;
        // The texts hold no zero byte, so strlen finds the right length only if the terminator
        // sits directly after the last letter.
        EXPECT_EQ(std::strlen(read->text.c_str()), length);
        EXPECT_EQ(read->texts, plain.texts) << length;
        EXPECT_TRUE(std::ranges::equal(read->fewTexts, plain.fewTexts)) << length;
    }
}

TEST_F(Records, AKeyOfAnyLengthReadsBackAsItWas) {
    // A digest key has 32 characters; the lengths just below and above it, and a far longer one,
    // must work as well.
    for (const size_t length : {0, 1, 31, 32, 33, 200}) {
        Plain plain;
        std::string key;
        for (size_t letter = 0; letter < length; ++letter) key += static_cast<char>('A' + letter % 26);
        plain.lk = key;
        const auto read = JsonStore::ConvertJsonToData<Plain>(JsonStore::ConvertDataToJson(plain));
        EXPECT_EQ(std::string_view(read->lk), key) << length;
        // Taken before the original's key changes, so the checks below fail if the two records
        // share their key's storage.
        const auto copy = read->Clone<Plain>();
        read->lk = "other";
        EXPECT_EQ(std::string_view(read->lk), "other") << length;
        EXPECT_EQ(std::string_view(copy->lk), key) << length;
        // Assigning a key to itself must not release or overwrite the text while it is being read.
        copy->lk = copy->lk;
        EXPECT_EQ(std::string_view(copy->lk), key) << length;
    }
}

TEST_F(Records, CompactJsonHasNoHintsAndIsAlwaysValid) {
    Sample sample;
    // JSON has no number for NaN, so it is written as the text "NaN", which the reader turns back
    // into the value.
    sample.amount = std::numeric_limits<double>::quiet_NaN();
    // This byte alone is not valid UTF-8 and is written as the replacement character, U+FFFD.
    sample.text = "\xff";
    // The fraction of a second is dropped in writing: 09:05:07.8 goes out as 09:05:07, not rounded
    // up to 08.
    sample.moment = kMoment + 800ms;
    sample.place = {1, 2.5f, 0};
    const std::string json = ToJsonText(sample);
    EXPECT_EQ(json, R"({"lk":"","flag":false,"count":7,"id":0,"share":0,"amount":"NaN","text":"�","note":null,)"
                    R"("moment":"2024-03-01T09:05:07Z","edges":"None","place":{"x":1,"y":2.5,"z":0},)"
                    R"("series":{},"children":[]})");
    EXPECT_TRUE(std::isnan(FromJsonText<Sample>(json).amount));
}

TEST_F(Records, SimpleValuesAreReadLeniently) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. What cannot become an int,
    // such as null, "12x", a list or 3000000000, leaves the default of 7.
    for (const auto& [json, count] : {std::pair{"2.5", 2},
                                      {"3.5", 4},
                                      {R"("12")", 12},
                                      {"true", 1},
                                      {"null", 7},
                                      {R"("12x")", 7},
                                      {"3000000000", 7},
                                      {"[]", 7}}) {
        EXPECT_EQ(FromJsonText<Sample>(std::string(R"({"count": )") + json + "}").count, count) << json;
    }
    const auto sample = FromJsonText<Sample>(R"({"flag": "TRUE", "text": 1.5, "id": "9007199254740993",
        "edges": "Nowhere", "series": [], "children": [null, {}], "stray": 1})");
    EXPECT_TRUE(sample.flag);
    EXPECT_EQ(sample.text, "1.5");
    // The quoted id is 2^53 + 1, which proves that texts are read as whole numbers and not by way
    // of a double.
    EXPECT_EQ(sample.id, 9007199254740993);
    EXPECT_EQ(sample.edges, Edges::None);
    // The null child is dropped and only the empty object becomes a record.
    EXPECT_EQ(sample.children.size(), 1u);
    // A list of simple values takes each entry as a member of its own, and a null list as an empty one.
    const auto series = FromJsonText<Sample>(R"({"series": {"a": ["1.5", null, 2, "x"], "b": null}})").series;
    // An entry has no earlier default to keep, so null and "x" turn into 0 and still take their
    // place in the list.
    EXPECT_EQ(series.at("a"), (std::vector<double>{1.5, 0, 2, 0}));
    EXPECT_TRUE(series.at("b").empty());
}

TEST_F(Records, DatesAreReadInTheUsualForms) {
    // The last form carries an offset: 18:05:07 at +09:00 is 09:05:07 in UTC.
    for (const char* text : {"2024-03-01T09:05:07Z", "2024-03-01 09:05:07", "2024-03-01T18:05:07.000+09:00"}) {
        EXPECT_EQ(ParseDate(text), kMoment) << text;
    }
    EXPECT_EQ(ParseDate("2024-03-01"), floor<days>(kMoment));
    // Dates are checked against the calendar, so 30 February fails even in a leap year, and text
    // left over after a date spoils it.
    for (const char* text : {"", "2024-02-30", "2024-03-01T25:00:00", "2024-03-01x"})
        EXPECT_FALSE(ParseDate(text)) << text;
}

TEST_F(Records, ADocumentOfAnotherShapeIsRefused) {
    // An empty document and a bare null give an empty pointer and no error, so callers have to
    // test the result.
    EXPECT_FALSE(JsonStore::ConvertJsonToData<Sample>(""));
    EXPECT_FALSE(JsonStore::ConvertJsonToData<Sample>("null"));
    // Unlike a wrong simple value, a wrong structure throws: text cut short, a list for an object,
    // a type that is unknown or is not a Sample, or a number where a list belongs.
    for (const char* json : {"{", "[1]", R"({"__type": "Nothing, Wendrel"})", R"({"__type": "NetworkData, Wendrel"})",
                             R"({"children": 3})", R"({"series": [1]})", R"({"series": {"a": 3}})"}) {
        EXPECT_THROW(JsonStore::ConvertJsonToData<Sample>(json), RecordError) << json;
    }
}

TEST_F(Records, AReplyKeepsItsItemsUntilAsked) {
    const auto reply = FromJsonText<NetworkData>(
        R"({"now": "never", "items": {"none": null, "rows": [{"__type": "Datas.SpecialSample, Wendrel", "count": 1}]}})");
    // A date that cannot be read leaves the member empty and does not fail the reply.
    EXPECT_FALSE(reply.now);
    // Fetching is where an item is converted, so the null under "none" goes unnoticed until it is
    // asked for as an int.
    EXPECT_THROW(reply.items.Get<int>("none"), RecordError);

    // Written and read again before any item is fetched, so the rows must keep their type hints
    // through the round trip; the cast below depends on them.
    JsonMap cached = JsonStore::ConvertJsonToData<NetworkData>(JsonStore::ConvertDataToJson(reply))->items;
    const auto rows = cached.Get<std::vector<std::shared_ptr<Sample>>>("rows");
    EXPECT_TRUE(std::dynamic_pointer_cast<SpecialSample>(rows.at(0)));

    // Changes a temporary copy, which must not write through to the map it was copied from.
    JsonMap(cached).Set("extra", 1);
    EXPECT_FALSE(cached.Contains("extra"));
}

/// The records of a read share the reader's larger blocks, and a few kept after it must stay whole while the rest
/// are freed and their room is read into again; the sanitizer build tells a block given back too soon or never.
TEST_F(Records, ARecordKeptAfterItsReadOutlivesTheOthers) {
    const auto readList = [](int first) {
        std::string json = "[";
        for (int entry = 0; entry < 300; ++entry) {
            // The text is too long to stay inside the string, and the empty child adds a nested
            // record, so each entry owns more than its own block.
            json +=
                fmt::format(R"({}{{"id": {}, "text": "a text of more than fifteen letters {}", "children": [{{}}]}})",
                            entry > 0 ? "," : "", first + entry, first + entry);
        }
        json += "]";
        // Long enough for its records to be carved.
        EXPECT_GE(json.size(), RecordArena::kShortestText);
        return FromJsonText<std::vector<std::shared_ptr<Sample>>>(json);
    };
    std::vector<std::shared_ptr<Sample>> kept;
    for (int read = 0; read < 3; ++read) {
        const auto list = readList(read * 1000);
        // Keeps entries 0, 37 and so on up to 296, nine from each read; the other records are
        // freed when the list goes out of scope, before the next read begins.
        for (size_t entry = 0; entry < list.size(); entry += 37) kept.push_back(list[entry]);
    }
    // Half of them freed on another thread, as a record can be.
    std::vector leaving(kept.begin() + std::ssize(kept) / 2, kept.end());
    // Drops this thread's hold on the records that were just copied to leaving, so those copies
    // become the last owners.
    kept.resize(kept.size() / 2);
    // Moved into the thread and cleared there, so the records are destroyed on that thread; the
    // join makes sure of it before the next read.
    std::thread([leaving = std::move(leaving)]() mutable { leaving.clear(); }).join();
    // Reads again while the kept records are alive, so any room given back too early would be
    // overwritten before the checks.
    const auto later = readList(5000);
    for (const auto& sample : kept) {
        // The expected text is built from the record's own id, which ties the two together without
        // remembering where each came from.
        EXPECT_EQ(sample->text, fmt::format("a text of more than fifteen letters {}", sample->id));
        EXPECT_EQ(sample->children.size(), 1u);
    }
    EXPECT_EQ(later.back()->id, 5299);
}

TEST_F(Records, ACloneSharesWhatADeepCopyDoesNot) {
    Sample sample;
    sample.children = {std::make_shared<SpecialSample>()};
    sample.children[0]->children = {std::make_shared<Sample>()};
    // The vectors compare pointers, so equality means that the clone refers to the very same
    // children.
    EXPECT_EQ(sample.Clone<Sample>()->children, sample.children);

    const auto copy = sample.DeepCopy<Sample>();
    // The hints are part of the documents, so this also shows that the copied child is still a
    // SpecialSample.
    EXPECT_EQ(JsonStore::ConvertDataToJson(copy), JsonStore::ConvertDataToJson(sample));
    // Looks two levels down, because a copy that stopped at the first level would still share this
    // grandchild.
    EXPECT_NE(copy->children[0]->children[0], sample.children[0]->children[0]);
}

TEST_F(Records, TheKeyDigestsTheValuesDefaultTexts) {
    // This is the MD5 of "abc" in capital hex digits: the values are joined without separators,
    // and a list adds its entries one after another.
    EXPECT_EQ(RecordKey::Of("a", std::vector<std::string>{"b", "c"}), "900150983CD24FB0D6963F7D28E17F72");
    // The expected string shows the text of each value: True with a capital, 0.1 for the float,
    // 0.3 for the inexact sum, 1E+15, and the enum's name.
    EXPECT_EQ(RecordKey::Of(true, 0.1f, 0.1 + 0.2, 1e15, Edges::Top), QZData::ComputeHash("True0.10.31E+15Top"));
}

TEST_F(Records, OnlyAKeyThatMatchedIsRenewed) {
    Sample sample;
    sample.LockProperties();
    EXPECT_TRUE(sample.VerifyAction([&] {
        sample.id = 1;
        // The outer action has already changed the id, so the key is out of date here; a nested
        // call must still count as matching.
        EXPECT_TRUE(sample.VerifyAction([&] { sample.id = 2; }));
    }));
    EXPECT_THROW(sample.VerifyAction([&] {
        sample.id = 3;
        throw std::runtime_error("halfway");
    }),
                 std::runtime_error);
    // The throw came after the id was changed, yet the key fits, so it is renewed on the way out
    // of a failed action too.
    EXPECT_TRUE(sample.VerifyProperties());

    sample.id = 4;
    // The id was changed outside an action, so the key no longer fits. The action still runs, as
    // the 5 below shows, but the call returns false and the mismatch stays visible.
    EXPECT_FALSE(sample.VerifyAction([&] { sample.id = 5; }));
    EXPECT_EQ(sample.id, 5);
    EXPECT_FALSE(sample.VerifyProperties());
}

TEST_F(Records, TheLocalStoreEnciphersAndFallsBackOnResources) {
    Platform platform({.dataFolder = scratch / "data"});
    Sample sample;
    sample.text = "secret";
    // The returned document is the plain text, while the preferences hold the enciphered form.
    const std::string document = JsonStore::SaveJson("entry", sample, "key");
    EXPECT_THAT(document, HasSubstr("secret"));
    EXPECT_THAT(platform.preferences.GetString("entry"), testing::Not(HasSubstr("secret")));
    EXPECT_EQ(JsonStore::LoadJson<Sample>("entry", "key")->text, "secret");
    // A wrong key gives an empty pointer and does not throw.
    EXPECT_FALSE(JsonStore::LoadJson<Sample>("entry", "other key"));

    // With the last argument true, the entry cannot be loaded until a resource of the same name
    // exists.
    JsonStore::SaveJson("builtIn", sample, "key", true);
    EXPECT_FALSE(JsonStore::LoadJson<Sample>("builtIn", "key"));
    // Enciphered with the same key that loading uses; the line break at the end, as a text file
    // may have, must not disturb deciphering.
    AddResource("Json/builtIn.json", Security::AES_encrypt(document, "key") + "\n");
    EXPECT_EQ(JsonStore::LoadJson<Sample>("builtIn", "key")->text, "secret");
}

}  // namespace
