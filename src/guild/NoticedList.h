#pragma once

#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScrollView.h"

/// A list of the guild's pages that shows its notice while it has no rows, and again when its last row is removed.
class NoticedList : public Component {
protected:
    /// The notice is optional when the template may leave it out.
    void BindList(Binder& bind, bool isNoticeRequired) {
        bind.Field("scrollRect", scrollRect);
        if (isNoticeRequired) {
            bind.Field("noItemPanel", noItemPanel);
        } else {
            bind.OptionalField("noItemPanel", noItemPanel);
        }
    }

    void OnCreated() override { Content().DestroyChildren(); }

    Node& Content() { return scrollRect->Content().node(); }

    void ShowWhetherEmpty() {
        if (noItemPanel) noItemPanel->SetActive(Content().ChildCount() == 0);
    }

    Handle<ScrollView> scrollRect;
    Handle<Node> noItemPanel;
};
