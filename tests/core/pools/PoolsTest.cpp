/*
 * Checks the stack, queue and list pools, then ObjectPool, with real scene objects: which stored
 * object a retrieval hands back, and when a copy of the template is made instead. Objects can be
 * destroyed while a pool still holds them, so several tests recycle, destroy and then retrieve, in
 * that order. Duplicates, null and the template's own state are covered as well.
 */
#include "core/pools/ObjectPool.h"
#include "core/pools/RecycleList.h"
#include "core/pools/RecycleQueue.h"
#include "core/pools/RecycleStack.h"
#include "run/spawners/PooledObjectSpawner.h"
#include "support/GameTest.h"

namespace {

using PoolsTest = GameTest;

TEST_F(PoolsTest, EachKindHandsBackInItsOwnOrderAndSkipsTheDestroyed) {
    SceneObject &original = Scene::Create("Original"), &first = Scene::Create("First"), &last = Scene::Create("Last");
    RecycleStack stack;
    RecycleQueue queue;
    RecycleList list;
    // Storing last twice tells the pools apart: the stack counts both entries, 3 in all, while the
    // list ignores the repeat and counts 2.
    for (SceneObject* object : {&first, &last, &last}) {
        stack.Recycle(object);
        queue.Recycle(*object);
        list.Recycle(*object);
    }
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(&stack.RetrieveOrCreate(original), &last);
    EXPECT_EQ(&queue.RetrieveOrCreate(original), &first);

    last.DestroyNow();
    EXPECT_EQ(&list.RetrieveOrCreateRandom(original, Vec3(3, 4, 0)), &first);
    EXPECT_EQ(first.Position(), Vec3(3, 4, 0));
}

TEST_F(PoolsTest, OnlyACopyForAnEmptyPoolStaysAsInactiveAsItsTemplate) {
    SceneObject& original = Scene::Create("Original");
    original.SetActive(false);
    RecycleStack stack;
    SceneObject& copy = stack.RetrieveOrCreate(original);
    EXPECT_FALSE(copy.IsActive());

    stack.Recycle(copy);
    copy.DestroyNow();
    // The one entry is dead, so this is a copy too, yet it comes out active although the template
    // is not.
    EXPECT_TRUE(stack.RetrieveOrCreate(original).IsActive());
    EXPECT_EQ(stack.Count(), 0);

    stack.Recycle(nullptr);
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(Logged("null"), 1);
}

TEST_F(PoolsTest, ACopyForDestroyedEntriesKeepsTheTemplatesTurnUnlessDrawnAtRandom) {
    SceneObject& original = Scene::Create("Original");
    original.SetLocalAngles(Vec3(0, 0, 30));
    const Vec3 place(1, 2, 0);
    RecycleList list;
    bool created = false;
    EXPECT_EQ(list.RetrieveOrCreate(original, place, created, nullptr).LocalAngles(), Vec3());
    EXPECT_TRUE(created);
    for (const bool random : {false, true}) {
        SceneObject& gone = Scene::Create("Gone");
        list.Recycle(gone);
        gone.DestroyNow();
        // The list's sole entry is dead by now, so both ways must copy: taken in order the copy
        // keeps the 30 degree turn, drawn at random it has none.
        SceneObject& copy = random ? list.RetrieveOrCreateRandom(original, place, created, nullptr)
                                   : list.RetrieveOrCreate(original, place, created, nullptr);
        EXPECT_TRUE(created && copy.IsActive() && copy.Position() == place);
        EXPECT_EQ(copy.LocalAngles(), random ? Vec3() : original.LocalAngles()) << random;
    }
}

TEST_F(PoolsTest, AnObjectThatReturnsItselfIsStoredOnce) {
    SceneObject& original = Scene::Create("Original");
    original.Add<PooledObject>();
    SceneObject& object = ObjectPool::GetObj(original);
    object.Require<PooledObject>().SetTemplate(original);

    ObjectPool::Recycle(Scene::Create("Unknown"), object);
    EXPECT_TRUE(object.IsActive());
    ObjectPool::Recycle(object);
    EXPECT_EQ(&ObjectPool::GetObj(original), &object);
    // Were the object stored twice, this second call would hand it out again while it is in use.
    EXPECT_NE(&ObjectPool::GetObj(original), &object);
}

}  // namespace
