#include "core/net/QZData.h"

#include "core/net/RecordType.h"
#include "engine/base/Log.h"
#include "platform/codec/Digest.h"

namespace {

const RecordType<QZData> kRecordType("QZData");

/// Swaps each record that a fresh clone still shares with its source for a copy.
class Unsharer : public FieldVisitor {
    void VisitPointer(QZData* record, const std::type_info&, Assign assign) override {
        if (record) assign(record->DeepCopy());
    }
};

}  // namespace

QZData& QZData::operator=(const QZData& other) {
    lk = other.lk;
    return *this;
}

void QZData::Fields(FieldVisitor& visit) {
    visit("lk", lk);
}

std::shared_ptr<QZData> QZData::CloneRecord() const {
    return RecordRegistry::Of(typeid(*this)).copy(*this);
}

std::shared_ptr<QZData> QZData::DeepCopyRecord() const {
    auto copy = CloneRecord();
    Unsharer unsharer;
    copy->Fields(unsharer);
    return copy;
}

std::string QZData::ComputeHash(std::string_view bytes) {
    std::string digest = Md5Hex(bytes);
    for (char& digit : digest) {
        if (digit >= 'a') digit += 'A' - 'a';
    }
    return digest;
}

bool QZData::VerifyAction(FunctionRef<void()> action) {
    if (isVerifying) {
        action();
        return true;
    }

    const bool matched = VerifyProperties();
    // An action that throws halfway is still the record's own doing, so it must not cost the record its key.
    const auto finish = [&] {
        isVerifying = false;
        if (matched) LockProperties();
    };
    isVerifying = true;
    try {
        action();
    } catch (...) {
        finish();
        throw;
    }
    finish();
    if (!matched && Log::IsOutputEnabled()) Log::Info("VerifyAction Fail:" + RecordRegistry::Of(typeid(*this)).name);
    return matched;
}
