/*
 * Packs and unpacks gzip streams in memory with zlib. Both directions start from `StreamOver` and,
 * once zlib is initialised, hand its state to a guard that frees it on return or throw. `Gzip` can
 * bound its output beforehand and needs one call, while `Gunzip` works chunk by chunk.
 */
#include "platform/codec/Gzip.h"

#include <array>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace {

/// Adding 16 to the window's bits is how zlib is asked for the gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kChunkBytes = 64 * 1024;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream points into `input` without copying, so those bytes must outlive it.
z_stream StreamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

}  // namespace

bool StartsWithGzipMagic(std::string_view bytes) {
    return bytes.starts_with("\x1f\x8b");
}

std::string Gzip(std::string_view bytes) {
    z_stream deflater = StreamOver(bytes);
    if (deflateInit2(&deflater, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&deflater, deflateEnd);

    // The bound is a worst case, so a single `Z_FINISH` call has room to finish; the excess is cut
    // off below.
    std::string output(deflateBound(&deflater, bytes.size()), '\0');
    deflater.next_out = reinterpret_cast<Bytef*>(output.data());
    deflater.avail_out = static_cast<uInt>(output.size());
    if (deflate(&deflater, Z_FINISH) != Z_STREAM_END) throw GzipError("compression failed");
    output.resize(deflater.total_out);
    return output;
}

std::string Gunzip(std::string_view stream, size_t maxBytes) {
    z_stream inflater = StreamOver(stream);
    if (inflateInit2(&inflater, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
    const StreamGuard guard(&inflater, inflateEnd);

    std::string output;
    std::array<char, kChunkBytes> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        inflater.next_out = reinterpret_cast<Bytef*>(chunk.data());
        inflater.avail_out = kChunkBytes;
        status = inflate(&inflater, Z_NO_FLUSH);
        // Input that runs out before the end gives `Z_BUF_ERROR`, often without a message, hence
        // the fallback text.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw GzipError(inflater.msg ? inflater.msg : "the stream ends too early");
        }
        // Checked before appending, so `output` never exceeds the limit. With `maxBytes` 100000, a
        // full first chunk of 65536 is kept and a full second one, making 131072, throws.
        if (inflater.total_out > maxBytes) throw GzipLimitError("the stream unpacks to more than is allowed");
        output.append(chunk.data(), kChunkBytes - inflater.avail_out);
    }
    return output;
}
