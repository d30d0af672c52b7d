/*
 * Pins down the lifetimes that the singleton and pool templates promise, using small probe
 * classes. A plain singleton lives until the engine ends, a scene singleton has to be in the scene
 * already, and a popup is made on demand and destroyed when hidden. Expected faults are collected
 * with TakeFaults, since a fault left in the log fails the test. Handles turn false once their
 * object is destroyed, which is what many checks rely on.
 */
#include "core/framework/ObjectPool.h"
#include "core/framework/PoolingSystem.h"
#include "core/framework/SingleInstanceUI.h"
#include "core/framework/Singleton.h"
#include "engine/scene/Binder.h"
#include "support/engine/EngineFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

class ProbeManager : public Singleton<ProbeManager> {
public:
    bool foundItself = false;

protected:
    // Calls Instance() from inside the creation, which works only if the object is registered
    // before OnCreated runs.
    void OnCreated() override { foundItself = Instance() == this; }
};
class ProbeService : public Singleton<ProbeService> {};
class ProbeBar : public SceneSingleton<ProbeBar> {};
class ProbePanel : public SingleInstanceUI<ProbePanel> {};
// Registration lets a layout name the class as an element or component. ProbeManager has none,
// because it is made by Instance() alone.
REGISTER_COMPONENT(ProbeService);
REGISTER_COMPONENT(ProbeBar);
REGISTER_COMPONENT(ProbePanel);

namespace {

using Framework = EngineFixture;

TEST_F(Framework, ASingletonOutlivesScenesAndIsNotRemadeUntilTheNextRun) {
    const Handle<ProbeManager> manager = ProbeManager::Instance();
    EXPECT_TRUE(manager->foundItself);
    EXPECT_EQ(manager->node().name, "(singleton) ProbeManager");
    AddResource("Scenes/Empty.xml", "<Node/>");
    Scene::Get().Load("Empty");
    RunFrames(2);
    ASSERT_TRUE(manager);

    manager->node().Destroy();
    // Once destroyed, the singleton is not made again within the same run, so callers must be
    // ready for an empty handle. Only a new engine clears this state.
    EXPECT_FALSE(ProbeManager::Instance());
    engine.reset();
    engine = std::make_unique<Engine>(ProjectFolder() / "resources", clock);
    EXPECT_TRUE(ProbeManager::Instance());
}

TEST_F(Framework, ASceneSingletonIsFoundWhenInactiveAndNeverMade) {
    EXPECT_FALSE(ProbeBar::Instance());
    EXPECT_THAT(TakeFaults(), ElementsAre("[SceneSingleton] Cannot found Object : ProbeBar"));
    const Handle<Node> holder = Build(R"(<Node><ProbeBar active="false"/></Node>)");
    EXPECT_TRUE(ProbeBar::Instance());
    holder->Destroy();
    // Asked through IsInstanced, because Instance() would log another fault now that the object is
    // gone.
    EXPECT_FALSE(ProbeBar::IsInstanced());
}

TEST_F(Framework, APopupIsMadeAfreshAfterItWasHidden) {
    AddResource("Prefabs/UI/ProbePanel.xml", R"(<Panel component="ProbePanel"/>)");
    const Handle<Node> layer = Build("<Canvas><Panel/></Canvas>");
    const Handle<ProbePanel> first = ProbePanel::Instance();
    first->Show(layer);
    EXPECT_TRUE(first->IsActive());
    // The layer already holds one panel at index 0, so index 1 means that the popup was put on
    // top.
    EXPECT_EQ(first->node().SiblingIndex(), 1);

    first->OnPressedBackKey();
    // The back key destroys the popup instead of just hiding it, so state kept in its fields is
    // lost between two showings.
    EXPECT_FALSE(first);
    EXPECT_FALSE(ProbePanel::IsInstanced());
    EXPECT_TRUE(ProbePanel::Instance());
}

TEST_F(Framework, ASecondCopyIsReportedAndTheFirstIsKept) {
    const Handle<Node> services = Build("<Node><ProbeService/><ProbeService/></Node>");
    const Node& service = ProbeService::Instance()->node();
    EXPECT_EQ(service.Parent(), services);
    // Both copies have the same parent, so the index tells which one was kept: the first in the
    // layout.
    EXPECT_EQ(service.SiblingIndex(), 0);
    EXPECT_THAT(TakeFaults(),
                ElementsAre("[Singleton] Something went really wrong  - there should never be more than 1 "
                            "singleton! Reopening the scene might fix it."));

    const Handle<Node> panels = Build("<Node><ProbePanel/><ProbePanel/></Node>");
    EXPECT_EQ(ProbePanel::Instance()->node().SiblingIndex(), 0);
    EXPECT_THAT(TakeFaults(), ElementsAre("[SingleInstanceUI] Something went really wrong"));
}

TEST_F(Framework, APoolReusesWhateverIsInactiveAndStopsAtItsAmountWhenTold) {
    AddResource("Sparks/Spark.xml", R"(<Node component="AutoDestroy" delaySeconds="1" isAPS="true"/>)");
    // "Sparks/:2" asks for two copies of each prefab in the folder, and with poolExpand off a
    // third request fails and logs a fault.
    const auto pools = Build(R"(<PoolingSystem poolingItems="Sparks/:2" poolExpand="false"/>)")->Get<PoolingSystem>();
    const Handle<Node> holder = Build("<Node/>");
    const Handle<Node> first = pools->InstantiateAPS("Spark");
    const Handle<Node> second = pools->InstantiateAPS("Spark", true, holder);
    EXPECT_FALSE(pools->InstantiateAPS("Spark"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Spark")));

    // Only the parent is switched off, yet the copy below it counts as free.
    holder->SetActive(false);
    EXPECT_EQ(pools->GetPooledItem("Spark"), second);
    // Destroys the second copy along with its parent. The first is still in use, so the next
    // request succeeds only if the pool replaces the lost one.
    holder->Destroy();
    EXPECT_TRUE(pools->InstantiateAPS("Spark"));
    // The copies switch themselves off after 1 second. With isAPS set they are not destroyed, so
    // the very same first copy comes back.
    RunSeconds(1.1);
    EXPECT_EQ(pools->InstantiateAPS("Spark"), first);
}

TEST_F(Framework, AnObjectPoolHandsOutItsOldestCopyAndTakesBackOnlyItsOwn) {
    AddResource("Map/Tile.xml", "<Node/>");
    const Handle<Node> map = Build("<Node/>");
    ObjectPoolManager manager;
    manager.sourceList = {"Map/Tile"};
    ObjectPool& pool = *manager.GetPool("Tile");
    const Handle<Node> first = pool.Instantiate(map);
    const Handle<Node> second = pool.Instantiate(map);
    // Returned in the order second, first, so second has waited longest and is handed out next.
    // Returning first twice is refused with a fault and must not queue it twice.
    manager.Deactive(*second);
    manager.Deactive(*first);
    manager.Deactive(*first);
    EXPECT_THAT(TakeFaults(), ElementsAre("Wrong Object"));
    EXPECT_EQ(pool.Instantiate(map), second);
    EXPECT_THAT(pool.GetWorkers(), ElementsAre(second));
}

}  // namespace
