#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// What an endpoint descriptor is made of. Each endpoint of the web API is a struct in a header of its topic (such as
/// `KingdomApi.h`) with its file name `kName`, its `kAccess`, a `Body` and the names of the reply's items that the
/// game reads. A body lists each member once in `Members(visit)`, with its limits: the game writes the members
/// through a writer visitor, the server reads and checks them through a reader visitor, so the game can send no
/// member that the server does not read.
///
/// A visitor is called as `visit(name, member, options...)`. Members are `int`, `int64_t`, `float`, `double`,
/// `std::string`, `std::optional` of one of these (left out of the body when empty), or a `Record`.
namespace protocol {

enum class Access {
    /// The game calls these before it knows that it must sign.
    Open,
    Signed,
    /// Signed, and with the token of the account's latest login.
    LoggedIn,
};

/// The values that a number or whole number may take, both ends included. A member without one may take any value of
/// its type.
template <class Number>
struct Range {
    Number min;
    Number max;
};

/// A text of at most so many bytes, as sent. A text without it may have 256.
struct MaxBytes {
    size_t bytes;
};

/// The member may be left out, and keeps its default then; one that is there must fit.
struct Optional {};

/// The server takes the member as it comes: a value of another kind is read as the member's default and not
/// refused. For the members that an endpoint has always judged by itself, or never looked at.
struct Loose {};

/// A record of the game's data model that the game writes whole, as JSON; the server reads of it only the members
/// that `Read` lists.
template <class Read>
struct Record {
    Read read;
    std::string json;
};

/// Which members the visitors treat apart: an `std::optional`, and a `Record`.
template <class Member>
struct IsOptional : std::false_type {};
template <class Value>
struct IsOptional<std::optional<Value>> : std::true_type {};
template <class Member>
struct IsRecord : std::false_type {};
template <class Read>
struct IsRecord<Record<Read>> : std::true_type {};

/// The name that the body's `Members` give one of its members, for a refusal that names it; "" for what is no member.
template <class Body, class Member>
std::string_view NameOf(const Body& body, const Member& member) {
    std::string_view found;
    const auto find = [&](std::string_view name, const auto& each, const auto&...) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(each)>, Member>) {
            if (&each == &member) found = name;
        }
    };
    // One member list serves every visitor, so it is not const; this one changes nothing.
    const_cast<Body&>(body).Members(find);
    return found;
}

}  // namespace protocol
