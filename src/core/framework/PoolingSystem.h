#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/SceneSingleton.h"

/// Reusable copies of templates, by the template's name without its folder. A copy is free again as soon as it is
/// inactive, for whatever reason, and stays under the parent that its last user gave it.
///
/// The attribute `poolingItems` lists template paths, each with an optional ":amount"; a path that ends in "/" stands
/// for every template in and below that folder. Copies are made when they are first needed, so an unused entry costs
/// nothing; the amount is where a pool stops unless `poolExpand` is set.
class PoolingSystem : public SceneSingleton<PoolingSystem> {
public:
    int defaultPoolAmount = 10;
    bool poolExpand = true;
    /// Rows that the hero and equipment lists have set aside, newest last.
    std::vector<Handle<Node>> heroListItems;
    std::vector<Handle<Node>> equipListItems;

    void Bind(Binder& bind) override;

    /// A free copy, moved under `parent` when one is given. Null, with an error in the log, when none can be had.
    Handle<Node> InstantiateAPS(std::string_view itemType, bool active = true, const Handle<Node>& parent = nullptr);
    template <class T>
    Handle<T> InstantiateAPS(std::string_view itemType, bool active = true, const Handle<Node>& parent = nullptr) {
        const Handle<Node> item = InstantiateAPS(itemType, active, parent);
        return item ? item->Get<T>() : nullptr;
    }
    /// A free copy as it is, or null; it stays free until it is activated.
    Handle<Node> GetPooledItem(std::string_view itemType);
    /// Frees the copy; with `removePooled` it leaves its pool and is destroyed.
    static void DestroyAPS(Node& item, bool removePooled = false);

    using RowStack = std::vector<Handle<Node>> PoolingSystem::*;
    /// The row that was set aside last, inactive; null when there is none.
    static Handle<Node> PopRow(RowStack stack);
    /// Hides the row and takes it out of its list, which may be about to be destroyed.
    static void PushRow(RowStack stack, Node& row);

private:
    struct PoolingItems {
        std::string templatePath;
        int amount = 0;
        std::vector<Handle<Node>> pooledItems;
    };

    void DeclarePools();

    std::vector<std::string> poolingItems;
    std::map<std::string, PoolingItems, std::less<>> pools;
};
