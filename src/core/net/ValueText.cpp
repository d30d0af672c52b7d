/*
 * Reads numbers and dates strictly: the whole text must fit, or the result is none. Numbers go
 * through `std::from_chars`. Dates go through a `DateScanner`, which eats the text piece by piece
 * and is asked for its verdict once, at the end.
 */
#include "core/net/ValueText.h"

#include <charconv>
#include <chrono>

#include "core/framework/DateTimeExtension.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trimmed(text);
    // `std::from_chars` takes a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12a" stops at the "a" and is refused, as are an empty text and a number too large for the
    // type.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Reads a date text from left to right, and remembers whether anything was amiss.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : rest(text) {}

    // A fault does not stop the scan, so the other methods may return meaningless values until
    // this has been checked. Text left over is a fault too.
    bool IsCleanlyDone() const { return isValid && rest.empty(); }

    std::chrono::sys_days Day() {
        const int year = Digits(4, 9999);
        Expect('-');
        const int month = Digits(2, 12);
        Expect('-');
        const auto date = std::chrono::year{year} / month / Digits(2, 31);
        // `Digits` lets 2023-02-30 through, as 30 is within 31, and also a month of 0. The
        // calendar check refuses both.
        isValid = isValid && date.ok();
        return isValid ? std::chrono::sys_days{date} : std::chrono::sys_days{};
    }

    std::chrono::microseconds TimeOfDay() {
        // Without a time the moment is midnight.
        if (!Skip('T') && !Skip(' ')) return {};
        std::chrono::microseconds time = HoursAndMinutes();
        if (Skip(':')) time += std::chrono::seconds{Digits(2, 59)};
        if (Skip('.')) time += Fraction();
        return time;
    }

    std::chrono::minutes ZoneOffset() {
        if (Skip('+')) return HoursAndMinutes();
        if (Skip('-')) return -HoursAndMinutes();
        Skip('Z');
        return {};
    }

private:
    bool IsAtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    int TakeDigit() {
        const int digit = rest[0] - '0';
        rest.remove_prefix(1);
        return digit;
    }

    bool Skip(char sign) {
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char sign) { isValid = Skip(sign) && isValid; }

    // Takes at least one digit and at most `maxCount`, so "2024-3-1" is read like "2024-03-01". A
    // value above `maxValue`, such as minute 75, spoils the scan.
    int Digits(int maxCount, int maxValue) {
        isValid = isValid && IsAtDigit();
        int value = 0;
        for (; maxCount > 0 && IsAtDigit(); --maxCount) value = value * 10 + TakeDigit();
        isValid = isValid && value <= maxValue;
        return value;
    }

    std::chrono::minutes HoursAndMinutes() {
        const std::chrono::hours hours{Digits(2, 23)};
        Expect(':');
        return hours + std::chrono::minutes{Digits(2, 59)};
    }

    std::chrono::microseconds Fraction() {
        std::chrono::microseconds sum{};
        // ".25" gives 2 * 100 ms + 5 * 10 ms = 250 ms. After six digits `place` is 0, so further
        // digits are consumed but add nothing.
        for (std::chrono::microseconds place = std::chrono::milliseconds{100}; IsAtDigit(); place /= 10) {
            sum += TakeDigit() * place;
        }
        return sum;
    }

    std::string_view rest;
    bool isValid = true;
};

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    return ParseWhole<double>(text);
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::string DateText(DateTime moment) {
    return FormatDate(moment, "s") + 'Z';
}

std::optional<DateTime> ParseDate(std::string_view text) {
    DateScanner scanner(Trimmed(text));
    // The three calls consume the text in turn, so they must stay in this order.
    DateTime moment = scanner.Day();
    moment += scanner.TimeOfDay();
    // The offset is how far local time is ahead of UTC: 09:00+09:00 becomes 00:00 UTC.
    moment -= scanner.ZoneOffset();
    if (!scanner.IsCleanlyDone()) return std::nullopt;
    return moment;
}
