#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// Reusable copies of one template, which are handed back explicitly.
class ObjectPool {
public:
    explicit ObjectPool(std::string templatePath) : source(std::move(templatePath)) {}

    /// The oldest free copy or a new one, named like the template. It is activated only when a parent is given.
    Handle<Node> Instantiate(const Handle<Node>& parent);
    void Deactive(Node& object);
    /// The copies in use.
    std::vector<Handle<Node>> GetWorkers() const;

private:
    std::string source;
    std::deque<Handle<Node>> pool;
    std::vector<Handle<Node>> workers;
};

/// One `ObjectPool` for each of a list of templates, by the template's name without its folder.
class ObjectPoolManager {
public:
    /// Template paths, filled in by the owner.
    std::vector<std::string> sourceList;

    /// Null when no source has that name.
    ObjectPool* GetPool(std::string_view name);
    void Deactive(Node& object);
    /// Forgets the pools without destroying their copies.
    void Clear() { pools.clear(); }

private:
    std::map<std::string, ObjectPool, std::less<>> pools;
};

/// The last piece of a template's path, which names its pool and its copies.
std::string_view TemplateName(std::string_view path);
