/*
 * Default walks over the entries of a list or map, in order, and the visit of an optional date.
 */
#include "core/net/FieldVisitor.h"

void FieldVisitor::VisitList(size_t size, FunctionRef<void(size_t)> visitEntry) {
    for (size_t index = 0; index < size; ++index) visitEntry(index);
}

void FieldVisitor::VisitMap(size_t size, NextKey nextKey, VisitEntry visitEntry) {
    for (; size > 0; --size) visitEntry(nextKey());
}

void FieldVisitor::Visit(std::optional<DateTime>& member) {
    if (!VisitPresence(member.has_value())) return member.reset();
    // The minimum stands for no date: an empty member whose text cannot be read stays empty.
    DateTime moment = member.value_or(DateTime::min());
    Visit(moment);
    if (moment != DateTime::min()) member = moment;
}
