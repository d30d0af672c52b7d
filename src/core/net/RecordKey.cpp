#include "core/net/RecordKey.h"

#include "core/framework/NumberFormat.h"
#include "core/net/QZData.h"
#include "core/net/ValueText.h"

// Adding 0 turns -0 into 0, as a trip through JSON does.

void RecordKey::Add(float value) {
    text += FormatNumber(value + 0.f);
}

void RecordKey::Add(double value) {
    text += FormatNumber(value + 0.0);
}

void RecordKey::Add(DateTime value) {
    text += DateText(value);
}

std::string RecordKey::Digest() const {
    return QZData::ComputeHash(text);
}
