#pragma once

#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "model/Treasure.h"

inline namespace Datas {

/// A crafting material. Its full code, such as "07_G4", keys the player's stock and the icons.
class Material : public Treasure {
public:
    enum class Type { FixedCode, Random };
    BOOST_DESCRIBE_NESTED_ENUM(Type, FixedCode, Random)

    static constexpr int kKindCount = 15;
    static constexpr int kMinGrade = 3;
    static constexpr int kMaxGrade = 5;

    Type type = Type::FixedCode;
    /// "01" to "15"; empty for `Random`, even once rolled.
    std::string code;
    /// 0 until it is rolled.
    int grade = 0;
    int stage = 0;

    Material() = default;
    Material(std::string code, int grade, int stage, std::string log);
    /// Of a random kind.
    Material(int grade, int stage, std::string log);
    Material(std::string_view fullCode, std::string log);

    /// Two digits.
    static std::string GetCodeFromNumber(int number);
    static std::string GetFullCode(std::string_view code, int grade);
    static std::string GetCodeFromFullCode(std::string_view fullCode);
    static int GetGradeFromFullCode(std::string_view fullCode);
    /// The material that a monster drops.
    static std::string GetCodeFromCreatureCode(std::string_view creatureCode);
    static std::string GetName(std::string_view code);
    static int DiceRandomGrade(int stage, double magicChance, int limitStage = 1500, float mfPowSeed = 0.97f);

    void VerifyGrade();
    /// Rolls it first.
    const std::string& GetFullCode(double chance = kPartyFind);

    std::string GetName() const override;
    Color GetColor() const override;
    std::string GetTitle() const override;
    Sprite GetIconSprite() override;
    void Dice(double chance) override;
    bool IsAddableWith(const Treasure& other) const override;

    void Fields(FieldVisitor& visit) override;

private:
    std::string fullCode;
};

}  // namespace Datas
