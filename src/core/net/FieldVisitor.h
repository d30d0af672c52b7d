#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/net/InlineList.h"
#include "core/net/QZData.h"
#include "engine/base/EnumNames.h"
#include "engine/time/Clock.h"

class JsonMap;
struct Vector3;

/// Walks the saved members of a record: `visit("title", title)`. A member is a bool, int, int64_t, float, double,
/// std::string, InlineText, DateTime, Vector3, JsonMap, described enumeration, record or shared pointer to a record,
/// or a std::optional, std::vector, InlineList or text-keyed map of any of these.
///
/// The templates here only hide a member's type behind a few callbacks, so the visitors themselves are compiled once.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class Member>
    void operator()(std::string_view name, Member& member) {
        if constexpr (SimpleMember<Member>) {
            VisitField(name, member);
        } else {
            Field(name, [&] { Visit(member); });
        }
    }

    virtual void Visit(bool&) {}
    virtual void Visit(int&) {}
    virtual void Visit(int64_t&) {}
    virtual void Visit(float&) {}
    virtual void Visit(double&) {}
    virtual void Visit(std::string&) {}
    virtual void Visit(InlineText&) {}
    virtual void Visit(DateTime&) {}
    virtual void Visit(Vector3&) {}
    virtual void Visit(JsonMap&) {}
    /// A record held by value.
    virtual void Visit(QZData& record) { record.Fields(*this); }

    template <DescribedEnum Enum>
    void Visit(Enum& member) {
        static const EnumTable table = [] {
            EnumTable all;
            for (const auto& each : Enumerators<Enum>()) all.push_back({static_cast<int>(each.value), each.name});
            return all;
        }();
        int number = static_cast<int>(member);
        VisitEnum(number, table);
        if (IsReading()) member = static_cast<Enum>(number);
    }

    template <std::derived_from<QZData> Record>
    void Visit(std::shared_ptr<Record>& member) {
        VisitPointer(member.get(), typeid(Record), [&](std::shared_ptr<QZData> record) {
            // Nearly every record is of its member's own type, which takes no search of the type's bases.
            if (record && typeid(*record) == typeid(Record)) {
                member = std::static_pointer_cast<Record>(std::move(record));
            } else {
                member = std::dynamic_pointer_cast<Record>(std::move(record));
            }
            return member != nullptr;
        });
    }

    template <class Value>
    void Visit(std::optional<Value>& member) {
        if (!VisitPresence(member.has_value())) return member.reset();
        Visit(member ? *member : member.emplace());
    }

    /// A date that cannot be read is no date, rather than the start of 1970.
    void Visit(std::optional<DateTime>& member);

    /// Reading leaves out the nulls in a list of records, so nobody has to test for them.
    template <class Value>
    void Visit(std::vector<Value>& member) {
        if constexpr (SimpleMember<Value>) {
            VisitSimpleList(member);
        } else {
            VisitEach(member);
        }
    }

    template <class Value>
    void Visit(AnyInlineList<Value>& member) {
        if constexpr (requires { VisitSimpleList(member); }) {
            VisitSimpleList(member);
        } else {
            VisitEach(member);
        }
    }

    template <class Map>
    requires std::same_as<typename Map::key_type, std::string>
    void Visit(Map& member) {
        if (IsReading()) {
            member.clear();
            if constexpr (requires { member.reserve(size_t{}); }) member.reserve(MapLength());
        }
        auto next = member.begin();
        // Only a reader makes entries; any other visitor visits each entry just after taking its key, so the entry
        // is the one at `next`, and needs no lookup.
        VisitMap(
            member.size(), [&]() -> const std::string& { return next->first; },
            [&](std::string_view key) {
                if (IsReading()) return Visit(member[std::string(key)]);
                if constexpr (requires { next.value(); }) {
                    Visit(next.value());
                } else {
                    Visit(next->second);
                }
                ++next;
            });
    }

protected:
    using EnumTable = std::vector<Enumerator<int>>;
    /// Puts a record, or null, in a pointer member; false unless the member then holds a record.
    using Assign = FunctionRef<bool(std::shared_ptr<QZData>)>;
    using NextKey = FunctionRef<const std::string&()>;
    using VisitEntry = FunctionRef<void(std::string_view)>;

    /// The members that a reader can fill in one call each, where `Field` and `Visit` take two and a callback.
    /// Reading a save is mostly these.
    template <class Member>
    static constexpr bool SimpleMember =
        std::same_as<Member, bool> || std::same_as<Member, int> || std::same_as<Member, int64_t> ||
        std::same_as<Member, float> || std::same_as<Member, double> || std::same_as<Member, std::string> ||
        std::same_as<Member, InlineText> || std::same_as<Member, DateTime>;

    virtual void VisitField(std::string_view name, bool& member) { VisitAnyField(name, member); }
    virtual void VisitField(std::string_view name, int& member) { VisitAnyField(name, member); }
    virtual void VisitField(std::string_view name, int64_t& member) { VisitAnyField(name, member); }
    virtual void VisitField(std::string_view name, float& member) { VisitAnyField(name, member); }
    virtual void VisitField(std::string_view name, double& member) { VisitAnyField(name, member); }
    virtual void VisitField(std::string_view name, std::string& member) { VisitAnyField(name, member); }
    virtual void VisitField(std::string_view name, InlineText& member) { VisitAnyField(name, member); }
    virtual void VisitField(std::string_view name, DateTime& member) { VisitAnyField(name, member); }
    // A list of bools is not a vector of bool references, and no record holds one.
    virtual void VisitSimpleList(std::vector<int>& member) { VisitEach(member); }
    virtual void VisitSimpleList(std::vector<int64_t>& member) { VisitEach(member); }
    virtual void VisitSimpleList(std::vector<float>& member) { VisitEach(member); }
    virtual void VisitSimpleList(std::vector<double>& member) { VisitEach(member); }
    virtual void VisitSimpleList(std::vector<std::string>& member) { VisitEach(member); }
    virtual void VisitSimpleList(std::vector<DateTime>& member) { VisitEach(member); }
    // The inline lists that records hold.
    virtual void VisitSimpleList(AnyInlineList<double>& member) { VisitEach(member); }
    virtual void VisitSimpleList(AnyInlineList<std::string>& member) { VisitEach(member); }

    template <class Member>
    void VisitAnyField(std::string_view name, Member& member) {
        Field(name, [&] { Visit(member); });
    }

    template <class List>
    void VisitEach(List& member) {
        if (IsReading()) {
            member.clear();
            member.reserve(ListLength());
        }
        VisitList(member.size(), [&](size_t index) {
            if (index == member.size()) member.emplace_back();
            Visit(member[index]);
        });
        if constexpr (requires { typename List::value_type::element_type; }) {
            if (IsReading()) std::erase(member, nullptr);
        }
    }

    virtual bool IsReading() const { return false; }
    virtual void Field(std::string_view /*name*/, FunctionRef<void()> visitValue) { visitValue(); }
    virtual void VisitEnum(int& /*number*/, const EnumTable&) {}
    virtual void VisitPointer(QZData* record, const std::type_info& declared, Assign assign) = 0;
    /// Whether an optional member is to have a value.
    virtual bool VisitPresence(bool isPresent) { return isPresent; }
    /// While reading, how many entries the list has, as far as is known in advance.
    virtual size_t ListLength() const { return 0; }
    /// The same for a map's entries.
    virtual size_t MapLength() const { return 0; }
    virtual void VisitList(size_t size, FunctionRef<void(size_t)> visitEntry);
    virtual void VisitMap(size_t size, NextKey nextKey, VisitEntry visitEntry);
};
