// Blueprint async actions: alive while registered with the game instance, collected once they
// report ready to destroy.

#include "Engine/GameInstance.h"
#include "TestWorld.h"
#include "TimerTestTypes.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace AsyncActionTestsPrivate
{
TEST(AsyncActionTest, LivesWhileRegisteredWithTheGameInstance)
{
	FTestWorld TestWorld;
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();

	UTimerTestAsyncAction* Action = UTimerTestAsyncAction::StartTestAction(TestWorld.GetWorld());
	ASSERT_NE(Action, nullptr);
	EXPECT_EQ(Action->GetRegisteredGameInstance(), TestWorld.GetGameInstance());
	Action->Activate();
	EXPECT_EQ(Action->ActivateCalls, 1);

	const TWeakObjectPtr<UTimerTestAsyncAction> Weak(Action);
	CollectGarbage();
	ASSERT_TRUE(Weak.IsValid());

	Weak->Complete();
	EXPECT_EQ(Weak->GetRegisteredGameInstance(), nullptr);
	CollectGarbage();
	EXPECT_FALSE(Weak.IsValid());
}

TEST(AsyncActionTest, UnregisteredActionIsCollected)
{
	FTestWorld TestWorld;
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();

	// No world behind the context object: nothing keeps the action alive.
	UTimerTestAsyncAction* Action = UTimerTestAsyncAction::StartTestAction(nullptr);
	EXPECT_EQ(Action->GetRegisteredGameInstance(), nullptr);
	const TWeakObjectPtr<UTimerTestAsyncAction> Weak(Action);
	Action->SetReadyToDestroy(); // harmless without a game instance
	CollectGarbage();
	EXPECT_FALSE(Weak.IsValid());
}

TEST(AsyncActionTest, MovingToAnotherGameInstanceReleasesTheFirst)
{
	FTestWorld TestWorld;
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UGameInstance* Other = NewObject<UGameInstance>(GetTransientPackage());
	Other->AddToRoot();

	UTimerTestAsyncAction* Action = UTimerTestAsyncAction::StartTestAction(TestWorld.GetWorld());
	Action->RegisterWithGameInstance(Other);
	EXPECT_EQ(Action->GetRegisteredGameInstance(), Other);
	const TWeakObjectPtr<UTimerTestAsyncAction> Weak(Action);
	CollectGarbage();
	ASSERT_TRUE(Weak.IsValid());

	// Only Other held it; releasing there frees it.
	Other->UnregisterReferencedObject(Action);
	CollectGarbage();
	EXPECT_FALSE(Weak.IsValid());
	Other->RemoveFromRoot();
}
}
