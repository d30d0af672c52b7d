#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QZData;

/// The saved members of a record type whose members are all simple values or lists of them: for each its name, its
/// kind and its place in the record, in the order that the type's `Fields` visits them. A reader fills such a record
/// in a loop over its plan, instead of a virtual call or two for each member.
///
/// It holds for every record of the type, since a `Fields` visits the same members whatever the values are.
struct RecordPlan {
    enum class Kind : uint8_t {
        Bool,
        Int,
        Int64,
        Float,
        Double,
        Text,
        Inline,
        Date,
        Ints,
        Int64s,
        Floats,
        Doubles,
        Texts,
        Dates,
        InlineDoubles,
        InlineTexts,
    };

    struct Member {
        std::string name;
        Kind kind;
        /// From the record's `QZData`, which is where `Fields` is called.
        ptrdiff_t offset;
    };

    std::vector<Member> members;

    /// The plan of the record's type, read off its `Fields` without changing it; none when a member is of another
    /// kind, or does not lie within the record's `size` bytes.
    static std::optional<RecordPlan> Of(QZData& record, size_t size);
};
