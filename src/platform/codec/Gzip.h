#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// A gzip stream is damaged, cut short or larger than its reader allows.
class GzipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool StartsWithGzipMagic(std::string_view bytes);

/// Favours speed over size, since a save is compressed within one frame.
std::string Gzip(std::string_view bytes);

/// The output would pass what its reader allows.
class GzipLimitError : public GzipError {
public:
    using GzipError::GzipError;
};

/// Throws `GzipError`, and `GzipLimitError` as soon as the output would pass `maxBytes`.
std::string Gunzip(std::string_view stream, size_t maxBytes);
