#include "server/net/Admission.h"

#include <malloc.h>

#include <boost/asio/ip/address.hpp>

namespace server {
namespace {

/// The allocator keeps what a large body freed for the next one, and a burst of them would raise the server's memory
/// for good.
constexpr size_t kTrimFromBytes = 1 << 20;
/// So do many connections that end together, whose memory lies between what the server keeps: it is given back
/// after every so many, and once more when those that have ended since outnumber those still open, as at the end of a
/// burst.
constexpr size_t kTrimAfterConnections = 32;
constexpr size_t kTrimAfterFewConnections = 8;
constexpr int kMappedFromBytes = 256 << 10;
constexpr size_t kNetworkBytesOfIpv6 = 8;

}  // namespace

Admission::Admission() {
    // Left to itself, the allocator raises this after the first large block is freed, and keeps the later ones in
    // the heap, where a burst of large bodies would hold memory for good.
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
}

bool Admission::Enter(const std::string& network) {
    Holding& holding = holdings[network];
    if (total.connections >= kMaxConnections || holding.connections >= kMaxConnectionsPerNetwork) {
        ForgetIfEmpty(holdings.find(network));
        return false;
    }
    ++holding.connections;
    ++total.connections;
    return true;
}

void Admission::Leave(const std::string& network) {
    const auto holding = holdings.find(network);
    if (holding == holdings.end()) return;
    --total.connections;
    --holding->second.connections;
    ForgetIfEmpty(holding);
    ++connectionsLeftSinceTrim;
    if (connectionsLeftSinceTrim >= kTrimAfterConnections ||
        (connectionsLeftSinceTrim >= kTrimAfterFewConnections && connectionsLeftSinceTrim > total.connections)) {
        connectionsLeftSinceTrim = 0;
        malloc_trim(0);
    }
}

bool Admission::IsFull(const std::string& network) const {
    return ConnectionsOf(network) >= kMaxConnectionsPerNetwork;
}

size_t Admission::ConnectionsOf(const std::string& network) const {
    const auto holding = holdings.find(network);
    return holding == holdings.end() ? 0 : holding->second.connections;
}

void Admission::ForgetIfEmpty(std::map<std::string, Holding>::iterator holding) {
    if (holding->second.connections == 0 && holding->second.bodyBytes == 0) holdings.erase(holding);
}

bool Admission::Charge(const std::string& network, size_t bytes, size_t bodyBytes) {
    const auto holding = holdings.find(network);
    if (holding == holdings.end() || holding->second.bodyBytes + bytes > kMaxBodyBytesPerNetwork) return false;
    if (bodyBytes > kSmallBodyBytes && total.bodyBytes + bytes > kMaxBodyBytes) return false;
    holding->second.bodyBytes += bytes;
    total.bodyBytes += bytes;
    return true;
}

void Admission::Release(const std::string& network, size_t bytes, size_t largestBytes) {
    const auto holding = holdings.find(network);
    if (holding != holdings.end()) {
        holding->second.bodyBytes -= bytes;
        total.bodyBytes -= bytes;
        ForgetIfEmpty(holding);
    }
    if (largestBytes >= kTrimFromBytes) malloc_trim(0);
}

std::string NetworkOf(const std::string& address) {
    boost::system::error_code error;
    auto parsed = boost::asio::ip::make_address(address, error);
    if (error) return address;
    if (parsed.is_v6() && parsed.to_v6().is_v4_mapped()) {
        parsed = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, parsed.to_v6());
    }
    if (parsed.is_v4()) return parsed.to_string();
    auto bytes = parsed.to_v6().to_bytes();
    std::fill(bytes.begin() + kNetworkBytesOfIpv6, bytes.end(), 0);
    return boost::asio::ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace server
