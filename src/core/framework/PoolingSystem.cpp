/*
 * Keeps copies of templates for reuse, with a copy's inactive state as the only mark that it is
 * free. InstantiateAPS fetches one through GetPooledItem, which declares the pools when there are
 * none, and DestroyAPS frees it by hiding it. Separate stacks hold list rows, which PushRow stores
 * and PopRow hands out again.
 */
#include "core/framework/PoolingSystem.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/framework/ObjectPool.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(PoolingSystem);

void PoolingSystem::Bind(Binder& bind) {
    bind.Value("poolingItems", poolingItems);
    bind.Value("defaultPoolAmount", defaultPoolAmount);
    bind.Value("poolExpand", poolExpand);
}

Handle<Node> PoolingSystem::InstantiateAPS(std::string_view itemType, bool active, const Handle<Node>& parent) {
    const Handle<Node> item = GetPooledItem(itemType);
    if (!item) {
        GameManager::LogEvent("DebugLog", "InstantiateAPSError", std::string(itemType));
        Log::Error("InstantiateAPS error Type:" + std::string(itemType));
        return nullptr;
    }
    if (parent) {
        // A copy that was freed by hiding its parent would otherwise wake up on the way.
        item->SetActive(false);
        item->SetParent(parent);
    }
    // With active false the copy still counts as free, so the caller must activate it before
    // asking for that type again.
    item->SetActive(active);
    return item;
}

Handle<Node> PoolingSystem::GetPooledItem(std::string_view itemType) {
    if (pools.empty()) DeclarePools();
    const auto found = pools.find(itemType);
    if (found == pools.end()) return nullptr;
    auto& [templatePath, amount, copies] = found->second;

    std::erase(copies, Handle<Node>());
    const auto free = std::ranges::find_if(copies, [](const Handle<Node>& copy) { return !copy->IsActive(); });
    if (free != copies.end()) return *free;
    // The amount is a limit only when the pool may not expand; no copies are made in advance.
    if (!poolExpand && std::ssize(copies) >= amount) return nullptr;

    const Handle<Node> copy = Scene::Get().Instantiate(templatePath, &node(), false);
    copy->name = itemType;
    return copies.emplace_back(copy);
}

void PoolingSystem::DestroyAPS(Node& item, bool removePooled) {
    item.SetActive(false);
    if (removePooled) item.Destroy();
}

void PoolingSystem::DeclarePools() {
    // An entry is a path with an optional ":amount". "Effects/:5" declares a pool with the amount
    // 5 for each template listed in that folder.
    for (const std::string& entry : poolingItems) {
        const size_t colon = entry.find(':');
        const std::string path = entry.substr(0, colon);
        int amount = 0;
        if (colon != std::string::npos) ParseValue(entry.substr(colon + 1), amount);
        // An entry with no amount, zero or a negative one takes the default.
        if (amount <= 0) amount = defaultPoolAmount;

        const auto templates =
            path.ends_with('/') ? Resources::List(path.substr(0, path.size() - 1), ".xml") : std::vector{path};
        // The first pool of a name stays, so an entry with its own amount must stand before the
        // folder that also contains it.
        for (const std::string& each : templates) pools.emplace(TemplateName(each), PoolingItems{each, amount, {}});
    }
}

// Hands out the row stored last, still hidden and under this system's node, so the caller has to
// place and show it. The system must exist.
Handle<Node> PoolingSystem::PopRow(RowStack stack) {
    auto& rows = (*Instance()).*stack;
    if (rows.empty()) return nullptr;
    const Handle<Node> row = rows.back();
    rows.pop_back();
    return row;
}

void PoolingSystem::PushRow(RowStack stack, Node& row) {
    if (!row.IsAlive() || !IsInstanced()) return;
    PoolingSystem& system = *Instance();
    row.SetActive(false);
    row.SetParent(&system.node());
    // A row stored twice would be popped for two places at once.
    if (std::ranges::count(system.*stack, Handle(&row)) == 0) (system.*stack).emplace_back(&row);
}
