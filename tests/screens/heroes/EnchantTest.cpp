/*
 * Plays the enchanting of an item through its panels: choose the item, pick a line, pay, then
 * accept or refuse the roll that is offered. The fixture opens both panels and hands out a known
 * stock of material, so the cost is read as what is missing from it. The tests follow the payment:
 * it stays spent after a refusal, it is stored before an offer appears, and it is not taken for a
 * line that cannot change.
 */
#include "engine/ui/Text.h"
#include "screens/heroes/equipment/EnchantConfirmPanel.h"
#include "support/screens/ScreenFixture.h"

namespace {

class Enchant : public ScreenFixture {
protected:
    static constexpr int kStock = 100;

    Enchant() {
        Open("EnchantSelectionPanel");
        Open("EnchantPanel");
        // Leaves the chosen item as the only one the tab can list.
        player().equips.clear();
    }

    std::shared_ptr<Equip> Choose(const std::string& code, const std::string& tab, int sockets = 0) {
        const auto equip = GiveEquip(code, sockets);
        equip->isOpen = true;
        // The material depends on the item, so the stock is added under that item's own code.
        player().AddMaterial(equip->GetEnchantMaterial()->GetFullCode(), kStock, "");
        Click("EmptyCard");
        Click(tab);
        Click("equipButton");
        return equip;
    }
    void EnchantLine(int line) {
        Click("Option" + std::to_string(line));
        Click("enchantButton");
        Confirm();
        RunSeconds(1);
    }
    static int Spent(const Equip& equip) {
        return kStock - player().GetMaterial(equip.GetEnchantMaterial()->GetFullCode());
    }
    static bool IsOffering() { return !Scene::Get().FindAll<EnchantConfirmPanel>().empty(); }
};

TEST_F(Enchant, ARefusalStaysPaidAndOnlyAnAcceptedRollBindsTheLine) {
    const auto axe = Choose("Wpn_Axe_Axe_G6", "weaponButton");
    const auto values = axe->abilityValues;
    EnchantLine(2);
    // Going back and confirming refuses the offer: the five pieces stay spent and the values stay
    // as they were.
    PressBack();
    Confirm();
    EXPECT_EQ(Spent(*axe), 5);
    EXPECT_EQ(axe->abilityValues, values);
    EXPECT_TRUE(IsUsable("Option0"));

    EnchantLine(3);
    const std::string second = TextOf("Second");
    // Compares the texts up to the last blank, leaving the trailing value out: the two offers must
    // differ in their ability and not merely in its size.
    EXPECT_NE(TextOf("First").substr(0, second.rfind(' ')), second.substr(0, second.rfind(' ')));
    Click("Second");
    Click("okButton");
    Confirm();
    EXPECT_FALSE(IsOffering());
    // The first roll cost 5 and this one 6.
    EXPECT_EQ(Spent(*axe), 5 + 6);
    EXPECT_EQ(TextOf("Option3"), second + "*");
    EXPECT_EQ(axe->enchantIndex, 3);
    EXPECT_FALSE(IsUsable("Option0"));
}

TEST_F(Enchant, CandidatesStayHiddenUntilThePaymentIsStored) {
    const auto axe = Choose("Wpn_Axe_Axe_G6", "weaponButton");
    // The server falls silent at the moment the material is deducted, so the payment cannot be
    // stored. Confirming later must only repeat the storing: the total stays at 5.
    const Subscription outage = Player::UpdatedMaterialEvent.Subscribe([&](auto, auto) { server.SetAnswering(false); });
    EnchantLine(0);
    ASSERT_TRUE(RunUntil([] { return IsAsking(); }, 120));
    EXPECT_FALSE(IsOffering());

    server.SetAnswering(true);
    Confirm();
    EXPECT_TRUE(RunUntil([] { return IsOffering(); }));
    EXPECT_EQ(Spent(*axe), 5);
}

TEST_F(Enchant, LinesThatCannotChangeAreRefusedBeforeAnyCost) {
    const auto axe = Choose("Wpn_Axe_Axe_G6", "weaponButton", 1);
    player().runes["Rune02"] = 1;
    axe->InsertRune("Rune02");
    Click("Option0");
    EXPECT_FALSE(IsUsable("enchantButton"));

    const auto skin = Choose("Skin_Knight_Devil_G6", "skinButton");
    EnchantLine(0);
    EXPECT_EQ(Spent(*skin), 0);
    EnchantLine(2);
    EXPECT_TRUE(IsOffering());
}

}  // namespace
