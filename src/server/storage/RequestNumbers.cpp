/*
 * Decides whether a request number is new by sliding a 64-bit mask under the highest number taken.
 * `Taken` marks the number in a loaded copy alone; nothing persists until `Store` writes that copy
 * back, which `Take` does at once.
 */
#include "server/storage/RequestNumbers.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "server/storage/Database.h"

namespace server {

bool RequestNumbers::Window::Take(int64_t number) {
    if (number < 1) return false;
    if (number > highest) {
        const int64_t shift = number - highest;
        // From highest 10, number 13 shifts the marks by 3: 10 moves to bit 3 and 13 gets bit 0.
        // Shifting by 64 or more would be undefined, hence the plain 0.
        taken = (shift >= kWindow ? 0 : taken << shift) | 1;
        highest = number;
        return true;
    }
    const int64_t below = highest - number;
    if (below >= kWindow) return false;
    const uint64_t mark = uint64_t{1} << below;
    if ((taken & mark) != 0) return false;
    taken |= mark;
    return true;
}

std::optional<int64_t> RequestNumbers::Read(std::string_view text) {
    const bool isDecimal = !text.empty() && text[0] != '0' &&
                           std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    int64_t number = 0;
    // `from_chars` reports digits that overflow `int64_t`, so these are refused too.
    if (!isDecimal || std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) {
        return std::nullopt;
    }
    return number;
}

std::optional<RequestNumbers::Window> RequestNumbers::Taken(int64_t accountId, int64_t number) {
    auto row = database.Query("SELECT request_highest, request_taken FROM accounts WHERE id = ?", accountId);
    if (!row.executeStep()) return std::nullopt;
    // SQLite integers are signed, so a mask with bit 63 set is stored as a negative number.
    Window window{row.getColumn(0).getInt64(), std::bit_cast<uint64_t>(row.getColumn(1).getInt64())};
    if (!window.Take(number)) return std::nullopt;
    return window;
}

void RequestNumbers::Store(int64_t accountId, const Window& window) {
    database.Execute("UPDATE accounts SET request_highest = ?, request_taken = ? WHERE id = ?", window.highest,
                     std::bit_cast<int64_t>(window.taken), accountId);
}

bool RequestNumbers::Take(int64_t accountId, int64_t number) {
    const auto window = Taken(accountId, number);
    if (window) Store(accountId, *window);
    return window.has_value();
}

}  // namespace server
