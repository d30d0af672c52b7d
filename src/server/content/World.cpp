/*
 * Loads the server's own world from up to three JSON files in one folder. Each file is optional,
 * and a missing one leaves its member at the empty default. Parties and guild items pass through a
 * check function before they are copied, so that later readers can rely on their members.
 */
#include "server/content/World.h"

#include <fmt/format.h>

#include "server/content/ContentFile.h"

namespace server {
namespace {

// The list must already be sorted, because nothing here sorts it. Equal powers may follow each
// other: 1, 1, 3 passes, while 3, 2 fails. As the comparison starts from 0, a negative first power
// fails too.
void CheckParties(const ContentFile& file) {
    const Json& parties = MemberOf(file.json(), "parties");
    if (!parties.is_array()) file.Fail("\"parties\" must be a list");
    double lastPower = 0;
    for (const Json& party : parties) {
        const Json& power = MemberOf(party, "power");
        if (!power.is_number() || power.get<double>() < lastPower) file.Fail("the parties must go up in power");
        lastPower = power.get<double>();
        for (const char* text : {"heroes", "equips"}) {
            if (!MemberOf(party, text).is_string()) file.Fail(fmt::format("a party lacks its \"{}\"", text));
        }
    }
    if (!MemberOf(file.json(), "names").is_array()) file.Fail("\"names\" must be a list");
}

// One item without a text code or without one of the seven numbers fails the whole file.
void CheckGuildItems(const ContentFile& file) {
    const Json& items = MemberOf(file.json(), "items");
    if (!items.is_array()) file.Fail("\"items\" must be a list");
    for (const Json& item : items) {
        if (!MemberOf(item, "code").is_string()) file.Fail("an item lacks its \"code\"");
        for (const char* number :
             {"maxLevel", "price", "pricePerLevel", "required", "requiredPerLevel", "valuePerLevel", "marks"}) {
            if (!MemberOf(item, number).is_number()) file.Fail(fmt::format("an item lacks its \"{}\"", number));
        }
    }
}

}  // namespace

World::World(const std::filesystem::path& folder) {
    if (const auto path = folder / "parties.json"; exists(path)) {
        const ContentFile file(path, Json::value_t::object);
        // The check has to run before the members are taken, since operator[] does not report a
        // missing key.
        CheckParties(file);
        parties = file.json()["parties"];
        for (const Json& name : file.json()["names"]) {
            // CheckParties only makes sure that the names are a list; an element that is not a
            // text is left out here.
            if (name.is_string()) names.push_back(name);
        }
    }
    if (const auto path = folder / "rankRewards.json"; exists(path)) {
        // Kept as one object by league name, from which Arena::Settle picks the rewards of the
        // league that it settles.
        rankRewards = ContentFile(path, Json::value_t::object).json();
    }
    if (const auto path = folder / "guildItems.json"; exists(path)) {
        const ContentFile file(path, Json::value_t::object);
        CheckGuildItems(file);
        guildItems = file.json()["items"];
    }
}

}  // namespace server
