/*
 * Installs notices by code in a shared table and finds them there again; an unknown code is logged
 * and gives null.
 */
#include "model/NoticeBase.h"

#include "core/net/RecordType.h"
#include "model/RowQueries.h"

static const RecordType<NoticeBase> kRecordType("Datas.NoticeBase");

void NoticeBase::SetBases(const Rows<NoticeBase>& bases) {
    // A later row replaces an earlier one with the same code, and codes missing from `bases` keep
    // their old row.
    for (const auto& row : bases) DefinitionTables::noticeBases[row->code] = row;
}

std::shared_ptr<NoticeBase> NoticeBase::GetBase(const std::string& code) {
    return FindRow(DefinitionTables::noticeBases, code);
}

void NoticeBase::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("code", code);
    visit("title", title);
    visit("description", description);
    visit("createdTime", createdTime);
    visit("endTime", endTime);
}

std::string NoticeBase::GenerateKey() const {
    return RecordKey::Of(code, title, description, createdTime, endTime);
}
