/*
 * Reads at most 65307 bytes from each end of the file, takes the sample rate from the head and the
 * final sample count from the tail, and divides the two. A file that cannot be opened gives empty
 * strings, whose numbers are 0, and so a length of 0.
 */
#include "engine/audio/OggLength.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr std::streamoff kLongestPage = 65307;
constexpr std::string_view kIdentification = "\x01vorbis";
constexpr size_t kSampleRateOffset = 12;
// The explicit length keeps the zero byte, which a plain literal would lose.
constexpr std::string_view kPageStart{"OggS\0", 5};
constexpr size_t kSampleCountOffset = 6;

std::string ReadPageAt(std::ifstream& stream, std::streamoff start) {
    std::string bytes(kLongestPage, '\0');
    // Reading past the end of a short file sets the fail bit, which would make the next seek fail.
    stream.clear();
    stream.seekg(start).read(bytes.data(), kLongestPage);
    bytes.resize(stream.gcount());
    return bytes;
}

/// 0 when the mark was not found or the bytes end too soon.
template <class Number>
Number NumberAt(const std::string& bytes, size_t mark, size_t offset) {
    Number number = 0;
    if (mark != std::string::npos && mark + offset + sizeof number <= bytes.size()) {
        std::memcpy(&number, &bytes[mark + offset], sizeof number);
    }
    return number;
}

}  // namespace

double OggLength(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    const std::string head = ReadPageAt(stream, 0);
    // No page is longer than this stretch, so the last one starts within it.
    const std::string tail = ReadPageAt(stream, std::max<std::streamoff>(size - kLongestPage, 0));
    const auto sampleRate = NumberAt<uint32_t>(head, head.find(kIdentification), kSampleRateOffset);
    const auto sampleCount = NumberAt<int64_t>(tail, tail.rfind(kPageStart), kSampleCountOffset);
    return sampleRate > 0 && sampleCount > 0 ? static_cast<double>(sampleCount) / sampleRate : 0;
}
