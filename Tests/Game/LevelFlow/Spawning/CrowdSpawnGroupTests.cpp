// The crowd spawner: looks drawn from pools without near repeats, clashes between close agents
// drawn again range by range, fixed looks by spawn index, the crowd leaders set up and registered
// once, and a panicking crowd saved and restored where it stood, fleeing after the preset's delay.

#include "CrowdSpawnTestTypes.h"
#include "SpawningWorld.h"

#include "AI/AIGroupLeaderController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Characters/Components/Appearance/CharacterDataAsset.h"
#include "Characters/Components/Appearance/CharacterSetDataAsset.h"
#include "Enemies/AICrowdManager.h"
#include "EngineUtils.h"
#include "GameFramework/Volume.h"
#include "LevelFlow/CrowdSpawnGroupComponent.h"
#include "Save/SaveGameArchive.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "UObject/PropertyPathHelpers.h"

// Crowds here draw their looks from one shared Set, which FillSet refills for each case, and their
// spots and tuning are fixed before play begins. Objects made outside the world are rooted through
// Keep and released together in TearDown.
class FCrowdSpawnTest : public FSpawningTest
{
protected:
	void SetUp() override
	{
		FSpawningTest::SetUp();
		// A fatal failure in the base SetUp returns only from that function, so it has to be
		// tested here before going on.
		if (HasFatalFailure())
		{
			return;
		}
		Board = NewObject<UBlackboardData>(GetTransientPackage());
		Keep(Board);
		// The names and types must match what the leader test reads back, because a blackboard
		// lookup of a missing key yields only a default value.
		Board->AddKey<UBlackboardKeyType_Float>(TEXT("MovementVolumeHalfSize"));
		Board->AddKey<UBlackboardKeyType_Vector>(TEXT("MovementVolumeLocation"));
		Board->AddKey<UBlackboardKeyType_Bool>(TEXT("DestroyAtEscapePoint"));
		// The board is set on the class default object, so controllers spawned later start with
		// it. That object outlives the test, which is why TearDown puts null back before Board is
		// released.
		GetMutableDefault<ACrowdTestLeaderController>()->BlackboardAsset = Board;
		Set = NewObject<UCharacterSetDataAsset>(GetTransientPackage());
		Keep(Set);
	}

	void TearDown() override
	{
		GetMutableDefault<ACrowdTestLeaderController>()->BlackboardAsset = nullptr;
		for (UObject* Object : Kept)
		{
			Object->RemoveFromRoot();
		}
		FSpawningTest::TearDown();
	}

	void Keep(UObject* Object)
	{
		Object->AddToRoot();
		Kept.Add(Object);
	}

	TArray<UCharacterDataAsset*> Options(const TCHAR* Kind, int32 Count)
	{
		TArray<UCharacterDataAsset*> Made;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Options is called again for each refill with the same kinds. Creating an object
			// under a name already taken in the same outer would replace the existing one, so each
			// option gets a unique name.
			UCharacterDataAsset* Option = NewObject<UCharacterDataAsset>(GetTransientPackage(), MakeUniqueObjectName(GetTransientPackage(), UCharacterDataAsset::StaticClass(), FName(Kind)));
			Keep(Option);
			Made.Add(Option);
		}
		return Made;
	}

	// Each call replaces all three lists. A count of 0 leaves a list empty, and its slot in a
	// generated look then stays null. Earlier options remain rooted until TearDown, so looks
	// already handed out stay valid.
	void FillSet(int32 Bodies, int32 Heads, int32 Hairs)
	{
		SetList(TEXT("RandomBodyData"), Options(TEXT("Body"), Bodies));
		SetList(TEXT("RandomHeadData"), Options(TEXT("Head"), Heads));
		SetList(TEXT("RandomHairData"), Options(TEXT("Hair"), Hairs));
	}

	// The set's lists are the editor's to fill.
	void SetList(const TCHAR* Field, const TArray<UCharacterDataAsset*>& List)
	{
		PropertyPathHelpers::FResolvedPropertyPath Resolved;
		// The cast below is unchecked: Field must name a list of UCharacterDataAsset pointers. A
		// failed assertion leaves only SetList, and the calling test continues with the old list.
		ASSERT_TRUE(PropertyPathHelpers::ResolvePropertyPath(Set->GetClass(), Set, Field, Resolved));
		*static_cast<TArray<UCharacterDataAsset*>*>(Resolved.ValuePtr) = List;
	}

	// A crowd of test agents at the given spots, tuned before it begins play.
	UCrowdSpawnGroupComponent* Crowd(const TArray<FVector>& Spots, TFunction<void(UCrowdSpawnGroupComponent&)> Tune = nullptr)
	{
		ACrowdTestSpawner* Spawner = SpawnDeferred<ACrowdTestSpawner>(FTransform::Identity, [&](ACrowdTestSpawner& Each)
		{
			UCrowdSpawnGroupComponent& Group = *Each.Crowd;
			Group.SpawnActorClass = ACrowdTestAgent::StaticClass();
			// Given spots and no area adjustment put the agents at known places, one for each
			// spot. With no spots nothing is requested, which suits tests that call
			// GenerateAppearance themselves or restore from a save.
			Group.GeneratedSpawnLocations = Spots;
			Group.NumberOfActorsRequestedToSpawn = Spots.Num();
			Group.bAdjustSpawnArea = false;
			Group.CharacterDataSet = Set;
			Group.GroupTagPrefix = TEXT("Market");
			if (Tune)
			{
				Tune(Group);
			}
		});
		if (!Spawner)
		{
			return nullptr;
		}
		// All crowds of a test share this listener, so its events pile up until the test resets
		// them.
		Listener->BindComponent(Spawner->Crowd);
		return Spawner->Crowd;
	}

	// Asks for the crowd and runs the spawning manager until it has completed.
	TArray<ACrowdTestAgent*> SpawnAll(UCrowdSpawnGroupComponent* Group)
	{
		Group->SpawnRequest();
		// The frame limit turns a spawn that never completes into a failed check instead of a
		// hang. A completed event left from an earlier crowd would end the loop before its first
		// step, so tests reset the listener before spawning again.
		for (int32 Frame = 0; Frame < 120 && Listener->Count(TEXT("spawn completed")) == 0; ++Frame)
		{
			World->Step();
		}
		TArray<ACrowdTestAgent*> Agents;
		for (const TWeakObjectPtr<AActor>& Each : Group->GetSpawnedGroupActors())
		{
			// An actor that is gone or of another class becomes a null entry, so the count still
			// matches and callers test each entry.
			Agents.Add(Cast<ACrowdTestAgent>(Each.Get()));
		}
		return Agents;
	}

	// Dereferences the agent without a check, so tests assert that it is not null first.
	static UCharacterAppearanceComponent& Look(ACrowdTestAgent* Agent) { return *Agent->Appearance; }

	UBlackboardData* Board = nullptr;
	UCharacterSetDataAsset* Set = nullptr;
	TArray<UObject*> Kept;
};

TEST_F(FCrowdSpawnTest, LooksComeFromPoolsThatReturnTheOldestOptions)
{
	struct FCase
	{
		const TCHAR* What;
		int32 Bodies;
		uint32 Allowance;
		// Which earlier generation each generation's body must equal (-1: differs from all).
		TArray<int32> SameAs;
	};
	// Allowance 0: from the second generation on the oldest body goes back at once, so the third
	// may be the first's (it is here, with one body left to draw from the two free).
	// Allowance 10: no repeat until the pool is dry, then half (at least one) returns, oldest first.
	const FCase Cases[] = {
		{TEXT("three bodies, allowance 10"), 3, 10, {-1, -1, -1, 0, 1}},
		{TEXT("four bodies, allowance 10"), 4, 10, {-1, -1, -1, -1, -2, -2}},
		{TEXT("one body"), 1, 10, {-1, 0, 0}},
	};
	// With three bodies, draws 0 to 2 empty the pool. Half of three rounds down to one, so draw 3
	// must repeat draw 0 and draw 4 must repeat draw 1. With four, two come back together, so
	// draws 4 and 5 may each be either of the first two.
	for (const FCase& Case : Cases)
	{
		FillSet(Case.Bodies, 0, 0);
		UCrowdSpawnGroupComponent* Group = Crowd({}, [&](UCrowdSpawnGroupComponent& Each) { Each.BodyRepeatAllowance = Case.Allowance; });
		ASSERT_NE(Group, nullptr);
		TArray<UCharacterDataAsset*> Bodies;
		for (int32 Generation = 0; Generation < Case.SameAs.Num(); ++Generation)
		{
			const FGeneratedApperance Generated = Group->GenerateAppearance();
			EXPECT_EQ(Generated.Head, nullptr) << "no options: the slot stays empty";
			ASSERT_NE(Generated.Body, nullptr) << Case.What;
			const int32 Expected = Case.SameAs[Generation];
			if (Expected >= 0)
			{
				EXPECT_EQ(Generated.Body, Bodies[Expected]) << Case.What << " " << Generation;
			}
			else if (Expected == -1)
			{
				EXPECT_FALSE(Bodies.Contains(Generated.Body)) << Case.What << " " << Generation;
			}
			else
			{
				// One of the two oldest.
				EXPECT_TRUE(Generated.Body == Bodies[0] || Generated.Body == Bodies[1]) << Case.What << " " << Generation;
			}
			// Added only after the checks, so Bodies holds just the earlier generations and the
			// body is not compared with itself.
			Bodies.Add(Generated.Body);
		}
		EXPECT_EQ(Group->GetGeneratedAppearancesCount(), Case.SameAs.Num());
	}

	FillSet(3, 0, 0);
	UCrowdSpawnGroupComponent* Group = Crowd({});
	const FGeneratedApperance First = Group->GenerateAppearance();
	const FGeneratedApperance Second = Group->GenerateAppearance();
	EXPECT_NE(First.Body, Second.Body);
	// The pool holds positions in the set's list, not pointers, so the body is turned into its
	// index for the comparison.
	const int32 FirstIndex = Set->GetRandomBodyData().IndexOfByKey(First.Body);
	// Two draws from three leave one body free, and the return of the first makes two.
	EXPECT_EQ(Group->GetFreeBodyIndices().Num(), 2) << "allowance 0: the oldest came back";
	EXPECT_TRUE(Group->GetFreeBodyIndices().Contains(FirstIndex));
}

TEST_F(FCrowdSpawnTest, CloseAgentsWithTheSameHeadAreToldApartRangeByRange)
{
	struct FCase
	{
		int32 Heads;
		bool bEarlierChanges;
	};
	for (const FCase Case : {FCase{3, true}, FCase{1, false}})
	{
		FillSet(1, Case.Heads, 1);
		// The first case's agents are not destroyed. Its crowd stands at Y 15000 and the second at
		// Y 5000, too far apart to clash with each other.
		UCrowdSpawnGroupComponent* Group = Crowd({FVector(0.0, 5000.0 * Case.Heads, 0.0), FVector(150.0, 5000.0 * Case.Heads, 0.0)});
		const TArray<ACrowdTestAgent*> Agents = SpawnAll(Group);
		ASSERT_EQ(Agents.Num(), 2);
		ASSERT_TRUE(Agents[0] && Agents[1]);
		EXPECT_NEAR(FVector::Dist(Agents[0]->GetActorLocation(), Agents[1]->GetActorLocation()), 150.0, 0.5);
		// With a single head in the set the spawn has nothing else to give, so a difference is
		// expected only with more.
		if (Case.Heads > 1)
		{
			EXPECT_NE(Look(Agents[0]).HeadDataAsset, Look(Agents[1]).HeadDataAsset) << "the spawn's own passes";
		}
		UCharacterDataAsset* Shared = Set->GetRandomHeadData()[0];
		// The same head is written to both agents, so the clash does not depend on what the spawn
		// happened to draw.
		Look(Agents[0]).HeadDataAsset = Shared;
		Look(Agents[1]).HeadDataAsset = Shared;

		Group->ResolveAppearanceClashes(100.f);
		EXPECT_EQ(Look(Agents[0]).HeadDataAsset, Shared) << "150 apart: out of range";
		EXPECT_EQ(Look(Agents[1]).HeadDataAsset, Shared);
		// 200 covers the 150 between the agents. Agent 0 is handled first and draws another head
		// if there is one, after which agent 1 no longer clashes. With one head nothing can
		// change.
		Group->ResolveAppearanceClashes(200.f);
		EXPECT_EQ(Look(Agents[0]).HeadDataAsset != Shared, Case.bEarlierChanges) << Case.Heads << " heads";
		EXPECT_EQ(Look(Agents[1]).HeadDataAsset, Shared) << "the later agent sees the change and keeps its head";
		// One body and one hair: nothing else to draw from.
		EXPECT_EQ(Look(Agents[0]).BodyDataAsset, Look(Agents[1]).BodyDataAsset);
		// Clears the completed event so that the next case's SpawnAll waits for its own crowd.
		Listener->Events.Reset();
	}
}

TEST_F(FCrowdSpawnTest, FixedLooksGoBySpawnIndexWithoutClashPasses)
{
	FillSet(2, 2, 2);
	TArray<FGeneratedApperance> Looks;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		FGeneratedApperance Look;
		// The bodies go 0, 1, 0 while head and hair are the same throughout. The agents stand only
		// 50 apart, and the set has a second head, so a clash pass would have something to change.
		Look.Body = Set->GetRandomBodyData()[Index % 2];
		Look.Head = Set->GetRandomHeadData()[0];
		Look.Hair = Set->GetRandomHairData()[1];
		Looks.Add(Look);
	}
	UCrowdSpawnGroupComponent* Group = Crowd({FVector(0.0, 0.0, 0.0), FVector(50.0, 0.0, 0.0), FVector(100.0, 0.0, 0.0)}, [&](UCrowdSpawnGroupComponent& Each)
	{
		Each.bSpawnSavedApperances = true;
		Each.SavedApperances = Looks;
	});
	const TArray<ACrowdTestAgent*> Agents = SpawnAll(Group);
	ASSERT_EQ(Agents.Num(), 3);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		ASSERT_NE(Agents[Index], nullptr);
		EXPECT_EQ(Look(Agents[Index]).BodyDataAsset, Looks[Index].Body) << Index;
		EXPECT_EQ(Look(Agents[Index]).HeadDataAsset, Looks[Index].Head) << Index << ": the shared head stays";
		EXPECT_EQ(Look(Agents[Index]).HairDataAsset, Looks[Index].Hair) << Index;
	}
	// Saved looks are taken as they are and are not counted as generated ones.
	EXPECT_EQ(Group->GetGeneratedAppearancesCount(), 0);
	EXPECT_EQ(Group->GetAppearanceCursor(), 0) << "back to the start once the spawn completed";
}

TEST_F(FCrowdSpawnTest, LeadersAreSetUpAndRegisteredOnce)
{
	FillSet(3, 3, 3);
	AVolume* Area = World->Spawn<AVolume>();
	Area->SetActorLocation(FVector(400.0, -200.0, 0.0));
	// The unequal scales make the X and Y extents differ, so the half size check below would
	// notice the smaller one being used.
	Area->SetActorScale3D(FVector(6.0, 9.0, 1.0));
	FVector Centre;
	FVector Extent;
	Area->GetVolumeBox(Centre, Extent);
	AActor* Exit = World->Spawn<AActor>();
	UCrowdSpawnGroupComponent* Group = Crowd({FVector(0.0, 0.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(0.0, 100.0, 0.0), FVector(100.0, 100.0, 0.0)},
		[&](UCrowdSpawnGroupComponent& Each)
	{
		Each.PanicPreset = UCrowdTestPanicPreset::StaticClass();
		Each.CrowdID = 7;
		Each.FleeingStrategy = EFleeingStrategy::Requested;
		Each.RequestedFleePoint = Exit;
		Each.CrowdMovementVolume = Area;
		Each.bDestroyAfterReachingEscapePoint = true;
		Each.bAreAllAgentsInOneGroup = false;
		// Four agents in groups of two give two leaders, each with two members.
		Each.SingleGroupdAgentsAmount = 2;
	});
	const TArray<ACrowdTestAgent*> Agents = SpawnAll(Group);
	ASSERT_EQ(Agents.Num(), 4);
	ASSERT_EQ(Group->GetSpawnedLeaders().Num(), 2) << "two groups of two";
	UAICrowdManager* Manager = State->AICrowdManager;
	ASSERT_NE(Manager, nullptr);
	EXPECT_EQ(Manager->GetGroupLeaders(7).Num(), 2) << "each registered once";
	for (const TWeakObjectPtr<ACrowdGroupLeader>& Weak : Group->GetSpawnedLeaders())
	{
		ACrowdGroupLeader* Leader = Weak.Get();
		ASSERT_TRUE(Leader && Leader->IsA<ACrowdTestLeader>());
		EXPECT_EQ(Leader->CrowdID, 7);
		// The crowd is given a preset class, while the leader points to that class's default
		// object.
		EXPECT_EQ(Leader->PanicPreset, GetDefault<UCrowdTestPanicPreset>());
		EXPECT_EQ(Leader->FleeingStrategy, EFleeingStrategy::Requested);
		EXPECT_EQ(Leader->RequestedFleePoint, Exit);
		EXPECT_EQ(Leader->CrowdMovementVolume, Area);
		EXPECT_EQ(Leader->GetCrowdManager(), Manager);
		EXPECT_EQ(Leader->GetMembers().Num(), 2);
		const AAIGroupLeaderController* Controller = Cast<AAIGroupLeaderController>(Leader->GetController());
		ASSERT_NE(Controller, nullptr);
		EXPECT_TRUE(Controller->bDestroyAtEscapePoint);
		const UBlackboardComponent* Values = Controller->GetBlackboardComponent();
		ASSERT_NE(Values, nullptr);
		EXPECT_FLOAT_EQ(Values->GetValueAsFloat(TEXT("MovementVolumeHalfSize")), float(FMath::Max(Extent.X, Extent.Y)));
		EXPECT_TRUE(Values->GetValueAsVector(TEXT("MovementVolumeLocation")).Equals(FVector(400.0, -200.0, 0.0)));
		EXPECT_TRUE(Values->GetValueAsBool(TEXT("DestroyAtEscapePoint")));
		// The leader is already registered, and asking again still returns true. The count after
		// the loop shows that no duplicate was added.
		EXPECT_TRUE(Leader->RegisterWithCrowdManager());
	}
	EXPECT_EQ(Manager->GetGroupLeaders(7).Num(), 2) << "a second registration changes nothing";

	// Without a preset class the leader is only recorded.
	UCrowdSpawnGroupComponent* Plain = Crowd({FVector(3000.0, 0.0, 0.0)}, [](UCrowdSpawnGroupComponent& Each) { Each.GroupTagPrefix = TEXT("Plain"); });
	// The first crowd's completed event is still recorded and would make SpawnAll return before
	// this crowd has spawned.
	Listener->Events.Reset();
	SpawnAll(Plain);
	ASSERT_EQ(Plain->GetSpawnedLeaders().Num(), 1);
	const ACrowdGroupLeader* Unset = Plain->GetSpawnedLeaders()[0].Get();
	ASSERT_NE(Unset, nullptr);
	EXPECT_EQ(Unset->CrowdID, 0);
	EXPECT_EQ(Unset->GetCrowdManager(), nullptr);
	EXPECT_EQ(Manager->GetGroupLeaders(0).Num(), 0);
}

// The test saves a crowd in panic to a byte array, removes it, loads the bytes into a new
// component, and then checks the agents, their leader and the delayed flight.
TEST_F(FCrowdSpawnTest, APanickingCrowdIsRestoredWhereItStoodAndFleesAfterTheDelay)
{
	FillSet(2, 2, 2);
	TArray<FGeneratedApperance> Looks;
	for (int32 Index = 0; Index < 2; ++Index)
	{
		FGeneratedApperance Look;
		Look.Body = Set->GetRandomBodyData()[Index];
		// Heads run opposite to bodies and hair, so the two looks differ in every slot.
		Look.Head = Set->GetRandomHeadData()[1 - Index];
		Look.Hair = Set->GetRandomHairData()[Index];
		Looks.Add(Look);
	}
	auto Tune = [&](UCrowdSpawnGroupComponent& Each)
	{
		Each.bSpawnSavedApperances = true;
		Each.SavedApperances = Looks;
		Each.PanicPreset = UCrowdTestPanicPreset::StaticClass();
	};
	UCrowdSpawnGroupComponent* Saved = Crowd({FVector(0.0, 0.0, 0.0), FVector(200.0, 0.0, 0.0)}, Tune);
	const TArray<ACrowdTestAgent*> Agents = SpawnAll(Saved);
	ASSERT_EQ(Agents.Num(), 2);
	ASSERT_EQ(Saved->GetSpawnedLeaders().Num(), 1);
	ACrowdGroupLeader* Leader = Saved->GetSpawnedLeaders()[0].Get();
	AAIGroupLeaderController* Controller = Cast<AAIGroupLeaderController>(Leader->GetController());
	ASSERT_NE(Controller, nullptr);
	Controller->SetCrowdLeaderState(ECrowdAIStates::Panic);
	// This is away from the agent's spawn spot at X 200, with a yaw of its own, so only a restore
	// from the saved transform can match it. The height would also show an agent being lifted a
	// second time.
	const FTransform Stood(FRotator(0.0, 30.0, 0.0), FVector(320.0, 40.0, 95.0));
	Agents[1]->SetActorTransform(Stood);
	const FName Tag(*Leader->GetTeamTag());
	ASSERT_FALSE(Tag.IsNone());

	// Fills SavedLeadersInfo from the living leaders, so it has to run before the component is
	// serialized.
	Saved->OnBeforeSave();
	ASSERT_EQ(Saved->SavedLeadersInfo.Num(), 1);
	const FSavedLeaderInfo& Info = Saved->SavedLeadersInfo[0];
	EXPECT_EQ(Info.TeamTag, Tag);
	EXPECT_EQ(Info.TeamAttitude, ECrowdAIStates::Panic);
	ASSERT_EQ(Info.AgentMembers.Num(), 2);
	TArray<uint8> Bytes;
	{
		FMemoryWriter Writer(Bytes);
		FSaveGameArchive Ar(Writer, nullptr);
		// SerializeObject takes the pointer by reference, so it needs a UObject pointer variable
		// of its own.
		UObject* Object = Saved;
		Ar.SerializeObject(Object);
	}

	// The level is left: the crowd and its leader are gone.
	for (ACrowdTestAgent* Agent : Agents)
	{
		Agent->Destroy();
	}
	// The controller and the leader are actors of their own and are destroyed separately from the
	// agents.
	Controller->Destroy();
	Leader->Destroy();
	World->Step();

	// No spots are given, so agents found afterwards can only come from the loaded data.
	UCrowdSpawnGroupComponent* Restored = Crowd({}, Tune);
	// Reset before loading, because the load itself spawns the crowd. There is no spawn request
	// and no world step before the completed event is counted.
	Listener->Events.Reset();
	{
		FMemoryReader Reader(Bytes);
		FSaveGameArchive Ar(Reader, nullptr);
		UObject* Object = Restored;
		Ar.SerializeObject(Object);
		ASSERT_FALSE(Ar.IsError());
	}
	EXPECT_EQ(Listener->Count(TEXT("spawn completed")), 1);
	ASSERT_EQ(Restored->GetSpawnedGroupActors().Num(), 2);
	const ACrowdTestAgent* Moved = nullptr;
	for (const TWeakObjectPtr<AActor>& Each : Restored->GetSpawnedGroupActors())
	{
		const ACrowdTestAgent* Agent = Cast<ACrowdTestAgent>(Each.Get());
		ASSERT_NE(Agent, nullptr);
		EXPECT_EQ(Agent->AIComponent->AIParams.GroupTag, Tag);
		// The tolerance of one unit still tells the moved agent from the other, which was left
		// near the origin.
		if (Agent->GetActorLocation().Equals(Stood.GetLocation(), 1.0))
		{
			Moved = Agent;
		}
	}
	ASSERT_NE(Moved, nullptr) << "at the saved transform, not raised again";
	EXPECT_NEAR(Moved->GetActorRotation().Yaw, 30.0, 0.01);
	EXPECT_EQ(Moved->Appearance->BodyDataAsset, Looks[1].Body) << "the look of its saved index";
	// The group tag was needed only while the saved agents were being spawned, and it is cleared
	// afterwards.
	EXPECT_EQ(Restored->GetCurrentTeamTag(), NAME_None);

	ASSERT_EQ(Restored->GetSpawnedLeaders().Num(), 1);
	ACrowdGroupLeader* Back = Restored->GetSpawnedLeaders()[0].Get();
	ASSERT_NE(Back, nullptr);
	EXPECT_EQ(Back->GetCrowdGroupState(), ECrowdAIStates::Panic);
	EXPECT_TRUE(Back->bRestoredInFleeOrPanic);
	const AAIGroupLeaderController* BackController = Cast<AAIGroupLeaderController>(Back->GetController());
	ASSERT_NE(BackController, nullptr);
	// The two advances bracket the start of the flight: not yet at 1.9 s after the load, but begun
	// by 1.9 + 1.2 = 3.1 s.
	World->AdvanceSeconds(1.9);
	EXPECT_FALSE(Back->bIsFleeing) << "not before the preset's least delay";
	World->AdvanceSeconds(1.2);
	EXPECT_TRUE(Back->bIsFleeing);
	EXPECT_EQ(BackController->GetCrowdLeaderState(), ECrowdAIStates::Flee);

	// A leader that lost its controller is left out of the next save.
	Back->GetController()->Destroy();
	World->Step();
	// The leader itself is still in the world and only its controller is gone, yet that is enough
	// for it to get no entry.
	Restored->OnBeforeSave();
	EXPECT_TRUE(Restored->SavedLeadersInfo.IsEmpty());
}
