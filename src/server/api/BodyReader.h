/*
 * Fills the struct of a request body from JSON by letting the struct name its own members.
 * ReadBody makes a Body and hands its Members a BodyReader, which is called back with a member's
 * name, a reference to it and its options. The member's type picks the path at compile time, and a
 * nested record repeats the process on the inner object. Strict members go through the Checked
 * functions, which throw a Refusal on a bad value.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "protocol/Endpoint.h"
#include "server/api/Call.h"

namespace server {

/// Reads an endpoint's body by the `Members` of its descriptor, each member checked as `CheckedText` and friends
/// check it, so that a refusal names the member and what it must be. A text may have 256 bytes unless a
/// `MaxBytes` says otherwise.
class BodyReader {
public:
    explicit BodyReader(const Json& body) : body(body) {}

    template <class Member, class... Options>
    void operator()(std::string_view name, Member& member, const Options&... options) const {
        if constexpr (protocol::IsOptional<Member>::value) {
            // An absent member leaves the optional as it was, but a null one counts as present:
            // read strictly, a text then becomes "" and a number is refused.
            if (!body.contains(name)) return;
            typename Member::value_type value{};
            if (IsLoose<Options...>() && !IsOfKind(value, MemberOf(body, name))) return;
            Read(name, value, options...);
            member = std::move(value);
        } else if constexpr (protocol::IsRecord<Member>::value) {
            // An absent record reads as null, so its members are then judged as absent, each by
            // its own options.
            BodyReader record(MemberOf(body, name));
            member.read.Members(record);
        } else {
            if ((std::is_same_v<Options, protocol::Optional> || ...) && !body.contains(name)) return;
            Read(name, member, options...);
        }
    }

private:
    template <class... Options>
    static constexpr bool IsLoose() {
        return (std::is_same_v<Options, protocol::Loose> || ...);
    }

    // The first parameter only supplies the type to compare with.
    template <class Member>
    static bool IsOfKind(const Member&, const Json& value) {
        if constexpr (std::is_same_v<Member, std::string>) return value.is_string();
        if constexpr (std::is_integral_v<Member>) return value.is_number_integer();
        return value.is_number();
    }

    template <class Member, class... Options>
    void Read(std::string_view name, Member& member, const Options&... options) const {
        const Json& value = MemberOf(body, name);
        if (IsLoose<Options...>()) {
            // A whole number that the member cannot hold is none, rather than the number of the same low bits.
            if constexpr (std::is_integral_v<Member>) {
                // For a 32-bit member that holds 5, a sent 4294967297 leaves the 5 in place.
                member = static_cast<Member>(
                    IntegerIn(value, std::numeric_limits<Member>::min(), std::numeric_limits<Member>::max())
                        .value_or(member));
            } else if (IsOfKind(member, value)) {
                member = value.template get<Member>();
            }
        } else if constexpr (std::is_same_v<Member, std::string>) {
            size_t maxBytes = 256;
            ((void)FindMaxBytes(maxBytes, options), ...);
            member = CheckedText(body, name, maxBytes);
        } else if constexpr (std::is_integral_v<Member>) {
            // Without a Range option the limits are those of the member's type, so the cast below
            // cannot cut the number.
            int64_t min = std::numeric_limits<Member>::min(), max = std::numeric_limits<Member>::max();
            ((void)FindRange(min, max, options), ...);
            member = static_cast<Member>(CheckedInteger(body, name, min, max));
        } else {
            double min = std::numeric_limits<double>::lowest(), max = std::numeric_limits<double>::max();
            ((void)FindRange(min, max, options), ...);
            member = static_cast<Member>(CheckedNumber(body, name, min, max));
        }
    }

    // Overload resolution picks this for a MaxBytes and the template below for other options,
    // which leave the limit as it was.
    static bool FindMaxBytes(size_t& maxBytes, const protocol::MaxBytes& option) {
        maxBytes = option.bytes;
        return true;
    }
    template <class Other>
    static bool FindMaxBytes(size_t&, const Other&) {
        return false;
    }
    template <class Limit, class Number>
    static bool FindRange(Limit& min, Limit& max, const protocol::Range<Number>& range) {
        min = static_cast<Limit>(range.min);
        max = static_cast<Limit>(range.max);
        return true;
    }
    template <class Limit, class Other>
    static bool FindRange(Limit&, Limit&, const Other&) {
        return false;
    }

    // A reference and not a copy, so the JSON has to outlive the reader.
    const Json& body;
};

/// The body of a call as its descriptor has it.
template <class Body>
Body ReadBody(const Json& json) {
    Body body;
    BodyReader reader(json);
    body.Members(reader);
    return body;
}

}  // namespace server
