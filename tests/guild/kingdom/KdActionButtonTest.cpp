/*
 * Checks the kingdom's action button as its prefab builds it: what each form of Init shows below
 * the title, and what SetInteractive changes. A single button is set up anew for each case, so
 * leftovers of the one before would show. Touches are made by calling Touch, and a counter tells
 * which action ran.
 */
#include "guild/kingdom/KdActionButton.h"

#include "core/app/ResourceManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KingdomFixture.h"

namespace {

class KdActionButtonTest : public KingdomFixture {
protected:
    KdActionButtonTest() { button = Instantiate<KdActionButton>("Prefabs/Kingdom/KdActionButton"); }

    bool SubShown() const { return button->sub().node().IsActiveSelf(); }
    float Alpha() const { return button->node().Get<CanvasGroup>()->alpha; }

    Handle<KdActionButton> button;
    int touches = 0;
};

TEST_F(KdActionButtonTest, EachInitShowsItsSubTextAndKeepsOnlyTheLastTouch) {
    // Read before the first Init, as the colour that the sub-text must have after each of them.
    const Color gold = button->title().GetColor();
    // A time of 0 hides the sub-text, and 61 seconds are rounded up to 2 minutes. A plain text is
    // shown as it is, and only a price brings the icon, with its number grouped by thousands.
    const struct {
        std::function<void(KdActionButton&, KdActionButton::Touched)> init;
        bool shown;
        std::string sub;
        bool priced;
    } cases[] = {
        {[](auto& b, auto t) { b.Init({}, "이동", 0, std::move(t)); }, false, "", false},
        {[](auto& b, auto t) { b.Init({}, "이동", 61, std::move(t)); }, true, "(2분)", false},
        {[](auto& b, auto t) { b.Init({}, "건설", "(휴식필요)", std::move(t)); }, true, "(휴식필요)", false},
        {[](auto& b, auto t) { b.Init({}, "건설", KdResourceType::Food, 12500, std::move(t)); }, true, "12,500", true},
    };
    for (const auto& test : cases) {
        // A button without a time, faded: the sub-text is hidden.
        button->Init({}, "old", 0, [&] { touches += 100; });
        button->SetInteractive(false);
        test.init(*button, [&] { ++touches; });
        EXPECT_TRUE(button->IsInteractive()) << test.sub;
        EXPECT_EQ(Alpha(), 1) << test.sub;
        if (test.shown) {
            EXPECT_TRUE(SubShown()) << test.sub;
            EXPECT_EQ(button->sub().GetText(), test.sub);
        } else {
            EXPECT_FALSE(SubShown()) << test.sub;
        }
        EXPECT_EQ(button->sub().GetColor(), gold) << test.sub;
        EXPECT_EQ(button->subIcon()->node().IsActiveSelf(), test.priced) << test.sub;
        touches = 0;
        button->Touch();
        // The old action adds 100, so exactly 1 shows that Init replaced it. Had both run, it
        // would be 101.
        EXPECT_EQ(touches, 1) << test.sub;
    }
    // The priced case comes last in the table, so its icon is still set here.
    EXPECT_EQ(button->subIcon()->GetSprite(), ResourceManager::kingdomUI.GetSprite("Food"));
}

TEST_F(KdActionButtonTest, AnInactiveButtonFadesTakesNoTapAndShowsItsHint) {
    button->Init({}, "이동", 120, [&] { ++touches; });
    button->SetInteractive(false);
    EXPECT_EQ(Alpha(), 0.7f);
    EXPECT_TRUE(SubShown()) << "the time stays";
    button->Touch();
    EXPECT_EQ(touches, 0);

    // A hint given with the inactive state takes the place of the time, in its own colour.
    button->SetInteractive(false, "휴식필요", KdActionButton::kHintColor);
    EXPECT_EQ(button->sub().GetText(), "휴식필요");
    EXPECT_EQ(button->sub().GetColor(), KdActionButton::kHintColor);
    // An empty hint hides the sub-text whatever the colour. The action given to Init is still
    // there, and the touch made while inactive was not kept for later.
    button->SetInteractive(true, "", KdActionButton::kHintColor);
    EXPECT_FALSE(SubShown());
    EXPECT_EQ(Alpha(), 1);
    button->Touch();
    EXPECT_EQ(touches, 1);
}

}  // namespace
