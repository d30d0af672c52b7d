#pragma once

// Names of enumerations that are declared with BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM.

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

template <class Enum>
concept DescribedEnum = boost::describe::has_describe_enumerators<Enum>::value;

template <class Enum>
struct Enumerator {
    Enum value;
    std::string_view name;
};

/// Every value with its name, in the order of declaration.
template <DescribedEnum Enum>
const std::vector<Enumerator<Enum>>& Enumerators() {
    static const auto all = []<template <class...> class List, class... Each>(List<Each...>) {
        return std::vector<Enumerator<Enum>>{{Each::value, Each::name}...};
    }(boost::describe::describe_enumerators<Enum>());
    return all;
}

/// The declared name; a value without one gives its number.
template <DescribedEnum Enum>
std::string EnumName(Enum value) {
    for (const auto& each : Enumerators<Enum>()) {
        if (each.value == value) return std::string(each.name);
    }
    return std::to_string(static_cast<long long>(value));
}

/// Compares ASCII letters without regard to case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The value of that name, ignoring case.
template <DescribedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& each : Enumerators<Enum>()) {
        if (EqualsIgnoringCase(each.name, name)) return each.value;
    }
    return std::nullopt;
}

/// The value of exactly that name.
template <DescribedEnum Enum>
std::optional<Enum> ParseExactEnum(std::string_view name) {
    const auto value = ParseEnum<Enum>(name);
    return value && EnumName(*value) == name ? value : std::nullopt;
}

/// Every name, in the order of declaration.
template <DescribedEnum Enum>
std::vector<std::string> EnumNames() {
    std::vector<std::string> names;
    for (const auto& each : Enumerators<Enum>()) names.emplace_back(each.name);
    return names;
}
