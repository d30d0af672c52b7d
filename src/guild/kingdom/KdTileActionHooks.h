#pragma once

#include <functional>
#include <memory>

inline namespace Datas {
class KdUser;
}

/// What the rows of the tile panel ask of the panel that holds them. The panel fills these in while it is shown;
/// an empty one does nothing.
struct KdTileActionHooks {
    static inline std::function<void(std::shared_ptr<KdUser>)> attackUser;
    static inline std::function<void()> showHeroSelectionPanel;
    /// After a row has sent its request.
    static inline std::function<void()> hide;

    static void AttackUser(std::shared_ptr<KdUser> user) {
        if (attackUser) attackUser(std::move(user));
    }
    static void ShowHeroSelectionPanel() {
        if (showHeroSelectionPanel) showHeroSelectionPanel();
    }
    static void Hide() {
        if (hide) hide();
    }
};
