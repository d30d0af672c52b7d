#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Engine.h"

/// What has been read from the resources, by path. It is forgotten when a new engine starts.
template <class T>
class ResourceCache {
public:
    /// Calls `load` the first time; when that throws, nothing is remembered. `load` may use the cache itself.
    template <class Load>
    const T& Get(std::string_view path, Load load) {
        if (std::exchange(generation, Engine::Generation()) != Engine::Generation()) entries.clear();
        const auto found = entries.find(path);
        return found != entries.end() ? found->second : entries.emplace(path, load()).first->second;
    }

private:
    std::map<std::string, T, std::less<>> entries;
    int generation = 0;
};
