#pragma once

#include <array>
#include <cstddef>

#include "engine/base/EnumNames.h"

/// One value for each member of an enumeration that counts from 0, in that order.
template <DescribedEnum Enum, class Value>
class EnumArray {
public:
    Value& operator[](Enum key) { return values[static_cast<size_t>(key)]; }
    const Value& operator[](Enum key) const { return values[static_cast<size_t>(key)]; }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

private:
    std::array<Value, boost::mp11::mp_size<boost::describe::describe_enumerators<Enum>>::value> values{};
};
