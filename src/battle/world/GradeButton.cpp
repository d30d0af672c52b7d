/*
 * Labels a filter button with its grade's title and colour, and shows by image and opacity whether
 * that grade passes the filter.
 */
#include "battle/world/GradeButton.h"

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "model/EquipBase.h"

REGISTER_COMPONENT(GradeButton);

namespace {

constexpr float kUnlitAlpha = 0.5f;

}  // namespace

void GradeButton::Bind(Binder& bind) {
    bind.Value("grade", grade);
    bind.Field("text", text);
    bind.Field("activeImage", activeImage);
}

void GradeButton::OnCreated() {
    // Below the lowest real grade there is no title to look up, so the label keeps its text.
    if (grade < EquipBase::MinGrade) return;
    text->SetText(
        ColorExtension::ConvertColorText(EquipBase::GetGradeTitle(grade), ResourceManager::gradeColors(grade)));
}

void GradeButton::SetLit(bool isLit) {
    activeImage->SetActive(isLit);
    node().Get<CanvasGroup>()->alpha = isLit ? 1 : kUnlitAlpha;
}
