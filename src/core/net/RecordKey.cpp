/*
 * Turns reals and dates into text through the common formatters, and the joined text into the key
 * through `QZData::ComputeHash`.
 */
#include "core/net/RecordKey.h"

#include "core/framework/NumberFormat.h"
#include "core/net/QZData.h"
#include "core/net/ValueText.h"

void RecordKey::Add(float value) {
    text += FormatNumber(value);
}

void RecordKey::Add(double value) {
    text += FormatNumber(value);
}

void RecordKey::Add(DateTime value) {
    text += DateText(value);
}

std::string RecordKey::Digest() const {
    return QZData::ComputeHash(text);
}
