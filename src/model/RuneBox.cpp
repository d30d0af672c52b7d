/*
 * Gives the rune box its face: a localized name that doubles as its title, the top rune grade's
 * color, and a menu icon.
 */
#include "model/RuneBox.h"

#include "core/app/ResourceManager.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "model/RuneBase.h"

static const RecordType<RuneBox> kRecordType("Datas.RuneBox");

std::string RuneBox::GetName() const {
    return Localization::Format("고대의 룬상자");
}

Color RuneBox::GetColor() const {
    return RuneBase::GetGradeColor(RuneBase::MaxGrade);
}

Sprite RuneBox::GetIconSprite() {
    return ResourceManager::menuIcons.GetSprite("Store_RuneBox");
}
