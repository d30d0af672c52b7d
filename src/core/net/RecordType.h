#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/net/FieldVisitor.h"
#include "core/net/QZData.h"
#include "core/net/RecordArena.h"
#include "core/net/RecordKey.h"

/// A document does not describe the records that its reader expects.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The closed list of record types: a document can make the program build nothing else.
class RecordRegistry {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<QZData> (*create)();
        std::shared_ptr<QZData> (*copy)(const QZData&);
        /// Of the whole record, so that a place within one can be checked.
        size_t size;
    };

    static void Add(const std::type_info& type, Entry entry);
    /// Throws `std::logic_error` for a type that did not register.
    static const Entry& Of(const std::type_info& type);
    /// The type that a hint ("Datas.Equip, Wendrel") names, or null.
    static const Entry* FindByHint(std::string_view hint);
};

/// Registers a record type under its full name, in one line of its .cpp file:
/// `static const RecordType<Equip> kRecordType("Datas.Equip");`
template <class Record>
struct RecordType {
    explicit RecordType(std::string name) {
        RecordRegistry::Add(typeid(Record), {std::move(name), Create, Copy, sizeof(Record)});
    }

private:
    static std::shared_ptr<QZData> Create() { return std::allocate_shared<Record>(RecordArenaAllocator<Record>()); }
    static std::shared_ptr<QZData> Copy(const QZData& source) {
        return std::make_shared<Record>(static_cast<const Record&>(source));
    }
};
