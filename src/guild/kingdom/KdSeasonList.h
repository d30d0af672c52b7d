#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/app/AccountManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/ListRequest.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "player/Calendar.h"

/// What the kingdom's season lists share, the guilds' ranking and its rewards alike: a sheet in front of the map with
/// the rows of one season, and a download that is kept for a while whatever season it was for. Closing the sheet
/// removes its rows.
template <class T>
class KdSeasonList : public SceneSingleton<T>, public IPressedBackKey {
public:
    bool OnPressedBackKey() override {
        Hide();
        return true;
    }

    /// Removes the rows and closes the sheet.
    virtual void Hide() = 0;

protected:
    explicit KdSeasonList(std::chrono::minutes keptFor) : keptFor(keptFor) {}

    void BindList(Binder& bind) {
        bind.Field("scrollRect", scrollRect);
        bind.Handler("Hide", &KdSeasonList::Hide);
    }

    void OnCreated() override {
        // The template shows a row for its designer.
        Content().DestroyChildren();
    }

    /// Puts the sheet in front on `parent` and shows `shownSeason`.
    static Handle<T> Open(const Handle<Node>& parent, int shownSeason) {
        const Handle<T> list = T::Instance();
        KdSeasonList& base = *list;
        base.node().SetParent(parent);
        base.node().SetAsLastSibling();
        base.SetVisible(true);
        base.season = shownSeason;
        base.Init();
        ResourceManager::PlayUISound("OpenPanel");
        return list;
    }

    /// The reply step of the season's download, sent behind the busy sign: `keep` stores a reply that came without an
    /// error, and the list then shows what it keeps, whether or not the download came.
    std::function<void(const NetworkData&)> Keeping(std::function<void(const NetworkData&)> keep) {
        return ListRequest::Replies(
            *this,
            [keep = std::move(keep)](const NetworkData& reply) {
                keep(reply);
                lastUpdateTime = QZHttpManager::ServerNow();
            },
            [this] { InitList(); });
    }

    /// Goes to the top and removes the rows, then shows the season through `RefreshList`.
    virtual void Init() = 0;
    /// Sends the season's download, with the reply step of `Keeping`.
    virtual void RequestList() = 0;
    /// Makes the rows of what was downloaded.
    virtual void InitList() = 0;

    /// Shows the season from what was downloaded while it is fresh, else from the server.
    void RefreshList() {
        if (!AccountManager::Instance()->isLogin) return;
        if (QZHttpManager::ServerNow() > lastUpdateTime + keptFor) {
            RequestList();
        } else {
            InitList();
        }
    }

    void RemoveRows() {
        for (const auto& row : rows) {
            if (row) row->node().Destroy();
        }
        rows.clear();
    }

    Node& Content() { return scrollRect->Content().node(); }

    Handle<ScrollView> scrollRect;
    std::vector<Handle<Component>> rows;
    int season = 0;

private:
    const std::chrono::minutes keptFor;
    static inline DateTime lastUpdateTime = kLongAgo;
};
