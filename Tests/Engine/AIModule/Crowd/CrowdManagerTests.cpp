// The crowd manager a game world's navigation system makes: found from any object of the world,
// keeping each agent once, in registration order, and forgetting agents that unregister or go away.

#include "CrowdTestTypes.h"
#include "TestWorld.h"

#include "NavigationSystem.h"
#include "Navigation/CrowdManager.h"

#include <gtest/gtest.h>

TEST(CrowdManager, GameWorldNavigationMakesOneFoundFromItsObjects)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	// Stops the test here with the world's own error text, since the lines below need a working
	// world.
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	const UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World.GetWorld());
	ASSERT_NE(NavSys, nullptr);
	// The navigation system hands out a more general type, and Cast gives null if the object is of
	// another class, which the assertion below catches.
	UCrowdManager* Crowd = Cast<UCrowdManager>(NavSys->GetCrowdManager());
	ASSERT_NE(Crowd, nullptr) << "the AI module's crowd manager is made with the navigation system";
	ACrowdTestAgent* Agent = World.Spawn<ACrowdTestAgent>();
	ASSERT_NE(Agent, nullptr);
	EXPECT_EQ(UCrowdManager::GetCurrent(Agent), Crowd);
	EXPECT_EQ(UCrowdManager::GetCurrent(World.GetWorld()), Crowd);
	// The cast picks the overload that takes a world, as a bare nullptr would fit more than one
	// pointer type.
	EXPECT_EQ(UCrowdManager::GetCurrent(static_cast<UWorld*>(nullptr)), nullptr);
	// An agent was spawned above, so this also shows that spawning alone doesn't register it.
	EXPECT_EQ(Crowd->GetNumAgents(), 0);
}

TEST(CrowdManager, KeepsEachAgentOnceUntilItUnregistersOrGoesAway)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UCrowdManager* Crowd = UCrowdManager::GetCurrent(World.GetWorld());
	ASSERT_NE(Crowd, nullptr);
	ACrowdTestAgent* First = World.Spawn<ACrowdTestAgent>();
	ACrowdTestAgent* Second = World.Spawn<ACrowdTestAgent>();
	ACrowdTestAgent* Third = World.Spawn<ACrowdTestAgent>();
	ASSERT_TRUE(First && Second && Third);

	Crowd->RegisterAgent(First);
	Crowd->RegisterAgent(Second);
	// The repeat must neither add a second entry nor move First behind Second, and the null after
	// it must leave no entry.
	Crowd->RegisterAgent(First);
	Crowd->RegisterAgent(nullptr);
	Crowd->RegisterAgent(Third);
	const TArray<ICrowdAgentInterface*> Registered = {First, Second, Third};
	EXPECT_EQ(Crowd->GetAgents(), Registered) << "once each, in registration order";

	Crowd->UnregisterAgent(Second);
	EXPECT_FALSE(Crowd->IsAgentRegistered(Second));
	EXPECT_TRUE(Crowd->IsAgentRegistered(First));
	Crowd->UnregisterAgent(Second);
	EXPECT_EQ(Crowd->GetNumAgents(), 2) << "unregistering twice changes nothing";

	// An agent destroyed without unregistering leaves the crowd.
	const ICrowdAgentInterface* Gone = Third;
	Third->Destroy();
	World.Step();
	EXPECT_FALSE(Crowd->IsAgentRegistered(Gone));
	// Second unregistered and Third was destroyed, so First alone remains.
	const TArray<ICrowdAgentInterface*> Left = {First};
	EXPECT_EQ(Crowd->GetAgents(), Left);
}
