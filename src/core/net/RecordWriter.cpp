/*
 * Turns a tree of visited values into JSON text in one pass. WriteVisited hands a writer to the
 * root callback, and each visit appends to the same string, with records, lists and maps nesting
 * through further visits. Document style adds type hints, line breaks and tabs. Commas and
 * indentation depend on two shared fields, so each Open needs its matching Close.
 */
#include <algorithm>
#include <bit>

#include "core/app/Settings.h"
#include "core/net/CustomConverter.h"
#include "core/net/JsonMap.h"
#include "core/net/RecordJson.h"
#include "core/net/RecordType.h"
#include "core/net/ValueText.h"
#include "platform/codec/JsonText.h"

namespace {

/// Appends straight to a text, since a whole save has to be written within a frame.
class RecordWriter : public FieldVisitor {
public:
    explicit RecordWriter(JsonStyle style) : isDocument(style == JsonStyle::Document) {}

    std::string out;

private:
    void Visit(bool& value) override { CustomConverter::WriteSimpleJson(out, value); }
    void Visit(int& value) override { CustomConverter::WriteSimpleJson(out, int64_t{value}); }
    void Visit(int64_t& value) override { CustomConverter::WriteSimpleJson(out, value); }
    void Visit(float& value) override { CustomConverter::WriteSimpleJson(out, value); }
    void Visit(double& value) override { CustomConverter::WriteSimpleJson(out, value); }
    void Visit(std::string& value) override { WriteText(value); }
    void Visit(InlineText& value) override { WriteText(value); }
    void Visit(DateTime& value) override { WriteText(DateText(value)); }
    void Visit(Vector3& value) override { CustomConverter::WriteJson(out, value); }
    // This writer's depth does not reach the map's text, which is the same in both styles.
    void Visit(JsonMap& value) override { out += ToCompactJson(value.json()); }

    void Visit(QZData& record) override {
        Open('{');
        if (isDocument) {
            // The hint comes before the fields. An unregistered type throws here, but only in
            // Document style.
            BeginMember(kTypeHintMember);
            WriteText(RecordRegistry::Of(typeid(record)).name + ", " + Settings::Get().assemblyName);
        }
        record.Fields(*this);
        Close('}');
    }

    void Field(std::string_view name, FunctionRef<void()> visitValue) override {
        BeginMember(name);
        visitValue();
    }

    // An exact name wins, then a list of flags, then the plain number, so a value without a name
    // is still written.
    void VisitEnum(int& number, const EnumTable& table) override {
        const auto named = std::ranges::find(table, number, &Enumerator<int>::value);
        if (named != table.end()) return WriteText(named->name);
        const std::string flags = FlagNames(number, table);
        flags.empty() ? Visit(number) : WriteText(flags);
    }

    void VisitPointer(QZData* record, const std::type_info&, Assign) override {
        if (VisitPresence(record != nullptr)) Visit(*record);
    }

    // Writes the null itself; the caller writes a value only when this returns true.
    bool VisitPresence(bool isPresent) override {
        if (!isPresent) out += "null";
        return isPresent;
    }

    void VisitList(size_t size, FunctionRef<void(size_t)> visitEntry) override {
        Open('[');
        FieldVisitor::VisitList(size, [&](size_t index) {
            BeginEntry();
            visitEntry(index);
        });
        Close(']');
    }

    void VisitMap(size_t size, NextKey nextKey, VisitEntry visitEntry) override {
        Open('{');
        FieldVisitor::VisitMap(size, nextKey, [&](std::string_view key) {
            BeginMember(key);
            visitEntry(key);
        });
        Close('}');
    }

    /// Empty unless the enumeration is a set of flags and they make up the number.
    static std::string FlagNames(int number, const EnumTable& table) {
        std::string names;
        for (const auto& [value, name] : table) {
            // One value with several bits rules out flags: a table of 1, 2 and 3 writes 5 as a
            // number.
            if (std::popcount(static_cast<unsigned>(value)) > 1) return "";
            if ((number & value) == 0) continue;
            names.append(names.empty() ? "" : ", ").append(name);
            // Clearing the bit keeps a second name for it out. With flags 1 and 2, 3 leaves 0 and
            // gives both names, while 5 leaves 4 and gives none.
            number &= ~value;
        }
        return number == 0 ? names : "";
    }

    void WriteText(std::string_view text) { CustomConverter::WriteSimpleJson(out, text); }

    void BreakLine() {
        if (isDocument) out.append(1, '\n').append(depth, '\t');
    }

    void Open(char bracket) {
        out += bracket;
        ++depth;
        isEmpty = true;
    }

    void Close(char bracket) {
        // Depth drops before the line break, so the bracket lines up with the line that opened it.
        // An empty list stays "[]".
        --depth;
        if (!isEmpty) BreakLine();
        out += bracket;
        // The closed value is itself an entry of the outer list or object, so in [[],1] the 1 gets
        // its comma.
        isEmpty = false;
    }

    void BeginEntry() {
        if (!isEmpty) out += ',';
        isEmpty = false;
        BreakLine();
    }

    void BeginMember(std::string_view name) {
        BeginEntry();
        WriteText(name);
        out += isDocument ? ": " : ":";
    }

    const bool isDocument;
    size_t depth = 0;
    /// Of the innermost open list or object.
    bool isEmpty = true;
};

}  // namespace

std::string WriteVisited(JsonStyle style, VisitRoot root) {
    RecordWriter writer(style);
    root(writer);
    // A member is not moved on return by itself; without the move the whole text would be copied.
    return std::move(writer.out);
}
