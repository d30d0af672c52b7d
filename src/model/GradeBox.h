#pragma once

#include <algorithm>
#include <string>

#include "model/Treasure.h"

inline namespace Datas {

/// One of the store's equipment boxes, which the box screen opens.
class GradeBox : public Treasure {
public:
    static constexpr int kMaxGrade = 4;

    int grade = 0;

    GradeBox() = default;
    explicit GradeBox(int grade) : grade(std::min(grade, kMaxGrade)) {}

    std::string GetName() const override;
    Color GetColor() const override;
    std::string GetTitle() const override { return GetName(); }
    Sprite GetIconSprite() override;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
