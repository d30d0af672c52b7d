/*
 * Enters, lays out and scrolls the kingdom map, and answers taps on its tiles. Activation
 * subscribes to the map data and then either builds from the season map at hand or starts loading
 * one. Every announcement from the data runs UpdatedDataAction, which tears all views down, sizes
 * the layers, computes the cell positions and draws afresh. isLoaded is true only between a
 * finished layout and the next ClearAll, and scrolling and drawing do nothing without it. After
 * that LateUpdate redraws whenever the scroll position has moved.
 */
#include "guild/kingdom/KdMapViewer.h"

#include <cmath>

#include "core/app/AccountManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Box.h"
#include "engine/ui/ScrollView.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdMovePoint.h"
#include "guild/kingdom/KdTileActionPanel.h"
#include "guild/kingdom/KdTileView.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(KdMapViewer);

namespace {

// Preference key holding the last season whose help was shown.
constexpr const char* kHelpSeasonKey = "KdHelpSeason";
constexpr float kHelpFontSize = 18;
constexpr float kHelpImageHeight = 250;
constexpr Color kTouchColor = Color::FromBytes(0, 0, 255);
constexpr int kTouchPulse = 5;

}  // namespace

void KdMapViewer::Bind(Binder& bind) {
    bind.Field("mapData", mapData);
    bind.Field("touchedMovePoint", touchedMovePoint);
    bind.Field("scrollRect", scrollRect);
    bind.Field("tileTransform", tileTransform);
    bind.Field("uiTransform", uiTransform);
    bind.Value("pixelPerHigh", pixelPerHigh);
    bind.Value("drawAllMap", drawAllMap);
    bind.Value("introImage", introImage);
    bind.Handler("TouchedRankListButton", &KdMapViewer::TouchedRankListButton);
    bind.Handler("TouchedPreviousRankListButton", &KdMapViewer::TouchedPreviousRankListButton);
    bind.Handler("TouchedRewardListButton", &KdMapViewer::TouchedRewardListButton);
}

void KdMapViewer::OnCreated() {
    // The last part of each path is the name under which Place and GetPool later ask for the pool,
    // so a rename has to be made in both places.
    for (const char* pool :
         {"KdTileView", "KdResourceView", "KdStructureView", "KdStructureUIView", "KdUserView", "MovePoint"}) {
        poolManager.sourceList.push_back(std::string("Prefabs/Kingdom/") + pool);
    }
}

std::string KdMapViewer::GetHelpMessage() {
    return Localization::Format(
               "<color=#FFA700FF>왕국 소개</color>\n왕국은 시즌제로 운영됩니다. 매시즌마다 새롭게 생성된 지도에서 새로운 "
               "지역을 개척하게 됩니다.") +
           "\n\n" +
           Localization::Format(
               "<color=#FFA700FF>초보자 가이드</color>\n왕국은 길드성건설 > 영토확장 > 농장, 광산 건설 > 재배, 채광하기 "
               "순서로 진행됩니다.\n자원이 풍부한 지역에 길드성을 건설하고 넓은 영토를 확보하세요. 영토가 넓을수록 더 "
               "많은 식량과 유물을 보장할 것입니다. 그리고 농장과 광산을 건설하여 추가자원을 획득하세요.") +
           "\n\n" +
           Localization::Format(
               "<color=#FFA700FF>공격과 약탈</color>\n왕국에 용사를 편성하면 다른 길드를 공격하거나, 길드영역 밖의 보너스 "
               "자원을 약탈을 할 수 있습니다.\n다른 길드를 공격하면 일정시간동안 이름이 적색으로 바뀌며, 당신의 위치가 "
               "모든 유저에게 노출되고 피로 페널티를 받습니다.\n단, 적색 이름의 유저를 공격하거나 주인이 없는 자원을 "
               "약탈하는 것은 페널티가 없습니다.\n약탈한 자원을 가진 유저와의 전투에서 승리하면 자원을 빼앗습니다.") +
           "\n\n" +
           Localization::Format(
               "<color=#FFA700FF>시즌 종료 안내</color>\n시즌이 종료되면 해당 시즌 동안 수집한 식량과 유물, 건설된 영토와 "
               "시설들이 모두 초기화됩니다.\n이때 수집된 유물 수로 왕국 순위가 결정되며 시즌 보상이 지급됩니다.");
}

// Raising x moves a cell right and down, raising y left and down; y on the content is negative
// downwards and height lifts the cell. Cell (3,1) at height 2, on a content 2000 wide with
// margin.y 300 and 10 pixels per height, lies at 1000 + 128 = 1128 and -300 - 160 - 128 + 20 =
// -568.
Vec2 KdMapViewer::Project(int x, int y, int height, float contentWidth, Vec2 margin, int pixelPerHigh) {
    return {contentWidth / 2 + static_cast<float>((x - y) * TILE_HALF_W),
            -margin.y - TILE_FLOOR_H - static_cast<float>((x + y) * TILE_HALF_H) +
                static_cast<float>(pixelPerHigh * height)};
}

void KdMapViewer::OnActivated() {
    touchedMovePoint->node().SetActive(false);
    // Subscribed before any loading starts, so the news that the loading brings is not missed.
    InitDataEvent();
    if (!AccountManager::Instance()->isLogin || GuildManager::Instance()->myMemberInfo->rank <= 0) return;
    // Spent by the next completed layout, which jumps to the player's unit; later rebuilds do not
    // call ScrollToVector.
    needInitializePosition = true;
    if (mapData->isLoadedSeasonMap()) {
        // With a season map at hand the player sees it at once, before the update is requested.
        UpdatedDataAction();
        mapData->UpdateDatas(60);
    } else {
        StartTask(LoadAfterAFrame());
    }
    StartTask(CheckOpenAttack());
}

void KdMapViewer::OnDeactivated() {
    if (KdTileActionPanel::IsInstanced() && KdTileActionPanel::Instance()->node().IsActiveSelf()) {
        KdTileActionPanel::Instance()->Hide();
    }
    ClearAll();
    dataSubscription = {};
}

void KdMapViewer::InitDataEvent() {
    dataSubscription = mapData->UpdatedDataAction.Subscribe(WhileAlive([this] { UpdatedDataAction(); }));
}

Task KdMapViewer::LoadAfterAFrame() {
    co_await NextFrame{};
    mapData->LoadSeasonMap(0);
}

// Looks once a second until the map is laid out. A unit still in Attack status at that point has
// its attack reported as "Lose".
Task KdMapViewer::CheckOpenAttack() {
    while (!isLoaded) co_await Seconds{1};
    if (mapData->myUserInfo->status == KdUser::Status::Attack) mapData->RequestAttackAction("Lose", 0, 0, 0, nullptr);
}

Vec2 KdMapViewer::ContentSize() const {
    return scrollRect->Content().Size();
}

void KdMapViewer::UpdatedDataAction() {
    // Also clears isLoaded, so LateUpdate cannot draw from half-built positions.
    ClearAll();
    // For an ended season the method stops here, leaving the map empty and isLoaded false.
    if (mapData->rankInfo->IsEnd() && mapData->isPlayMode) {
        QZMsgBox::Show(Localization::Format("시즌이 종료 되었습니다\n다음 시즌을 기다려 주세요."), std::string());
        return;
    }
    ShowHelpMessage(mapData->season);
    scrollRect->box().clips = !drawAllMap;

    const Vec2 view = scrollRect->box().Size();
    // Half a view of margin on each side lets even the corner cells be scrolled to the middle.
    mapMarginSize = view / 2;
    const int size = mapData->mapSize();
    // A view of 1000 × 600 and 50 cells a side give 1000 + 6400 by 600 + 3200, that is 7400 ×
    // 3800.
    const Vec2 content{view.x + static_cast<float>(2 * size * TILE_HALF_W),
                       view.y + static_cast<float>(2 * size * TILE_HALF_H)};
    for (Box* box : {&scrollRect->Content(), &*tileTransform, &*uiTransform}) box->SetSize(content);
    // A cell's position lies the floor's height below where its tile shows, which is what the window of `Draw`
    // and `ScrollToVector` count with: the layers show everything that much higher.
    for (Box* layer : {&*tileTransform, &*uiTransform}) {
        layer->SetAnchors({0, 1}, {0, 1});
        layer->SetPivot({0, 1});
        layer->SetAnchoredPosition({0, TILE_FLOOR_H});
    }
    Box::LayoutNow();

    mapScrPos.assign(static_cast<size_t>(size), std::vector<Vec2>(static_cast<size_t>(size)));
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            mapScrPos[x][y] = Project(x, y, mapData->high[x][y], content.x, mapMarginSize, pixelPerHigh);
        }
    }
    // Has to be set before ScrollToVector and Draw, since both return at once without it.
    isLoaded = true;
    if (needInitializePosition) {
        ScrollToVector(mapData->myUserInfo->GetVector());
        needInitializePosition = false;
    }
    Draw();
    // Comes after Draw, so that label views already placed can be used instead of borrowed ones.
    ForeseeLabels();
    ForeseePictures();
}

void KdMapViewer::ScrollToVector(Vec2 cell) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    if (!isLoaded || x < 0 || y < 0 || x >= static_cast<int>(mapScrPos.size()) ||
        y >= static_cast<int>(mapScrPos.size())) {
        return;
    }
    const Vec2 position = mapScrPos[x][y];
    const Vec2 content = ContentSize();
    const Vec2 margin = mapMarginSize;
    // Undoes Project without the margins; the vertical value is 1 at the top. On a content of 7400
    // × 3800 with margins 500 and 300, cell (25,25) at height 0 lies at (3700, -2060), which gives
    // 3200 / 6400 and 1 - 1600 / 3200, both 0.5.
    scrollRect->SetNormalizedPosition(
        {(position.x - margin.x) / (content.x - 2 * margin.x),
         1 - std::abs(position.y + margin.y + TILE_FLOOR_H) / (content.y - 2 * margin.y)});
}

void KdMapViewer::ShowHelpMessage(int season) {
    // A negative season shows the help unconditionally and leaves the preference alone. Otherwise
    // it appears once per season: with 3 stored, season 3 returns and season 4 shows it.
    if (season >= 0) {
        auto& preferences = Platform::Get().preferences;
        if (preferences.GetInt(kHelpSeasonKey, -1) >= season) return;
        preferences.SetInt(kHelpSeasonKey, season);
        preferences.Save();
    }
    const auto box = QZMsgBox::Show(GetHelpMessage(), std::string());
    box->FixContentFontSize(kHelpFontSize);
    if (const Sprite intro = Sprite::Find(introImage)) box->ShowImage(intro, kHelpImageHeight);
}

void KdMapViewer::ClearAll() {
    isLoaded = false;
    tileTransform->node().DestroyChildren();
    uiTransform->node().DestroyChildren();
    // The pools and tilesByCell still refer to the nodes just destroyed, so both must be emptied
    // along with them.
    poolManager.Clear();
    tilesByCell.clear();
    for (Box* box : {&scrollRect->Content(), &*tileTransform, &*uiTransform}) box->SetSize({0, 0});
}

void KdMapViewer::TouchedAction(KdTileView& tile) {
    scrollRect->StopMovement();
    Box& marker = touchedMovePoint->box();
    marker.SetAnchors({0, 1}, {0, 1});
    // The layers are shown TILE_FLOOR_H higher than the cell positions, so the marker is raised by
    // the same amount to meet the tile.
    marker.SetAnchoredPosition(tile.box().AnchoredPosition() + Vec2{0, TILE_FLOOR_H});
    touchedMovePoint->node().SetActive(true);
    touchedMovePoint->node().SetAsLastSibling();
    touchedMovePoint->targetColor = kTouchColor;
    touchedMovePoint->Init(0, kTouchPulse);
    if (tilePicker) {
        // The picker may end itself.
        const auto picker = tilePicker;
        // Runs the copy, which stays alive even if the call resets tilePicker.
        picker(tile);
        return;
    }
    TouchedTile(tile.kdObject->GetVector());
    KdTileActionPanel::Show(Handle<KdMapViewer>(this), tile.kdObject->GetVector(),
                            WhileAlive([this] { touchedMovePoint->node().SetActive(false); }));
}

void KdMapViewer::LateUpdate() {
    if (!isLoaded) return;
    const Vec2 position = scrollRect->NormalizedPosition();
    // Draw stores the position it drew for, so a resting map costs only this comparison. The limit
    // is a movement of 0.00001, about 0.06 pixels on 6400 pixels of travel.
    if ((position - currentScrollPosition).SquaredLength() >= 1e-10f) Draw();
}
