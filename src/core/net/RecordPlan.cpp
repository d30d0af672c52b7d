/*
 * Runs a record's `Fields` once with a visitor that notes where each member lies instead of
 * reading it. Plain members arrive with their name through `VisitField`; lists arrive through
 * `Field`, which keeps the name for the `VisitSimpleList` call inside it. Any other visit clears
 * `isSimple`, and `Take` then gives nothing, so a plan covers every visited member or does not
 * exist.
 */
#include "core/net/RecordPlan.h"

#include "core/net/FieldVisitor.h"

namespace {

using Kind = RecordPlan::Kind;

/// Notes each simple member's place, and gives up at the first member of another kind. It writes to nothing, so
/// that it can run on the very record that is about to be read.
class PlanRecorder : public FieldVisitor {
public:
    // `base` is the `QZData` part and `begin` the start of the whole object, which differ when
    // `QZData` is not its first base. If it lies 16 bytes into a record of 96, the members may lie
    // from `base` - 16 up to `base` + 80, so an offset can be negative.
    PlanRecorder(QZData& record, size_t size)
        : base(reinterpret_cast<const char*>(&record)),
          begin(static_cast<const char*>(dynamic_cast<const void*>(&record))),
          end(begin + size) {}

    // Moves the plan out, so it can be called once.
    std::optional<RecordPlan> Take() {
        if (!isSimple) return std::nullopt;
        return std::move(plan);
    }

private:
    void VisitField(std::string_view name, bool& member) override { Add(name, Kind::Bool, member); }
    void VisitField(std::string_view name, int& member) override { Add(name, Kind::Int, member); }
    void VisitField(std::string_view name, int64_t& member) override { Add(name, Kind::Int64, member); }
    void VisitField(std::string_view name, float& member) override { Add(name, Kind::Float, member); }
    void VisitField(std::string_view name, double& member) override { Add(name, Kind::Double, member); }
    void VisitField(std::string_view name, std::string& member) override { Add(name, Kind::Text, member); }
    void VisitField(std::string_view name, InlineText& member) override { Add(name, Kind::Inline, member); }
    void VisitField(std::string_view name, DateTime& member) override { Add(name, Kind::Date, member); }

    // A list reaches its visit through `Field`, which holds its name.
    void Field(std::string_view name, FunctionRef<void()> visitValue) override {
        fieldName = name;
        isInField = true;
        visitValue();
        // `AddList` clears the flag when it takes the name. If it is still set, the field held no
        // simple list, and the type gets no plan.
        if (isInField) isSimple = false;
        isInField = false;
    }
    void VisitSimpleList(std::vector<int>& member) override { AddList(Kind::Ints, member); }
    void VisitSimpleList(std::vector<int64_t>& member) override { AddList(Kind::Int64s, member); }
    void VisitSimpleList(std::vector<float>& member) override { AddList(Kind::Floats, member); }
    void VisitSimpleList(std::vector<double>& member) override { AddList(Kind::Doubles, member); }
    void VisitSimpleList(std::vector<std::string>& member) override { AddList(Kind::Texts, member); }
    void VisitSimpleList(std::vector<DateTime>& member) override { AddList(Kind::Dates, member); }
    void VisitSimpleList(AnyInlineList<double>& member) override { AddList(Kind::InlineDoubles, member); }
    void VisitSimpleList(AnyInlineList<std::string>& member) override { AddList(Kind::InlineTexts, member); }

    // Anything else is a member of another kind, or within one.
    void Visit(bool&) override { isSimple = false; }
    void Visit(int&) override { isSimple = false; }
    void Visit(int64_t&) override { isSimple = false; }
    void Visit(float&) override { isSimple = false; }
    void Visit(double&) override { isSimple = false; }
    void Visit(std::string&) override { isSimple = false; }
    void Visit(InlineText&) override { isSimple = false; }
    void Visit(DateTime&) override { isSimple = false; }
    void Visit(Vector3&) override { isSimple = false; }
    void Visit(JsonMap&) override { isSimple = false; }
    void Visit(QZData&) override { isSimple = false; }
    void VisitEnum(int&, const EnumTable&) override { isSimple = false; }
    // `assign` is not called, which leaves the member's pointer as it was.
    void VisitPointer(QZData*, const std::type_info&, Assign) override { isSimple = false; }
    // Hands back what it was told, so it claims no value where there is none.
    bool VisitPresence(bool isPresent) override {
        isSimple = false;
        return isPresent;
    }
    // The entries are not visited, since the list alone already rules out a plan.
    void VisitList(size_t, FunctionRef<void(size_t)>) override { isSimple = false; }
    void VisitMap(size_t, NextKey, VisitEntry) override { isSimple = false; }

    template <class Member>
    void Add(std::string_view name, Kind kind, Member& member) {
        const auto* place = reinterpret_cast<const char*>(&member);
        // The whole member must fit: in a record of 96 bytes, an `int` at 92 ends exactly at 96
        // and passes. A member kept elsewhere, such as on the heap, has no offset that would hold
        // for another record.
        if (place < begin || place + sizeof(Member) > end) {
            isSimple = false;
            return;
        }
        // The name is copied because the plan outlives the visit, while `name` is only a view.
        plan.members.push_back({std::string(name), kind, place - base});
    }

    template <class Member>
    void AddList(Kind kind, Member& member) {
        // Refuses a list visited outside `Field`, which has no name, and a second list within one
        // field, whose name the first has taken.
        if (!isInField) {
            isSimple = false;
            return;
        }
        isInField = false;
        Add(fieldName, kind, member);
    }

    const char* base;
    const char* begin;
    const char* end;
    RecordPlan plan;
    bool isSimple = true;
    std::string_view fieldName;
    bool isInField = false;
};

}  // namespace

// `size` must be that of the record's full type, not of `QZData`; too small a size would turn away
// the members at its end.
std::optional<RecordPlan> RecordPlan::Of(QZData& record, size_t size) {
    PlanRecorder recorder(record, size);
    record.Fields(recorder);
    return recorder.Take();
}
