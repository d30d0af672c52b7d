#include "server/net/Admission.h"

#include <malloc.h>

namespace server {
namespace {

/// The allocator keeps what a large body freed for the next one, and a burst of them would raise the server's memory
/// for good.
constexpr size_t kTrimFromBytes = 1 << 20;
constexpr int kMappedFromBytes = 256 << 10;

}  // namespace

Admission::Admission() {
    // Left to itself, the allocator raises this after the first large block is freed, and keeps the later ones in
    // the heap, where a burst of large bodies would hold memory for good.
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
}

bool Admission::Enter(const std::string& address) {
    Holding& holding = holdings[address];
    if (total.connections >= kMaxConnections || holding.connections >= kMaxConnectionsPerAddress) {
        ForgetIfEmpty(holdings.find(address));
        return false;
    }
    ++holding.connections;
    ++total.connections;
    return true;
}

void Admission::Leave(const std::string& address) {
    const auto holding = holdings.find(address);
    if (holding == holdings.end()) return;
    --total.connections;
    --holding->second.connections;
    ForgetIfEmpty(holding);
}

void Admission::ForgetIfEmpty(std::map<std::string, Holding>::iterator holding) {
    if (holding->second.connections == 0 && holding->second.bodyBytes == 0) holdings.erase(holding);
}

bool Admission::Reserve(const std::string& address, size_t bytes) {
    const auto holding = holdings.find(address);
    if (holding == holdings.end() || total.bodyBytes + bytes > kMaxBodyBytes ||
        holding->second.bodyBytes + bytes > kMaxBodyBytesPerAddress) {
        return false;
    }
    holding->second.bodyBytes += bytes;
    total.bodyBytes += bytes;
    return true;
}

void Admission::Release(const std::string& address, size_t bytes) {
    const auto holding = holdings.find(address);
    if (holding == holdings.end()) return;
    holding->second.bodyBytes -= bytes;
    total.bodyBytes -= bytes;
    ForgetIfEmpty(holding);
    if (bytes >= kTrimFromBytes) malloc_trim(0);
}

}  // namespace server
