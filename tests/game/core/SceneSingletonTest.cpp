// Find-or-create and register-only singletons: duplicates, missing managers, destroyed managers.
#include <gtest/gtest.h>

#include "core/SceneSingleton.h"
#include "core/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

using game::SceneSingleton;
using game::SingletonComponent;

// Awake counts only the managers that SingletonAwake() accepts, and OnDestroy hands over to the
// base so that a destroyed manager gives up its registration.
class TestManager : public SceneSingleton<TestManager> {
public:
    // Static, so it lives on from one test to the next; SetUp sets it back to zero.
    static inline int ownAwakeCount = 0;
    void Awake() override {
        // A false result means another manager already holds the place and this one is leaving, so
        // its own work must not run.
        if (!SingletonAwake()) return;
        ++ownAwakeCount;
    }
    void OnDestroy() override { SingletonOnDestroy(); }
};

// Like the enemy manager: no Existing, no clearing at destruction.
class BareManager : public SceneSingleton<BareManager, false> {
public:
    // The result can be ignored here because no work of its own follows.
    void Awake() override { SingletonAwake(); }
};

class TestRegistered : public SingletonComponent<TestRegistered> {
public:
    // Shared by all instances and kept between tests, so SetUp resets it too.
    static inline int onAwakeCount = 0;

protected:
    // Reached only for an accepted component; a duplicate is turned away before this hook.
    void OnAwake() override { ++onAwakeCount; }
};

// Reaches a manager from its own creation step, like components that use a manager in Awake.
class ManagerUser : public eng::Component {
public:
    // Keeps what Instance() returned during Awake, so the test can compare it afterwards with the
    // manager placed in the scene.
    eng::Ref<TestManager> seen;
    void Awake() override { seen = TestManager::Instance(); }
};

class SingletonTest : public test::EngineFixture {
protected:
    // The counters are static and the tests compare exact values, so without this reset the
    // results would depend on which tests ran earlier.
    void SetUp() override {
        EngineFixture::SetUp();
        TestManager::ownAwakeCount = 0;
        TestRegistered::onAwakeCount = 0;
    }
    size_t CountManagers() { return eng::World::Get().FindObjectsOfType<TestManager>(true).size(); }
};

// Outside a BuildScope, AddComponent on an active object runs Awake at once. A is therefore
// registered before B is made, and B's whole object is already marked destroyed when AddComponent
// returns. The count stays at 1 because B's Awake stops at the SingletonAwake() check.
TEST_F(SingletonTest, DuplicateDestroysItsObjectBeforeOwnWork) {
    auto* a = eng::GameObject::Create("A")->AddComponent<TestManager>();
    eng::GameObject* bObj = eng::GameObject::Create("B");
    bObj->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), a);
    EXPECT_TRUE(bObj->IsDestroyed());
    EXPECT_EQ(TestManager::ownAwakeCount, 1);
}

// Inside a BuildScope no Awake runs until the scope closes, so both managers exist before either
// registers. The one created first wins, and the checks have to come after the closing brace.
TEST_F(SingletonTest, DuplicateInsideSceneBuildKeepsTheFirstFound) {
    eng::GameObject* aObj;
    eng::GameObject* bObj;
    {
        eng::BuildScope build;
        aObj = eng::GameObject::Create("A");
        aObj->AddComponent<TestManager>();
        bObj = eng::GameObject::Create("B");
        bObj->AddComponent<TestManager>();
    }
    EXPECT_FALSE(aObj->IsDestroyed());
    EXPECT_TRUE(bObj->IsDestroyed());
    EXPECT_EQ(TestManager::Instance(), aObj->GetComponent<TestManager>());
    EXPECT_EQ(TestManager::ownAwakeCount, 1);
}

// The user object is created first, so its Awake asks for Instance() while the manager in the same
// scene has not registered yet. Instance() must find that manager in the scene instead of creating
// another, and the manager's own later Awake must accept that it is already the chosen one and not
// destroy itself.
TEST_F(SingletonTest, ReachedBeforeItsAwakeMakesNoSecondManager) {
    eng::GameObject* userObj;
    eng::GameObject* mgrObj;
    {
        eng::BuildScope build;
        userObj = eng::GameObject::Create("User");
        userObj->AddComponent<ManagerUser>();
        mgrObj = eng::GameObject::Create("Manager");
        mgrObj->AddComponent<TestManager>();
    }
    EXPECT_EQ(userObj->GetComponent<ManagerUser>()->seen.Get(), mgrObj->GetComponent<TestManager>());
    EXPECT_EQ(CountManagers(), 1u);
    EXPECT_FALSE(mgrObj->IsDestroyed());
}

TEST_F(SingletonTest, MissingManagerIsCreatedOnceOnANewObject) {
    // With nothing in the scene, Instance() builds a new object and runs the manager's Awake
    // before returning, which is why the count is already 1 below.
    TestManager* first = TestManager::Instance();
    ASSERT_NE(first, nullptr);
    // The new object is named after the class including its scope, so moving TestManager out of
    // the unnamed namespace changes this string.
    EXPECT_EQ(first->gameObject()->name, "(anonymous namespace)::TestManager");
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(CountManagers(), 1u);
    EXPECT_EQ(TestManager::ownAwakeCount, 1);
}

TEST_F(SingletonTest, InactiveManagerIsNotFound) {
    eng::GameObject* hidden = eng::GameObject::Create("Hidden");
    // The object has to be inactive before the component is added; otherwise Awake would run at
    // once and register the hidden manager.
    hidden->SetActive(false);
    hidden->AddComponent<TestManager>();
    // The search passes over the manager on the inactive object, so Instance() creates a second
    // one.
    TestManager* live = TestManager::Instance();
    EXPECT_NE(live->gameObject(), hidden);
    EXPECT_FALSE(hidden->IsDestroyed());
    // Shown later, it meets the live manager in its creation step and leaves.
    hidden->SetActive(true);
    EXPECT_TRUE(hidden->IsDestroyed());
    EXPECT_EQ(TestManager::Instance(), live);
}

TEST_F(SingletonTest, ExistingAfterDestroyIsFalseAndCreatesNothing) {
    eng::GameObject* obj = eng::GameObject::Create("M");
    obj->AddComponent<TestManager>();
    EXPECT_TRUE(TestManager::Existing());
    // No frame runs between this and the checks: a destroyed manager counts as gone at once, not
    // at the end of the frame.
    eng::Destroy(obj);
    // Existing() only reports. The zero count below shows that asking did not create a manager,
    // unlike Instance() a few lines later.
    EXPECT_FALSE(TestManager::Existing());
    EXPECT_EQ(CountManagers(), 0u);
    TestManager* fresh = TestManager::Instance();
    EXPECT_NE(fresh->gameObject(), obj);
    EXPECT_TRUE(TestManager::Existing());
}

TEST_F(SingletonTest, FindReachesAManagerBeforeItsAwakeButNeverCreatesOne) {
    // Find() on an empty scene returns null and leaves the scene empty, where Instance() would
    // have created a manager.
    EXPECT_EQ(TestManager::Find(), nullptr);
    EXPECT_EQ(CountManagers(), 0u);
    eng::GameObject* obj;
    {
        eng::BuildScope build;
        obj = eng::GameObject::Create("M");
        obj->AddComponent<TestManager>();
        // Not registered yet: found in the scene.
        EXPECT_EQ(TestManager::Find(), obj->GetComponent<TestManager>());
    }
    // The scope has closed and Awake has registered the manager, so the answer must be the same
    // before and after registration.
    EXPECT_EQ(TestManager::Find(), obj->GetComponent<TestManager>());
    eng::Destroy(obj);
    EXPECT_EQ(TestManager::Find(), nullptr);
    EXPECT_EQ(CountManagers(), 0u);
}

TEST_F(SingletonTest, DestroyInstanceKeepsTheObject) {
    eng::GameObject* obj = eng::GameObject::Create("M");
    obj->AddComponent<TestManager>();
    // Removes the component alone: the object stays, and Existing() turns false without waiting
    // for a frame.
    TestManager::DestroyInstance();
    EXPECT_FALSE(obj->IsDestroyed());
    EXPECT_EQ(obj->GetComponent<TestManager>(), nullptr);
    EXPECT_FALSE(TestManager::Existing());
    TestManager::DestroyInstance();  // nothing registered: no effect
    // Lets a frame pass so that a destruction put off until later would show up in the next check.
    Frames(1);
    EXPECT_FALSE(obj->IsDestroyed());
}

// BareManager has no OnDestroy that clears its registration, so Instance() itself must notice that
// the registered manager is destroyed and make a new one instead of returning the old.
TEST_F(SingletonTest, ManagerWithoutClearingStillReadsDestroyedAsAbsent) {
    eng::GameObject* obj = eng::GameObject::Create("Enemies");
    obj->AddComponent<BareManager>();
    EXPECT_EQ(BareManager::Instance()->gameObject(), obj);
    eng::Destroy(obj);
    BareManager* fresh = BareManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->gameObject(), obj);
}

TEST_F(SingletonTest, KeptManagerSurvivesReloadAndTheNewCopyLeaves) {
    int builds = 0;
    eng::GameObject* reloadCopy = nullptr;
    // The builder captures local variables by reference, so this scene may be loaded only while
    // the test is still running.
    eng::SceneManager::Register("SingletonScene", [&] {
        ++builds;
        reloadCopy = eng::GameObject::Create("M");
        reloadCopy->AddComponent<TestManager>()->_DontDestroyOnLoad = true;
    });
    eng::SceneManager::LoadSceneImmediate("SingletonScene");
    TestManager* kept = TestManager::Instance();
    eng::GameObject* keptObj = kept->gameObject();
    EXPECT_TRUE(keptObj->survivesLoad());
    // The second load runs the builder again while the kept manager is still alive. The copy then
    // meets it in Awake and its object is destroyed, so reloadCopy now points at the loser and
    // kept is unchanged.
    eng::SceneManager::LoadSceneImmediate("SingletonScene");
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(keptObj->IsDestroyed());
    EXPECT_TRUE(reloadCopy->IsDestroyed());
    EXPECT_EQ(TestManager::Instance(), kept);
}

TEST_F(SingletonTest, RegisteredDuplicateLeavesWithoutOnAwake) {
    eng::GameObject* first = eng::GameObject::Create("First");
    first->AddComponent<TestRegistered>();
    eng::GameObject* second = eng::GameObject::Create("Second");
    second->AddComponent<TestRegistered>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(TestRegistered::onAwakeCount, 1);
    EXPECT_EQ(TestRegistered::instance(), first->GetComponent<TestRegistered>());

    // Destroying the holder frees the place, so a third component can register. The final count of
    // 2 stands for the first and the third; the second never reached OnAwake.
    eng::Destroy(first);
    EXPECT_FALSE(TestRegistered::isExist());
    EXPECT_EQ(TestRegistered::instance(), nullptr);
    eng::GameObject* third = eng::GameObject::Create("Third");
    third->AddComponent<TestRegistered>();
    EXPECT_TRUE(TestRegistered::isExist());
    EXPECT_EQ(TestRegistered::instance(), third->GetComponent<TestRegistered>());
    EXPECT_EQ(TestRegistered::onAwakeCount, 2);
}

// Unlike SceneSingleton, instance() here only reads the registration: it returns null and the
// world stays without a single object.
TEST_F(SingletonTest, RegisteredBaseNeverCreates) {
    EXPECT_EQ(TestRegistered::instance(), nullptr);
    EXPECT_EQ(eng::World::Get().liveObjectCount(), 0u);
    EXPECT_EQ(eng::GameObject::Create("X")->AddComponent<TestRegistered>()->ExecutionOrder(), -50);
}

}  // namespace
