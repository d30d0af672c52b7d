/*
 * Ties the log line to the record name "Datas.QZLog" and lists its fields after those of Unit.
 */
#include "player/QZLog.h"

#include "core/net/RecordType.h"

static const RecordType<QZLog> kRecordType("Datas.QZLog");

QZLog::QZLog(std::string title, int64_t value, std::string desc)
    : title(std::move(title)), value(value), desc(std::move(desc)) {}

void QZLog::Fields(FieldVisitor& visit) {
    Unit::Fields(visit);
    visit("title", title);
    visit("value", value);
    visit("desc", desc);
}
