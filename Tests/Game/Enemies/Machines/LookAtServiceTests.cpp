// The look-at services on turrets and the tracked machine, run in a behaviour tree of a sequence
// over a long wait: following an actor, freezing the look-at, the gun offset of the idle look-at,
// the searchlights, the player's screen and the tracked machine's focus on a second target.

#include "TurretFixture.h"

#include "AI/AILookAtControlComponent.h"
#include "AI/BehaviorTree/BTS_LookAtFollowingObject.h"
#include "AI/BehaviorTree/BTS_LookAtPointsofInterest.h"
#include "AI/BehaviorTree/BTS_LookAtStopForced.h"
#include "AI/BehaviorTree/BTS_LookAtWithLights.h"
#include "AI/BehaviorTree/BTS_LookedAtByPlayer.h"
#include "AI/BehaviorTree/BTS_TankFreakyFocus.h"
#include "AI/IdleLookAtData.h"
#include "Characters/Components/AI/AIComponent.h"
#include "AITypes.h"
#include "AI/Perception/AITargetsComponent.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "UObject/Package.h"

namespace LookAtServiceTestsPrivate
{
class FLookAtServiceTest : public FTurretTest
{
protected:
	// Takes each object out of the root set before the base fixture tears down, so the garbage
	// collector can reclaim the nodes of this test and they don't pile up over the run.
	void TearDown() override
	{
		for (UObject* Each : Kept)
		{
			Each->RemoveFromRoot();
		}
		Kept.Reset();
		FTurretTest::TearDown();
	}

	// Roots an object and remembers it for TearDown. Kept is a plain array that the garbage
	// collector does not see, so the root set is what keeps these objects alive while the world
	// steps.
	template<class T>
	T* Keep(T* Object)
	{
		Object->AddToRoot();
		Kept.Add(Object);
		return Object;
	}

	// Runs Sequence[a long wait] carrying Service on Controller, with the AI's blackboard.
	UBehaviorTreeComponent* Run(AAIController& Controller, UBTService* Service)
	{
		UBTTask_Wait* Wait = Keep(NewObject<UBTTask_Wait>(GetTransientPackage()));
		// Far longer than the simulated time of any test here (the longest takes about 13
		// seconds), so the branch ends only when Stop is called.
		Wait->WaitTime = 1000.f;
		UBTComposite_Sequence* Root = Keep(NewObject<UBTComposite_Sequence>(GetTransientPackage()));
		Root->AddChild(Wait);
		// The service sits on the sequence, so it becomes relevant when the wait starts and ceases
		// to be when the tree stops.
		Root->AddService(Keep(Service));
		UBehaviorTree* Tree = Keep(NewObject<UBehaviorTree>(GetTransientPackage()));
		Tree->RootNode = Root;
		Tree->BlackboardAsset = Blackboard;
		UBlackboardComponent* Board = nullptr;
		// Some tests have already put values on the board before calling Run. Using the same asset
		// again keeps the existing board and those values.
		Controller.UseBlackboard(Blackboard, Board);
		Controller.RunBehaviorTree(Tree);
		// The brain component is fetched after the tree has started, because starting it is what
		// creates the component when the controller has none yet.
		TreeComp = Cast<UBehaviorTreeComponent>(Controller.GetBrainComponent());
		return TreeComp;
	}

	// Ends the branch so that the service has to clean up. Tests read the result straight
	// afterwards without stepping the world, so the release must happen inside this call. Does
	// nothing if Run was never called.
	void Stop() const
	{
		if (TreeComp)
		{
			TreeComp->StopTree(EBTStopMode::Safe);
		}
	}

	// Returns the service's per-run memory. Node must be the object given to Run, and T must be
	// the struct that service uses, as the cast is unchecked. Read it only while the tree is
	// running: the memory belongs to the active instance.
	template<class T>
	T* MemoryOf(UBTNode* Node) const
	{
		return reinterpret_cast<T*>(TreeComp->GetNodeMemory(Node, TreeComp->GetActiveInstanceIdx()));
	}

	// Belongs to the controller and is replaced by each Run. Stop doesn't clear it, so it must not
	// be used once that controller is gone.
	UBehaviorTreeComponent* TreeComp = nullptr;
	TArray<UObject*> Kept;
};
} // namespace LookAtServiceTestsPrivate

using namespace LookAtServiceTestsPrivate;

// Covers the pawn at rest; the last test in the file covers the moving cases.
TEST_F(FLookAtServiceTest, FollowingObjectKeepsLookingUnlessMovingWithinTheActorsFacing)
{
	AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>();
	ASSERT_NE(Turret, nullptr);
	auto* Controller = Cast<ABaseAIController>(Turret->GetController());
	AMachinesTestMarker* Followed = World->Spawn<AMachinesTestMarker>(AMachinesTestMarker::StaticClass(), FTransform(FVector(600.0, 0.0, 100.0)));
	ASSERT_TRUE(Controller && Followed);
	// Standing on the floor: no velocity.
	World->AdvanceSeconds(1.0);
	auto* Service = NewObject<UBTS_LookAtFollowingObject>(GetTransientPackage());
	EXPECT_EQ(Service->GetNodeName(), TEXT("Look At Following Object"));
	EXPECT_EQ(Service->GetStaticDescription(), TEXT("Look At Folloring Object"));
	Service->FollowingObject.SelectedKeyName = TEXT("FollowedActor");
	UBlackboardComponent* Board = nullptr;
	Controller->UseBlackboard(Blackboard, Board);
	// Written before Run, so the service already finds the actor when it becomes relevant.
	Board->SetValueAsObject(TEXT("FollowedActor"), Followed);
	ASSERT_NE(Run(*Controller, Service), nullptr);
	World->Step();
	const auto* Memory = MemoryOf<FBTLookAtFollowingObjectMemory>(Service);
	ASSERT_EQ(Memory->FollowedActor, Followed);
	ULookAtComponent* Head = Turret->GetMainLookAtComponent();
	// Standing still counts as 180 degrees: it keeps looking.
	World->AdvanceSeconds(0.7);
	EXPECT_EQ(Head->GetLookAtTarget(), Followed);
	Stop();
	EXPECT_EQ(Head->GetLookAtTarget(), nullptr) << "let go when the branch ends";
}

TEST_F(FLookAtServiceTest, StopForcedFreezesTheLookAtOnlyWhileRelevant)
{
	AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>();
	ASSERT_NE(Turret, nullptr);
	auto* Controller = Cast<ABaseAIController>(Turret->GetController());
	ASSERT_NE(Controller, nullptr);
	auto* Service = NewObject<UBTS_LookAtStopForced>(GetTransientPackage());
	EXPECT_TRUE(Service->bResetLookAtOnStart);
	ASSERT_NE(Run(*Controller, Service), nullptr);
	World->Step();
	// The service keeps the controller's own look-at control in its memory, and the freeze set
	// through it shows up on the pawn's main look-at component.
	EXPECT_EQ(MemoryOf<FBTLookAtStopForcedMemory>(Service)->LookAtControl, Controller->AILookAtControlComponent.Get());
	EXPECT_TRUE(Turret->GetMainLookAtComponent()->bLookAtStopForced);
	Stop();
	EXPECT_FALSE(Turret->GetMainLookAtComponent()->bLookAtStopForced);
}

TEST_F(FLookAtServiceTest, PointsOfInterestTurnTheGunsToTheirOffsetAndSwitchOffAtTheEnd)
{
	AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>();
	ASSERT_NE(Turret, nullptr);
	auto* Controller = Cast<ABaseAIController>(Turret->GetController());
	ASSERT_NE(Controller, nullptr);
	// The gun offset is checked on the main look-at component below, which only proves something
	// if the weapon is tied to that same component.
	ASSERT_EQ(Turret->WeaponComponent->GetAssociatedLookAtComponent(), Turret->GetMainLookAtComponent());
	// A reference, not a copy: the flags expected below are the ones the service writes into the
	// controller's data.
	FIdleLookAtData& Data = Controller->GetIdleLookAtData();
	Data.bGunOffsetMode = true;
	Data.RequestState = EIdleLookAtRequestState::Cleared;
	Data.GunOffset = FRotator(-10.0, 30.0, 0.0);
	Data.TimeLeft = -1.f;
	auto* Service = NewObject<UBTS_LookAtPointsofInterest>(GetTransientPackage());
	ASSERT_NE(Run(*Controller, Service), nullptr);
	World->Step();
	EXPECT_TRUE(Data.bPointsOfInterestActive);
	// The active flag is up after the first step; the aim is checked two steps later.
	World->Step(2);
	EXPECT_TRUE(Data.bGunOffsetAimed);
	EXPECT_TRUE(MemoryOf<FBTLookAtPointsofInterestMemory>(Service)->bLookAtActive);
	// Only the yaw of the offset is compared, 30 degrees; the pitch of -10 is not checked.
	EXPECT_NEAR(Turret->GetMainLookAtComponent()->DestAimOffset.Yaw, 30.0, 1e-3);
	Stop();
	EXPECT_FALSE(Data.bPointsOfInterestActive);
}

TEST_F(FLookAtServiceTest, LightsGoToTheAlertLocationWhenItIsValidElseTheySweep)
{
	AMachinesTestTank* Tank = SpawnTurret<AMachinesTestTank>(FVector(0.0, 0.0, 200.0));
	ASSERT_NE(Tank, nullptr);
	auto* Controller = Cast<ASkarnTankController>(Tank->GetController());
	ASSERT_NE(Controller, nullptr);
	Controller->Activate();
	auto* Service = NewObject<UBTS_LookAtWithLights>(GetTransientPackage());
	ASSERT_NE(Run(*Controller, Service), nullptr);
	// Precondition for the two cases that follow: with scanning refused, neither the sweep nor the
	// aim would come from the service.
	ASSERT_TRUE(Controller->CanScan());
	UBlackboardComponent* Board = Controller->GetBlackboardComponent();

	Board->SetValueAsVector(TEXT("AlertVisualLocation"), FAISystem::InvalidLocation);
	// Forced off so that a true value afterwards can only come from a sweep begun during the wait.
	Controller->bScanning = false;
	// A behaviour tree service ticks by default every 0.5 seconds, give or take 0.1. Unless this
	// one sets its own interval, 0.7 seconds holds at least one tick.
	World->AdvanceSeconds(0.7);
	EXPECT_TRUE(Controller->IsScanning()) << "no location: the lights sweep";

	const FVector Seen(800.0, 300.0, 0.0);
	Board->SetValueAsVector(TEXT("AlertVisualLocation"), Seen);
	World->AdvanceSeconds(0.7);
	EXPECT_FALSE(Controller->IsScanning());
	EXPECT_TRUE(Tank->LLightLookAtComponent->GetLookAtLocation().Equals(Seen, 1e-3));
	EXPECT_TRUE(Tank->RLightLookAtComponent->GetLookAtLocation().Equals(Seen, 1e-3));

	// While the may-scan test fails the service does nothing.
	Controller->LookAtLights(FVector(0.0, 900.0, 0.0));
	// The direct LookAtLights call has just made CanScan fail. The board then gets the same
	// invalid location that started the sweep earlier, so the refused scan is the only thing left
	// to keep the lights from sweeping.
	ASSERT_FALSE(Controller->CanScan());
	Board->SetValueAsVector(TEXT("AlertVisualLocation"), FAISystem::InvalidLocation);
	World->AdvanceSeconds(0.7);
	EXPECT_FALSE(Controller->IsScanning());
}

TEST_F(FLookAtServiceTest, LookedAtByPlayerWithNoToleranceNeverWritesTrue)
{
	// The callback sets the team on the turret while it is being spawned, before the test asks for
	// its controller.
	AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>(FVector(800.0, 0.0, 100.0),
		[](AMachinesTestTurret& Made) { Made.AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI; });
	ASSERT_NE(Turret, nullptr);
	auto* Controller = Cast<ABaseAIController>(Turret->GetController());
	ASSERT_NE(Controller, nullptr);
	// The tolerance is a squared distance: 0 admits nothing, while 1e12 is a distance of a
	// million, wide enough to count as looked at wherever the turret falls on the screen.
	for (const float Tolerance : {0.f, 1e12f})
	{
		SCOPED_TRACE(Tolerance);
		auto* Service = NewObject<UBTS_LookedAtByPlayer>(GetTransientPackage());
		Service->LookedAtByPlayer.SelectedKeyName = TEXT("LookAtSuccessful");
		Service->DesiredDistFromCenterSqr = Tolerance;
		ASSERT_NE(Run(*Controller, Service), nullptr);
		World->Step(3);
		EXPECT_EQ(Controller->GetBlackboardComponent()->GetValueAsBool(TEXT("LookAtSuccessful")), Tolerance > 0.f);
		Stop();
		// Only the second pass gives this check its weight: the key was true there, so ending the
		// branch must have reset it.
		EXPECT_FALSE(Controller->GetBlackboardComponent()->GetValueAsBool(TEXT("LookAtSuccessful")));
	}
}

TEST_F(FLookAtServiceTest, FreakyFocusWaitsForASecondTargetInViewAndTakesTheGunOfItsSide)
{
	AMachinesTestTank* Tank = SpawnTurret<AMachinesTestTank>(FVector(0.0, 0.0, 200.0));
	ASSERT_NE(Tank, nullptr);
	auto* Controller = Cast<ASkarnTankController>(Tank->GetController());
	ASSERT_NE(Controller, nullptr);
	// Keeps the tank in place, so the angles to the targets depend only on where the test puts
	// them.
	Tank->GetCharacterMovement()->DisableMovement();
	auto* Service = NewObject<UBTS_TankFreakyFocus>(GetTransientPackage());
	// With 100 seconds and no deviation the focus cannot run out during the test, which leaves the
	// lost view as the reason for it to end.
	Service->FocusTime = 100.f;
	Service->FocusTimeDeviation = 0.f;
	ASSERT_NE(Run(*Controller, Service), nullptr);
	World->Step();
	const auto* Memory = MemoryOf<FBTTankFreakyFocusMemory>(Service);
	// The first search timer is about 10 seconds; the tolerance allows for the step already taken.
	// The 11 seconds below therefore outlast it.
	EXPECT_NEAR(Memory->Timer, 10.f, 0.1f);

	// One record only: no focus, however long it waits.
	AFPPCharacter* Player = GetPlayer();
	Player->SetActorLocation(FVector(2000.0, 300.0, 100.0));
	Controller->AITargetsComponent->SetNewTarget(Player, true, false, true, false);
	World->AdvanceSeconds(11.0);
	EXPECT_FALSE(Memory->bFocusing);

	// A second target ahead and to the right: after the search, the right gun and light take it.
	AMachinesTestTurret* Second = SpawnTurret<AMachinesTestTurret>(FVector(2000.0, 600.0, 200.0),
		[](AMachinesTestTurret& Made) { Made.AIComponent->AIParams.TeamType = EAITeamIdByType::FRIENDLY_AI; });
	ASSERT_NE(Second, nullptr);
	// Placed again because the player may have moved during the 11 simulated seconds.
	Player->SetActorLocation(FVector(2000.0, 300.0, 100.0));
	Controller->AITargetsComponent->SetNewTarget(Second, true, false, true, false);
	ASSERT_GE(Controller->AITargetsComponent->GetTargets().Num(), 2);
	World->AdvanceSeconds(1.0);
	ASSERT_TRUE(Memory->bFocusing);
	// From the tank at the origin the player is about 8.5 degrees to the right (300 over 2000) and
	// the second target about 16.7 (600 over 2000). Either choice gives the right side, which is
	// why the test accepts both as focus target.
	EXPECT_FALSE(Memory->bLeftSide);
	// The controller gives up just the side that is focusing, and that weapon goes to manual
	// control; the left side stays with the controller.
	EXPECT_FALSE(Controller->bRightSideEnabled);
	EXPECT_TRUE(Controller->bLeftSideEnabled);
	EXPECT_EQ(Memory->FocusTarget.Get() == Second || Memory->FocusTarget.Get() == Player, true);
	EXPECT_EQ(Tank->RightWeaponComponent->WeaponControlScheme, EGameplaySystemControlScheme::Manual);

	// The target leaves the body's view (beyond 60 degrees): the gun goes back to the AI.
	AActor* Focus = Memory->FocusTarget.Get();
	// Straight out to the side, at 90 degrees. The other target is still in view, but a new focus
	// has to wait for the refilled timer of 2 to 7 seconds, and only one second passes.
	Focus->SetActorLocation(FVector(0.0, 2000.0, 200.0));
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Memory->bFocusing);
	EXPECT_TRUE(Controller->bRightSideEnabled);
	EXPECT_EQ(Tank->RightWeaponComponent->WeaponControlScheme, EGameplaySystemControlScheme::AI);
	EXPECT_GE(Memory->Timer, 2.f);
	EXPECT_LE(Memory->Timer, 7.f);
}

TEST_F(FLookAtServiceTest, FollowingObjectLetsGoWhenMovingWithin110DegreesOfTheActorsFacing)
{
	// The pawn walks along +X, which is yaw 0, so the yaw of the followed actor is itself the
	// angle between the two. 100 and 120 bracket the limit of 110.
	const struct
	{
		double FollowedYaw;
		bool bKeepsLooking;
	} Cases[] = {
		{0.0, false},	// moving the way it faces
		{100.0, false},
		{120.0, true},
		{180.0, true},	// moving against its facing
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.FollowedYaw);
		// New actors for each case, so no speed or look-at target carries over from the one
		// before.
		AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>(FVector(0.0, 0.0, 100.0));
		ASSERT_NE(Turret, nullptr);
		auto* Controller = Cast<ABaseAIController>(Turret->GetController());
		AMachinesTestMarker* Followed = World->Spawn<AMachinesTestMarker>(AMachinesTestMarker::StaticClass(),
			FTransform(FRotator(0.0, Case.FollowedYaw, 0.0), FVector(0.0, 800.0, 100.0)));
		ASSERT_TRUE(Controller && Followed);
		World->AdvanceSeconds(0.5);
		auto* Service = NewObject<UBTS_LookAtFollowingObject>(GetTransientPackage());
		Service->FollowingObject.SelectedKeyName = TEXT("FollowedActor");
		UBlackboardComponent* Board = nullptr;
		Controller->UseBlackboard(Blackboard, Board);
		Board->SetValueAsObject(TEXT("FollowedActor"), Followed);
		ASSERT_NE(Run(*Controller, Service), nullptr);
		// The pawn walks along +X.
		for (int32 Frame = 0; Frame < 20; ++Frame)
		{
			// Movement input is used up each frame, so it has to be added again before every step.
			Turret->AddMovementInput(FVector::ForwardVector, 1.f);
			World->Step();
		}
		// A pawn at rest counts as 180 degrees, so without real speed the last two cases would
		// pass for the wrong reason.
		ASSERT_GT(Turret->GetVelocity().X, 10.0);
		EXPECT_EQ(Turret->GetMainLookAtComponent()->GetLookAtTarget() == Followed, Case.bKeepsLooking);
		// Stopped before the actors go, while the controller and its tree component still exist.
		Stop();
		Turret->Destroy();
		Followed->Destroy();
	}
}
