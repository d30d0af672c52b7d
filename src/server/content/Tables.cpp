/*
 * Gathers the definition tables from a folder with one file for each into a single JSON object,
 * led by the list of rules. For each file that is read, a new checker goes through the rows from
 * top to bottom, and a row that passes is given its type hint and appended to the result. Skill
 * codes are looked up in that same result, which is why the order of the rules matters. The first
 * fault ends the load.
 */
#include "server/content/Tables.h"

#include <map>
#include <vector>

#include <fmt/format.h>

#include "server/content/ContentFile.h"

namespace server {
namespace {

struct TableRule {
    std::string name;
    std::string rowType;
    /// Together they tell the rows apart. Every row needs the first; the others may be left at their defaults.
    std::vector<std::string> keyMembers;
    // Without its file, such a table still appears in the result, as an empty list.
    bool mayBeAbsent = false;
    /// Members that hold the code of a skill, or nothing.
    std::vector<std::string> skillMembers;
};

// The skills come before the table that refers to them.
const TableRule kTableRules[] = {
    {"upgradeBases", "UpgradeBase", {"code"}},
    {"skillBases", "SkillBase", {"code"}},
    {"equipBases", "EquipBase", {"grade", "type", "group", "line"}},
    {"runeBases", "RuneBase", {"code"}},
    {"creatureBases", "CreatureBase", {"code"}, false, {"normalSkillCode", "activeSkillCode", "buffSkillCode"}},
    {"rewardBases", "RewardBase", {"code"}, true},
    {"noticeBases", "NoticeBase", {"code"}, true},
    {"nameBases", "NameBase", {"code", "gen"}},
    {"tipBases", "TipBase", {"tip"}},
    {"kdTileBases", "KdTileBase", {"id"}, true},
    {"kdStructureBases", "KdStructureBase", {"type"}, true},
};

/// Checks the rows of one table, each against those before it.
class RowChecker {
public:
    RowChecker(const ContentFile& file, const TableRule& rule, const Json& skills)
        : file(file), rule(rule), skills(skills) {}

    void Check(const Json& row) {
        // Counted before the checks, so that a fault in the first row names row 1.
        ++rowNumber;
        if (!row.is_object()) Fail("a row must be an object");
        CheckKey(row);
        CheckKinds(row);
        for (const std::string& member : rule.skillMembers) CheckSkill(TextOf(row, member));
    }

private:
    void CheckKey(const Json& row) {
        if (rule.keyMembers.empty()) return;
        const Json& first = MemberOf(row, rule.keyMembers.front());
        // A 0 counts as present, unlike null or an empty text.
        if (first.is_null() || first == "") Fail(fmt::format("\"{}\" is missing", rule.keyMembers.front()));

        std::vector<std::string> values;
        // Dumped texts keep their quotes, so the number 1 and the text "1" make different keys,
        // and a space inside a text cannot pass for the one that joins two members.
        for (const std::string& member : rule.keyMembers) values.push_back(MemberOf(row, member).dump());
        // `emplace` leaves an existing entry as it is, so the fault can name the earlier row.
        const auto [entry, isNew] = rowsByKey.emplace(fmt::to_string(fmt::join(values, " ")), rowNumber);
        if (!isNew) Fail(fmt::format("the key {} is already that of row {}", entry->first, entry->second));
    }

    void CheckKinds(const Json& row) {
        for (const auto& [name, value] : row.items()) {
            if (value.is_null()) continue;
            // The first value that is not null settles the member's kind for the table. Whole and
            // fractional numbers share one type name, so 1 and 1.5 may stand in the same column,
            // but 1 and "1" may not.
            const std::string& kind = kindsByMember.try_emplace(name, value.type_name()).first->second;
            if (kind != value.type_name()) {
                Fail(fmt::format("\"{}\" is a {} here but a {} in the rows above", name, value.type_name(), kind));
            }
        }
    }

    void CheckSkill(const std::string& code) const {
        const auto hasCode = [&](const Json& skill) { return TextOf(skill, "code") == code; };
        if (!code.empty() && std::none_of(skills.begin(), skills.end(), hasCode)) {
            Fail(fmt::format("there is no skill \"{}\"", code));
        }
    }

    [[noreturn]] void Fail(const std::string& fault) const { file.Fail(fmt::format("row {}: {}", rowNumber, fault)); }

    const ContentFile& file;
    const TableRule& rule;
    const Json& skills;
    int rowNumber = 0;
    std::map<std::string, int> rowsByKey;
    std::map<std::string, std::string> kindsByMember;
};

}  // namespace

Json LoadTables(const std::filesystem::path& folder, const std::string& assemblyName) {
    Json tables = Json::object();
    for (const TableRule& rule : kTableRules) {
        // The key is added before the references into `tables` are used. No other may be added
        // while `rows` and the checker's skills are in use, because the ordered kind of JSON may
        // move its members as it grows.
        Json& rows = tables[rule.name] = Json::array();
        const std::filesystem::path path = folder / (rule.name + ".json");
        if (rule.mayBeAbsent && !exists(path)) continue;

        const ContentFile file(path, Json::value_t::array);
        RowChecker checker(file, rule, MemberOf(tables, "skillBases"));
        const std::string typeHint = TypeHint(rule.rowType, assemblyName);
        for (const Json& row : file.json()) {
            checker.Check(row);
            rows.push_back(AsRecord(typeHint, row));
        }
    }
    return tables;
}

}  // namespace server
