/*
 * Reads the kingdom entry from the downloaded ranks on every call and keeps no copy, so a new
 * download counts at once.
 */
#include "guild/kingdom/KdParty.h"

#include "core/framework/ColorExtension.h"
#include "core/net/TextMap.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "player/DataManager.h"
#include "player/records/Rank.h"

std::shared_ptr<Rank> KdParty::Entry() {
    return ValueOr(DataManager::Instance()->ranks, RankInfo::Type::Kingdom);
}

bool KdParty::IsEmpty() {
    // A missing entry and an entry without heroes both count as empty.
    const auto entry = Entry();
    return !entry || entry->heroList.empty();
}

void KdParty::ShowEmptyBox() {
    QZMsgBox::Show(Localization::Format("편성된 용사가 없습니다.") + "\n" + Localization::Format(kGoToCastle), "");
}

std::string KdParty::PenaltyLine() {
    // The leading line break lets callers append this directly to a message.
    return "\n" + ColorExtension::ConvertColorText(Localization::Format(kPenaltyWarning), Color{1, 0, 0, 1});
}
