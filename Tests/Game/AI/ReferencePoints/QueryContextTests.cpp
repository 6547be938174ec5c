// The contexts the AI's point queries take their actors and points from: the AI's targets in
// list order without the gone ones, the blackboard's alert and threat locations, the last known
// target position chosen by what is set, the group member's place and the pawn that made the AI
// strafe; each with its source and without it (no controller, no blackboard, an unset key).

#include "RefPointQueryFixture.h"

#include "AI/BehaviorTree/EQContext_AlertLocation.h"
#include "AI/BehaviorTree/EQContext_AllAITargets.h"
#include "AI/BehaviorTree/EQContext_GroupMemberLocation.h"
#include "AI/BehaviorTree/EQContext_LastTargetPosition.h"
#include "AI/BehaviorTree/EQContext_StrafeCauser.h"
#include "AI/BehaviorTree/EQContext_ThreatLocation.h"
#include "AI/BehaviorTree/EQTest_ReferencePointMinDistanceToHostile.h"
#include "AITypes.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"

namespace QueryContextTestsPrivate
{
// The first four keys are registered as vectors in SpawnQuerier and GroupMember as an object; the
// tests write through these same constants, so a renamed key is changed here once.
const FName LastTargetPositionKey(TEXT("LastTargetPosition"));
const FName AlertVisualLocationKey(TEXT("AlertVisualLocation"));
const FName AlertLocationKey(TEXT("AlertLocation"));
const FName ThreatLocationKey(TEXT("ThreatLocation"));
const FName GroupMemberKey(TEXT("GroupMember"));

class FQueryContexts : public FRefPointQueryTest
{
protected:
	void TearDown() override
	{
		if (Board)
		{
			// Undoes the AddToRoot in SpawnQuerier; a rooted object would outlive the test. Board
			// is still null when no querier could be spawned.
			Board->RemoveFromRoot();
		}
		FRefPointQueryTest::TearDown();
	}

	// An AI whose controller's blackboard holds the five keys the contexts read.
	ARefPointTestCharacter* SpawnQuerier(const FVector& Location = FVector(0.0, 0.0, 100.0))
	{
		ARefPointTestCharacter* Pawn = SpawnAI(Location);
		if (!Pawn)
		{
			// Callers assert on the result, so a failed spawn ends the test before any controller
			// is touched.
			return nullptr;
		}
		// Built by the first call and shared by later queriers of the same test; gtest makes a new
		// fixture object for each test, so nothing carries over between tests.
		if (!Board)
		{
			Board = NewObject<UBlackboardData>(GetTransientPackage());
			// The fixture is no UObject and its raw pointer is invisible to the garbage collector,
			// so rooting is what keeps the asset alive.
			Board->AddToRoot();
			for (const FName& Key : {LastTargetPositionKey, AlertVisualLocationKey, AlertLocationKey, ThreatLocationKey})
			{
				Board->AddKey<UBlackboardKeyType_Vector>(Key);
			}
			// No base class is set on this key, which lets a test store an object that is not an
			// actor in it.
			Board->AddKey<UBlackboardKeyType_Object>(GroupMemberKey);
		}
		// UseBlackboard needs this out parameter; the tests fetch the component again through
		// BoardOf.
		UBlackboardComponent* Component = nullptr;
		ControllerOf(Pawn)->UseBlackboard(Board, Component);
		return Pawn;
	}

	// What Context yields for Querier, through a query run's own context preparation.
	static TArray<FVector> PointsOf(UClass* Context, UObject* Querier)
	{
		// No query is run: an instance with nothing but its owner set is enough for PrepareContext
		// to call the context and convert what it provides to locations. A context that provides
		// nothing leaves the array empty.
		FEnvQueryInstance Instance;
		Instance.Owner = Querier;
		TArray<FVector> Points;
		Instance.PrepareContext(Context, Points);
		return Points;
	}

	// Same path through the actor overload. Null entries are kept, so an empty array (no targets)
	// and an array of one null (no strafe causer) remain different results.
	static TArray<AActor*> ActorsOf(UClass* Context, UObject* Querier)
	{
		FEnvQueryInstance Instance;
		Instance.Owner = Querier;
		TArray<AActor*> Actors;
		Instance.PrepareContext(Context, Actors);
		return Actors;
	}

	// Null until the first SpawnQuerier. Tests also pass it as a querier or key value when they
	// need a UObject that is not an actor.
	UBlackboardData* Board = nullptr;
};
} // namespace QueryContextTestsPrivate

using namespace QueryContextTestsPrivate;

TEST_F(FQueryContexts, AllTargetsComeInListOrderWithoutTheGoneOnes)
{
	ARefPointTestCharacter* Querier = SpawnQuerier();
	ARefPointTestCharacter* First = SpawnAI(FVector(1000.0, 0.0, 100.0), false);
	ARefPointTestCharacter* Second = SpawnAI(FVector(0.0, 1000.0, 100.0), false);
	ASSERT_TRUE(Querier && First && Second);
	EXPECT_TRUE(ActorsOf(UEQContext_AllAITargets::StaticClass(), Querier).IsEmpty()) << "no targets yet";
	GiveTarget(Querier, First);
	ControllerOf(Querier)->AITargetsComponent->SetNewTarget(Second, true, false, true, false);
	// First was given before Second, so this is the reverse of the order they were added in.
	const TArray<AActor*> Listed = {Second, First};
	EXPECT_EQ(ActorsOf(UEQContext_AllAITargets::StaticClass(), Querier), Listed) << "a new target is listed in front";

	// A record whose target is gone is skipped.
	First->Destroy();
	// The list still counts two records after the destruction, so the single actor expected next
	// is the context's own filtering and not a shortened list.
	ASSERT_EQ(ControllerOf(Querier)->AITargetsComponent->GetNumTargets(), 2);
	EXPECT_EQ(ActorsOf(UEQContext_AllAITargets::StaticClass(), Querier), TArray<AActor*>({Second}));

	// Without a controller, or for a querier that is no actor, there is nothing.
	ARefPointTestCharacter* Unpossessed = SpawnAI(FVector(0.0, -1000.0, 100.0), false);
	EXPECT_TRUE(ActorsOf(UEQContext_AllAITargets::StaticClass(), Unpossessed).IsEmpty());
	EXPECT_TRUE(ActorsOf(UEQContext_AllAITargets::StaticClass(), Board).IsEmpty());
}

TEST_F(FQueryContexts, AllTargetsServeAsTheHostilesOfAPointQuery)
{
	ARefPointTestCharacter* Querier = SpawnQuerier();
	ARefPointTestCharacter* Hostile = SpawnAI(FVector(2000.0, 0.0, 100.0), false);
	ASSERT_TRUE(Querier && Hostile);
	GiveTarget(Querier, Hostile);
	UEQTest_ReferencePointMinDistanceToHostile* Test = MakeTest<UEQTest_ReferencePointMinDistanceToHostile>();
	// Swaps in the context under test as the source of hostiles. The distance to keep is not set
	// here, so the expected outcomes rest on the 1000 the test object already has.
	Test->TargetContext = UEQContext_AllAITargets::StaticClass();
	// 1000 from the hostile is not farther than the 1000 kept; 1500 is.
	EXPECT_EQ(Run(Test, Points({FVector(1000.0, 0.0, 100.0), FVector(500.0, 0.0, 100.0)}), Querier), TArray<FQueryItemOutcome>({Dropped, Matched}));
}

TEST_F(FQueryContexts, BlackboardLocationsArePassedOnAndZeroWithoutABlackboard)
{
	ARefPointTestCharacter* Querier = SpawnQuerier();
	ARefPointTestCharacter* Unpossessed = SpawnAI(FVector(0.0, -1000.0, 100.0), false);
	ASSERT_TRUE(Querier && Unpossessed);
	UBlackboardComponent* Blackboard = BoardOf(Querier);
	ASSERT_NE(Blackboard, nullptr);
	const FVector Alert(100.0, 200.0, 0.0);
	const FVector Threat(-300.0, 50.0, 10.0);
	const struct
	{
		UClass* Context;
		FName Key;
		FVector Value;
	} Cases[] = {
		{UEQContext_AlertLocation::StaticClass(), AlertLocationKey, Alert},
		{UEQContext_ThreatLocation::StaticClass(), ThreatLocationKey, Threat},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(*Case.Key.ToString());
		// Must run before the key is set. In the second case AlertLocation already holds (100,
		// 200, 0), so getting the invalid location here also shows that the threat context reads
		// its own key.
		EXPECT_EQ(PointsOf(Case.Context, Querier), TArray<FVector>({FAISystem::InvalidLocation})) << "an unset key is passed on";
		Blackboard->SetValueAsVector(Case.Key, Case.Value);
		EXPECT_EQ(PointsOf(Case.Context, Querier), TArray<FVector>({Case.Value}));
		// With no blackboard to read the result is the zero vector, not FAISystem::InvalidLocation
		// as for an unset key; code using these contexts meets both values.
		EXPECT_EQ(PointsOf(Case.Context, Unpossessed), TArray<FVector>({FVector::ZeroVector})) << "no controller";
		EXPECT_EQ(PointsOf(Case.Context, Board), TArray<FVector>({FVector::ZeroVector})) << "no actor querier";
	}
}

TEST_F(FQueryContexts, TheLastTargetPositionIsTheFreshestKeySet)
{
	const FVector Last(10.0, 0.0, 0.0);
	const FVector Seen(20.0, 0.0, 0.0);
	const FVector Alerted(30.0, 0.0, 0.0);
	// Precedence is fixed and no times are compared: LastTargetPosition wins over
	// AlertVisualLocation, which wins over AlertLocation. The x values 10, 20 and 30 tell which
	// key was taken; with none set the invalid location comes through.
	const struct
	{
		bool bLast;
		bool bSeen;
		bool bAlerted;
		FVector Expected;
	} Cases[] = {
		{true, true, true, Last},
		{true, false, false, Last},
		{false, true, true, Seen},
		{false, false, true, Alerted},
		{false, false, false, FAISystem::InvalidLocation},
	};
	ARefPointTestCharacter* Querier = SpawnQuerier();
	ASSERT_NE(Querier, nullptr);
	UBlackboardComponent* Blackboard = BoardOf(Querier);
	ASSERT_NE(Blackboard, nullptr);
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "last " << Case.bLast << ", seen " << Case.bSeen << ", alerted " << Case.bAlerted);
		// A null pointer marks a key to be cleared for this case.
		const TPair<FName, const FVector*> Keys[] = {
			{LastTargetPositionKey, Case.bLast ? &Last : nullptr},
			{AlertVisualLocationKey, Case.bSeen ? &Seen : nullptr},
			{AlertLocationKey, Case.bAlerted ? &Alerted : nullptr},
		};
		for (const TPair<FName, const FVector*>& Key : Keys)
		{
			if (Key.Value)
			{
				Blackboard->SetValueAsVector(Key.Key, *Key.Value);
			}
			else
			{
				// All cases share one blackboard. Without clearing, the 10 stored by the second
				// case would still win in the third, where 20 is expected.
				Blackboard->ClearValue(Key.Key);
			}
		}
		EXPECT_EQ(PointsOf(UEQContext_LastTargetPosition::StaticClass(), Querier), TArray<FVector>({Case.Expected}));
	}
	EXPECT_EQ(PointsOf(UEQContext_LastTargetPosition::StaticClass(), SpawnAI(FVector(0.0, -1000.0, 100.0), false)), TArray<FVector>({FVector::ZeroVector}));
}

TEST_F(FQueryContexts, TheGroupMemberIsAnActorOnThePawnsOwnAIControllersBlackboard)
{
	ARefPointTestCharacter* Querier = SpawnQuerier();
	ARefPointTestCharacter* Member = SpawnAI(FVector(700.0, 300.0, 100.0), false);
	ASSERT_TRUE(Querier && Member);
	UBlackboardComponent* Blackboard = BoardOf(Querier);
	ASSERT_NE(Blackboard, nullptr);
	EXPECT_EQ(PointsOf(UEQContext_GroupMemberLocation::StaticClass(), Querier), TArray<FVector>({FVector::ZeroVector})) << "no member";
	// The key is set but holds the blackboard asset, so the context has to check the type and not
	// just for null.
	Blackboard->SetValueAsObject(GroupMemberKey, Board);
	EXPECT_EQ(PointsOf(UEQContext_GroupMemberLocation::StaticClass(), Querier), TArray<FVector>({FVector::ZeroVector})) << "not an actor";
	Blackboard->SetValueAsObject(GroupMemberKey, Member);
	EXPECT_EQ(PointsOf(UEQContext_GroupMemberLocation::StaticClass(), Querier), TArray<FVector>({Member->GetActorLocation()}));

	// A querier that is no pawn, or a pawn without an AI controller, has no member.
	ARefPointTestWall* NotAPawn = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(0.0, 3000.0, 100.0)));
	// The instigator's blackboard does hold a member at this point, yet zero is expected: this
	// context does not go through the instigator, unlike the strafe causer's.
	NotAPawn->SetInstigator(Querier);
	EXPECT_EQ(PointsOf(UEQContext_GroupMemberLocation::StaticClass(), NotAPawn), TArray<FVector>({FVector::ZeroVector}));
	EXPECT_EQ(PointsOf(UEQContext_GroupMemberLocation::StaticClass(), GetPlayer()), TArray<FVector>({FVector::ZeroVector}));
}

TEST_F(FQueryContexts, TheStrafeCauserIsThePawnTheAIStrafesFromWhileItExists)
{
	ARefPointTestCharacter* Querier = SpawnQuerier();
	ARefPointTestCharacter* Causer = SpawnAI(FVector(1000.0, 0.0, 100.0), false);
	ASSERT_TRUE(Querier && Causer);
	// Having no causer yields one null entry, not an empty list, so whatever reads this context
	// has to expect null.
	EXPECT_EQ(ActorsOf(UEQContext_StrafeCauser::StaticClass(), Querier), TArray<AActor*>({nullptr})) << "nobody yet";
	GiveTarget(Querier, Causer);
	ControllerOf(Querier)->StrafeAroundTarget(Causer);
	// Checks the controller's record first, so a failure in the next line points to the context.
	ASSERT_EQ(ControllerOf(Querier)->GetStrafeCauser(), Causer);
	EXPECT_EQ(ActorsOf(UEQContext_StrafeCauser::StaticClass(), Querier), TArray<AActor*>({Causer}));

	// A spawned actor asks its instigator's controller.
	ARefPointTestWall* Spawned = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(0.0, 3000.0, 100.0)));
	Spawned->SetInstigator(Querier);
	EXPECT_EQ(ActorsOf(UEQContext_StrafeCauser::StaticClass(), Spawned), TArray<AActor*>({Causer}));

	// The test never ends the strafing itself; the destruction alone must turn the answer into
	// null, even though the causer was returned just before.
	Causer->Destroy();
	EXPECT_EQ(ActorsOf(UEQContext_StrafeCauser::StaticClass(), Querier), TArray<AActor*>({nullptr})) << "gone";
	EXPECT_EQ(ActorsOf(UEQContext_StrafeCauser::StaticClass(), GetPlayer()), TArray<AActor*>({nullptr})) << "not a base AI controller";
}
