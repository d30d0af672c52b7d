/*
 * Presents a store box entirely through its grade, which picks the name, colour and icon. Only
 * grades 2 to 4 have a name, so a box of another grade shows an empty name and title.
 */
#include "model/GradeBox.h"

#include "core/app/ResourceManager.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"

static const RecordType<GradeBox> kRecordType("Datas.GradeBox");

std::string GradeBox::GetName() const {
    switch (grade) {
        case 2: return Localization::Format("평범한 장비상자");
        case 3: return Localization::Format("특별한 장비상자");
        case 4: return Localization::Format("신비한 장비상자");
        default: return "";
    }
}

Color GradeBox::GetColor() const {
    // Box colours sit one step above the grade: a box of grade 3 takes colour 4.
    return ResourceManager::gradeColors(grade + 1);
}

Sprite GradeBox::GetIconSprite() {
    return ResourceManager::menuIcons.GetSprite("Store_Grade" + std::to_string(grade) + "Box");
}

void GradeBox::Fields(FieldVisitor& visit) {
    Treasure::Fields(visit);
    visit("grade", grade);
}
