#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/net/InlineText.h"
#include "engine/base/FunctionRef.h"

class FieldVisitor;

/// Base of every record that is sent, received or stored. Its key `lk` is a digest of the values that matter,
/// which shows whether the record was changed behind the back of its own operations.
///
/// A record type overrides `Fields` and registers itself, both in its .cpp file (see `RecordType`).
class QZData {
public:
    InlineText lk;

    QZData() = default;
    /// A copy made in the middle of a `VerifyAction` is not itself being verified.
    QZData(const QZData& other) : lk(other.lk) {}
    QZData& operator=(const QZData& other);
    virtual ~QZData() = default;

    /// Lists the saved members, those of the base class first. JSON and `DeepCopy` both come from this list.
    virtual void Fields(FieldVisitor& visit);

    /// A copy of the same type, which shares the records that this one points to: `row.Clone<UpgradeBase>()`.
    template <class Record = QZData>
    std::shared_ptr<Record> Clone() const {
        return std::dynamic_pointer_cast<Record>(CloneRecord());
    }
    /// A copy that has its own copy of every saved record below it.
    template <class Record = QZData>
    std::shared_ptr<Record> DeepCopy() const {
        return std::dynamic_pointer_cast<Record>(DeepCopyRecord());
    }

    /// The MD5 digest as 32 upper-case hexadecimal digits.
    static std::string ComputeHash(std::string_view bytes);
    /// Overrides return `RecordKey::Of(...)`.
    virtual std::string GenerateKey() const { return ""; }
    void LockProperties() { lk = GenerateKey(); }
    bool VerifyProperties() const { return !lk.empty() && lk == GenerateKey(); }
    /// Runs a change, and renews the key if it matched before; returns whether it did. Calls may nest.
    bool VerifyAction(FunctionRef<void()> action);

private:
    std::shared_ptr<QZData> CloneRecord() const;
    std::shared_ptr<QZData> DeepCopyRecord() const;

    bool isVerifying = false;
};
