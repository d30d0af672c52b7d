/*
 * Lends out copies of templates and takes them back for reuse. Each copy moves between a queue of
 * free ones and a list of those in use, and the manager finds the pool for a returned copy by the
 * copy's name.
 */
#include "core/framework/ObjectPool.h"

#include <algorithm>

#include "engine/scene/Scene.h"

Handle<Node> ObjectPool::Instantiate(const Handle<Node>& parent) {
    std::erase(pool, Handle<Node>());
    if (pool.empty()) {
        pool.push_back(Scene::Get().Instantiate(source, nullptr, false));
        pool.back()->name = TemplateName(source);
    }
    const Handle<Node> copy = pool.front();
    pool.pop_front();
    workers.push_back(copy);
    if (parent) {
        if (copy->Parent() != parent) copy->SetParent(parent);
        copy->SetActive(true);
    }
    return copy;
}

void ObjectPool::Deactive(Node& object) {
    object.SetActive(false);
    // A copy that is not in use must not be queued, or a second return would lend it out twice.
    if (std::erase(workers, &object) == 0) return Log::Error("Wrong Object");
    pool.push_back(&object);
}

std::vector<Handle<Node>> ObjectPool::GetWorkers() const {
    std::vector<Handle<Node>> living = workers;
    std::erase(living, Handle<Node>());
    return living;
}

ObjectPool* ObjectPoolManager::GetPool(std::string_view name) {
    // Pools are made on first request. The map does not move its entries, so the pointer holds
    // until Clear.
    if (const auto known = pools.find(name); known != pools.end()) return &known->second;
    const auto source = std::ranges::find(sourceList, name, TemplateName);
    if (source == sourceList.end()) return nullptr;
    return &pools.emplace(name, ObjectPool(*source)).first->second;
}

void ObjectPoolManager::Deactive(Node& object) {
    if (ObjectPool* pool = GetPool(object.name)) pool->Deactive(object);
}

std::string_view TemplateName(std::string_view path) {
    // Without a slash rfind gives npos, which wraps to 0 and keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}
