#pragma once

#include <utility>

/// Base of the small interfaces through which a lower floor calls an upper one. The lower floor declares
/// `class FooLink : public Link<FooLink>` with virtual methods that do nothing, and calls `FooLink::Get()`.
template <class Interface>
class Link {
public:
    virtual ~Link() = default;

    static Interface& Get() {
        static Interface idle;
        return installed ? *installed : idle;
    }

    /// An implementation that answers `Get()` for as long as it lives.
    template <class Implementation>
    class Installed : public Implementation {
    public:
        Installed() : previous(std::exchange(installed, this)) {}
        Installed(const Installed&) = delete;
        ~Installed() override { installed = previous; }

    private:
        Interface* previous;
    };

private:
    static inline Interface* installed = nullptr;
};
