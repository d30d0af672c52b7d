#include "guild/GuildManager.h"

#include "support/screens/ScreenFixture.h"

namespace {

class GuildManagerTest : public ScreenFixture {};

TEST_F(GuildManagerTest, APlayerWithoutAGuildHasABlankOne) {
    EXPECT_EQ(GuildManager::Instance()->guild->id, 0);
}

}  // namespace
