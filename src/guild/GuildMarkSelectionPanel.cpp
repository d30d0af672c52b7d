/*
 * Lists the guild marks found in the picture folder and lets the master choose one. Each
 * activation clears the scroll area and builds it again from SortedMarks, with the lock of a cell
 * decided by the NormalMark and ColorMark items of GuildManager. A touch on a cell comes back to
 * Touched, which asks the player, saves through GuildManager and hides the panel once the server
 * has agreed. The picture's file name is the mark code throughout.
 */
#include "guild/GuildMarkSelectionPanel.h"

#include <algorithm>
#include <charconv>

#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "guild/GuildManager.h"
#include "guild/GuildMarkSimple.h"
#include "screens/Dialogs.h"

REGISTER_COMPONENT(GuildMarkSelectionPanel);

namespace {

constexpr std::string_view kMarkFolder = "Images/GuildMark/Marks/";

// A file name taken apart: "C_12" gives kind C, number 12 and the full name, which serves as the
// mark code.
struct MarkName {
    char kind;
    int number;
    std::string name;
};

/// The marks in the order of the set: the normal ones, then the colour ones, each by number.
std::vector<MarkName> SortedMarks() {
    std::vector<MarkName> marks;
    for (const Picture* picture : PictureLibrary::List(std::string(kMarkFolder))) {
        const std::string name = picture->path.substr(picture->path.rfind('/') + 1);
        int number = 0;
        // The number starts at the third character, so a shorter name has none.
        if (name.size() < 3) continue;
        // Without digits there, number stays 0 and the mark sorts to the front of its kind.
        std::from_chars(name.data() + 2, name.data() + name.size(), number);
        marks.push_back({name[0], number, name});
    }
    std::ranges::sort(marks, [](const MarkName& a, const MarkName& b) {
        // False sorts before true, so N_10, as (false, 10), comes before C_2, as (true, 2).
        // Comparing numbers instead of text puts N_2 before N_10.
        return std::pair(a.kind != 'N', a.number) < std::pair(b.kind != 'N', b.number);
    });
    return marks;
}

// A guild without the item owns no numbers, which locks all marks of that kind.
std::vector<std::string> OwnedNumbers(std::string_view itemCode) {
    const auto& items = GuildManager::Instance()->items;
    const auto item = items.find(itemCode);
    return item == items.end() ? std::vector<std::string>() : item->second->GetContents();
}

}  // namespace

void GuildMarkSelectionPanel::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
    bind.Field("selectionOverlay", selectionOverlay);
    bind.Handler("Hide", &GuildMarkSelectionPanel::Hide);
}

void GuildMarkSelectionPanel::Show(const Handle<Node>& parent) {
    SingleInstanceUI::Show(parent);
    ResourceManager::PlayUISound("OpenPanel");
    GameManager::LogEvent("GuildMarkSelectionPanel", "Show");
}

void GuildMarkSelectionPanel::OnActivated() {
    // The overlay may still hang under a cell from the last time and would be destroyed with it,
    // so it goes back to the panel before the cells are cleared.
    selectionOverlay->SetParent(&node());
    selectionOverlay->SetActive(false);
    scrollRect->Content().node().DestroyChildren();
    scrollRect->ScrollToTop();
    const std::vector<std::string> normal = OwnedNumbers("NormalMark"), colour = OwnedNumbers("ColorMark");
    const auto owns = [](const std::vector<std::string>& owned, const std::string& number) {
        return std::ranges::find(owned, number) != owned.end();
    };
    for (const MarkName& mark : SortedMarks()) {
        // Ownership is compared as text, so leading zeros count: "01" does not match an owned "1".
        const std::string number = mark.name.substr(2);
        if (mark.kind == 'N') AddMarkCode(!owns(normal, number), mark.name);
        if (mark.kind == 'C') AddMarkCode(!owns(colour, number), mark.name);
    }
}

void GuildMarkSelectionPanel::AddMarkCode(bool isLock, const std::string& markCode) {
    const auto cell = GuildMarkSimple::Create(&scrollRect->Content().node());
    cell->node().name = markCode;
    cell->Init(isLock, markCode, WhileAlive([this, isLock, markCode] { Touched(isLock, markCode); }));
    if (markCode == GuildManager::Instance()->guild->markCode) {
        selectionOverlay->SetParent(&cell->node());
        selectionOverlay->SetLocalPosition({0, 0});
        selectionOverlay->SetActive(true);
    }
}

void GuildMarkSelectionPanel::Touched(bool isLock, const std::string& markCode) {
    GuildManager& manager = *GuildManager::Instance();
    // A locked mark, the mark already in use and a touch by anyone but the master are passed over
    // without a message.
    if (isLock || markCode == manager.guild->markCode || !manager.IsMasterMe()) return;
    AskFirst(Localization::Format("길드 마크를 변경하시겠습니까?"), WhileAlive([this, markCode] {
                 // Hide is the success action, so the panel stays open after a refusal.
                 GuildManager::Instance()->SaveGuildMark(markCode, WhileAlive([this] { Hide(); }));
             }));
}
