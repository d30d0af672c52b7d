/*
 * Supplies the building blocks for sort orders with several criteria.
 */
#include "model/Ordering.h"

#include "core/framework/StringExtension.h"

int CompareText(std::string_view a, std::string_view b) {
    if (a == b) return 0;
    const int order = StringExtension::ToLower(a).compare(StringExtension::ToLower(b));
    // Lower-case letters have the higher codes, 'a' 97 against 'A' 65, so descending order puts
    // them first.
    return order != 0 ? order : Descending(a, b);
}

int FirstDifference(std::initializer_list<int> comparisons) {
    for (const int comparison : comparisons) {
        if (comparison != 0) return comparison;
    }
    return 0;
}
