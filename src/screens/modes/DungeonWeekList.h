#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "model/Jewel.h"
#include "player/Calendar.h"

class ScrollView;
inline namespace Datas {
class Stage;
}

/// The page of the weekday dungeons: a row for each day of the week, Sunday twice, each in five difficulties.
class DungeonWeekList : public Component {
public:
    /// The built stages are stale, because their rewards have changed; they are built again when the page shows.
    static inline bool isNeedAllRefresh = true;

    void Bind(Binder& bind) override;

    void RefreshAllStageWeek();
    /// Puts a fresh stage in the place of a spent one.
    void RefreshStageWeek(const std::shared_ptr<Stage>& stage);
    void UpdateUI();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void RewardedStageEvent(const std::shared_ptr<Stage>& stage);
    void ArrivedStageEvent(const std::shared_ptr<Stage>& stage);

    static constexpr std::array days{DayOfWeek::Monday, DayOfWeek::Tuesday,  DayOfWeek::Wednesday, DayOfWeek::Thursday,
                                     DayOfWeek::Friday, DayOfWeek::Saturday, DayOfWeek::Sunday,    DayOfWeek::Sunday};
    static constexpr std::array rewardTypes{Jewel::Type::WpnStone, Jewel::Type::ArmStone, Jewel::Type::AccStone,
                                            Jewel::Type::HeroBook, Jewel::Type::WpnStone, Jewel::Type::ArmStone,
                                            Jewel::Type::AccStone, Jewel::Type::HeroBook};

    Handle<ScrollView> scrollRect;
    std::vector<std::vector<std::shared_ptr<Stage>>> stagesInWeek;
};
