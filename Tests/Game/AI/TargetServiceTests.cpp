// The target and distance services on AI pawns running real trees: whether a target lies within
// a distance of the pawn's eyes (by value or key, less both capsules, on the plane, read once per
// activation; a pawn without capsules subtracts nothing), the sticky close-target flag, the
// evaluation asked of the targets component, and the distances and player flag written.

#include "TreeNodeFixture.h"

#include "AI/BehaviorTree/BTS_CheckDistance.h"
#include "AI/BehaviorTree/BTS_CheckDistanceFromPlayer.h"
#include "AI/BehaviorTree/BTS_CheckIfTargetIsPlayer.h"
#include "AI/BehaviorTree/BTS_CheckSquaredDistanceToTarget.h"
#include "AI/BehaviorTree/BTS_HandleCloseTargets.h"
#include "AI/BehaviorTree/BTS_SwitchTarget.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"


class FTargetServiceTest : public FTreeNodeTest
{
protected:
	static constexpr const TCHAR* CloseKey = TEXT("Close");
	static constexpr const TCHAR* TargetKey = TEXT("Target");
	static constexpr const TCHAR* TargetLocationKey = TEXT("TargetLocation");
	static constexpr const TCHAR* DistanceKey = TEXT("Distance");

	UBlackboardData* DistanceBoard()
	{
			// All trees in this suite share this one layout, so a test fills only the keys its
			// services use. Each call builds a new board asset, which the fixture keeps rooted
			// until TearDown.
			return MakeBoard({.Bools = {CloseKey, TEXT("IsPlayer"), TEXT("CloseTarget")}, .Floats = {DistanceKey, TEXT("PlayerDistance"), TEXT("SquaredDistance")},
			.Objects = {TargetKey}, .Vectors = {TargetLocationKey}});
	}

	// The vector key gives a bare location with no capsule, the object key an actor whose capsule
	// can count. Distance is left at its default, with which the reach comes from the Distance
	// key, as the activation test relies on.
	UBTS_CheckDistance* MakeCheck(bool bByVector)
	{
			UBTS_CheckDistance* Check = MakeNode<UBTS_CheckDistance>();
		Check->CloseEnough.SelectedKeyName = CloseKey;
		Check->TargetCharacter.SelectedKeyName = bByVector ? TargetLocationKey : TargetKey;
		Check->BBDistance.SelectedKeyName = DistanceKey;
		return Check;
	}
};

TEST_F(FTargetServiceTest, CloseEnoughComparesTheEyesDistanceWithTheReach)
{
	// The pawn has to stay still: its eye point is taken once and every case places its target
	// relative to it.
	AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Pawn, nullptr);
	const float Radius = Pawn->GetCapsuleComponent()->GetScaledCapsuleRadius();
	ASSERT_GT(Radius, 10.f);
	const FVector Eyes = UPawnFunctionLibrary::GetEyePoint(Pawn);
	struct FCase
	{
		const TCHAR* Name;
		float Distance;
		float KeyDistance;
		bool bCapsules;
		bool b2D;
		FVector Offset;
		bool bClose;
	};
	// The location key has no capsule: with capsules only the pawn's own radius counts, and the
	// squares are compared.
	const double WithCapsule = FMath::Sqrt(500.0 * 500.0 + double(Radius) * Radius);
	// With a radius of 40, WithCapsule is sqrt(250000 + 1600), about 501.6, so the capsule cases
	// sit at 500.6 and 502.6. Subtracting the plain radius instead would reach to 540 and wrongly
	// accept the second. Distances of -1 and 0 both hand over to the key. The offset (400, 0, 400)
	// is about 566 away in space but 400 on the plane, so a reach of 500 tells the two modes
	// apart.
	const FCase Cases[] = {
		{TEXT("by value, inside"), 500.f, 0.f, false, false, FVector(499.0, 0.0, 0.0), true},
		{TEXT("by value, outside"), 500.f, 0.f, false, false, FVector(501.0, 0.0, 0.0), false},
		{TEXT("by key"), -1.f, 300.f, false, false, FVector(299.0, 0.0, 0.0), true},
		{TEXT("by key, outside"), 0.f, 300.f, false, false, FVector(301.0, 0.0, 0.0), false},
		{TEXT("capsule"), 500.f, 0.f, true, false, FVector(WithCapsule - 1.0, 0.0, 0.0), true},
		{TEXT("capsule, outside"), 500.f, 0.f, true, false, FVector(WithCapsule + 1.0, 0.0, 0.0), false},
		{TEXT("height counts"), 500.f, 0.f, false, false, FVector(400.0, 0.0, 400.0), false},
		{TEXT("2D drops height"), 500.f, 0.f, false, true, FVector(400.0, 0.0, 400.0), true},
	};
	for (const FCase& Case : Cases)
	{
		UBTS_CheckDistance* Check = MakeCheck(true);
		Check->Distance = Case.Distance;
		Check->bCheckWithCapsules = Case.bCapsules;
		Check->b2DCheck = Case.b2D;
		UBehaviorTreeComponent* Tree = Run(ControllerOf(Pawn), DistanceBoard(), {}, {Check}, [&](UBlackboardComponent& Board) {
			Board.SetValueAsFloat(DistanceKey, Case.KeyDistance);
			Board.SetValueAsVector(TargetLocationKey, Eyes + Case.Offset);
			// The flag starts as the opposite of the expected answer, so the service has to write
			// it in every case, true as well as false.
			Board.SetValueAsBool(CloseKey, !Case.bClose);
		});
		ASSERT_NE(Tree, nullptr);
		World->Step();
		EXPECT_EQ(BoardOf(Pawn)->GetValueAsBool(CloseKey), Case.bClose) << Case.Name;
		// The next case runs a new tree on the same controller, so this one is ended first.
		Tree->StopTree();
	}
}

TEST_F(FTargetServiceTest, TheReachFromTheKeyIsReadOncePerActivation)
{
	AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Pawn, nullptr);
	const FVector Eyes = UPawnFunctionLibrary::GetEyePoint(Pawn);
	UBTS_CheckDistance* Check = MakeCheck(true);
	UBehaviorTreeComponent* Tree = Run(ControllerOf(Pawn), DistanceBoard(), {}, {Check}, [&](UBlackboardComponent& Board) {
		Board.SetValueAsFloat(DistanceKey, 300.f);
		Board.SetValueAsVector(TargetLocationKey, Eyes + FVector(200.0, 0.0, 0.0));
	});
	ASSERT_NE(Tree, nullptr);
	World->Step();
	UBlackboardComponent* Board = BoardOf(Pawn);
	EXPECT_TRUE(Board->GetValueAsBool(CloseKey));
	// The target is 200 away, within the 300 read at activation but outside 100, so reading the
	// key again would turn the flag false.
	Board->SetValueAsFloat(DistanceKey, 100.f);
	World->Step();
	EXPECT_TRUE(Board->GetValueAsBool(CloseKey)) << "the reach stays as read at activation";
	// Every update follows the target (no service interval).
	Board->SetValueAsVector(TargetLocationKey, Eyes + FVector(400.0, 0.0, 0.0));
	// At 400 the target is beyond the reach of 300. The flag dropping proves that the service was
	// still updating, and that the true value above was not merely left over.
	World->Step();
	EXPECT_FALSE(Board->GetValueAsBool(CloseKey));
	Tree->StopTree();
	// The same target at 200, but this activation finds 100 in the key, so it is out of reach.
	Tree = Run(ControllerOf(Pawn), DistanceBoard(), {}, {MakeCheck(true)}, [&](UBlackboardComponent& Again) {
		Again.SetValueAsFloat(DistanceKey, 100.f);
		Again.SetValueAsVector(TargetLocationKey, Eyes + FVector(200.0, 0.0, 0.0));
	});
	World->Step();
	EXPECT_FALSE(BoardOf(Pawn)->GetValueAsBool(CloseKey)) << "a new activation reads the key again";
}

TEST_F(FTargetServiceTest, ActorTargetsCountTheirCapsuleAndPawnsWithoutCapsulesSubtractNothing)
{
	AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	// The target gets no controller; only its position, capsule and target point matter here.
	AAIPawnTestCharacter* Target = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(600.0, 0.0, 100.0), nullptr);
	ASSERT_TRUE(Pawn && Target);
	const float Radius = Pawn->GetCapsuleComponent()->GetScaledCapsuleRadius();
	// The gap runs between the library's eye and target points, not between the actor locations
	// 600 apart.
	const double Gap = FVector::Dist(UPawnFunctionLibrary::GetEyePoint(Pawn), UPawnFunctionLibrary::GetTargetPoint(Target, Pawn, true));
	// Squared: the reach must cover the gap less both squared radii.
	const float JustEnough = static_cast<float>(FMath::Sqrt(Gap * Gap - 2.0 * Radius * Radius)) + 1.f;
	// With a gap of 600 and radii of 40, JustEnough is sqrt(360000 - 3200) + 1, about 598.3. That
	// falls short of 600 without capsules and covers the 597.3 left with them, so the expected
	// flag equals bCapsules. Both characters are of one class, so the pawn's radius stands for
	// both, and the extra unit absorbs float rounding.
	for (const bool bCapsules : {false, true})
	{
		UBTS_CheckDistance* Check = MakeCheck(false);
		Check->Distance = JustEnough;
		Check->bCheckWithCapsules = bCapsules;
		UBehaviorTreeComponent* Tree = Run(ControllerOf(Pawn), DistanceBoard(), {}, {Check}, [&](UBlackboardComponent& Board) { Board.SetValueAsObject(TargetKey, Target); });
		World->Step();
		EXPECT_EQ(BoardOf(Pawn)->GetValueAsBool(CloseKey), bCapsules);
		Tree->StopTree();
	}

	// A pawn of no character class has no capsule: nothing is subtracted for it, so a far
	// target stays far.
	AAIPawnTestTeamPawn* Plain = World->Spawn<AAIPawnTestTeamPawn>(AAIPawnTestTeamPawn::StaticClass(), FTransform(FVector(0.0, 500.0, 100.0)));
	AAIPawnTestController* Controller = World->Spawn<AAIPawnTestController>(AAIPawnTestController::StaticClass());
	ASSERT_TRUE(Plain && Controller);
	// SpawnStillAI handles characters only, so this pawn and its controller are spawned apart and
	// joined by hand before a tree can run.
	Controller->Possess(Plain);
	TArray<UCapsuleComponent*> Capsules;
	Plain->GetComponents(Capsules);
	// The case means nothing if the pawn has a capsule after all, so its absence is checked first.
	ASSERT_TRUE(Capsules.IsEmpty());
	// The target is 5000 away and the reach is 100. If a missing capsule counted as some huge
	// radius, the subtraction would bring even this target within reach.
	UBTS_CheckDistance* Check = MakeCheck(true);
	Check->Distance = 100.f;
	Check->bCheckWithCapsules = true;
	UBehaviorTreeComponent* Tree = Run(Controller, DistanceBoard(), {}, {Check},
		[&](UBlackboardComponent& Board) { Board.SetValueAsVector(TargetLocationKey, FVector(5000.0, 500.0, 100.0)); });
	ASSERT_NE(Tree, nullptr);
	World->Step();
	EXPECT_FALSE(Controller->GetBlackboardComponent()->GetValueAsBool(CloseKey));
	EXPECT_FLOAT_EQ(UBTS_CheckDistance::GetSmallestCapsuleRadiusSq(Plain), 0.f);
}

TEST_F(FTargetServiceTest, TheCloseTargetFlagIsRaisedAndNeverLowered)
{
	AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	ABaseAIController* Controller = ControllerOf(Pawn);
	UAITargetsComponent* Targets = Controller->AITargetsComponent;
	// The targets component writes the key itself as it ticks: only the service does here.
	Targets->SetComponentTickEnabled(false);
	UBTS_HandleCloseTargets* Service = MakeNode<UBTS_HandleCloseTargets>();
	ASSERT_NE(Run(Controller, DistanceBoard(), {}, {Service}), nullptr);
	UBlackboardComponent* Board = BoardOf(Pawn);
	World->Step();
	EXPECT_FALSE(Board->GetValueAsBool(UBTS_HandleCloseTargets::CloseTargetKey)) << "no target";
	Targets->SetNewTarget(Cast<APawn>(GetPlayer()), false, true, false, false);
	// Everything below depends on the player being recorded as a close target, so this is
	// confirmed before the service is given time to act on it.
	ASSERT_TRUE(Targets->GetTargetInfoForActor(GetPlayer()) && Targets->GetTargetInfoForActor(GetPlayer())->bIsClose);
	// The engine's default service interval is 0.5 seconds with a random deviation of 0.1, so 0.7
	// seconds is longer than one such interval.
	World->AdvanceSeconds(0.7);
	EXPECT_TRUE(Board->GetValueAsBool(UBTS_HandleCloseTargets::CloseTargetKey));
	// The target info is changed directly, so the key's source turns false while the key itself is
	// left to the service.
	Targets->GetTargetInfoForActor(GetPlayer())->bIsClose = false;
	World->AdvanceSeconds(0.7);
	EXPECT_TRUE(Board->GetValueAsBool(UBTS_HandleCloseTargets::CloseTargetKey)) << "the service never lowers it";
	// With the info still not close, the service has no reason to raise the key again; it would
	// come back only if the service remembered having raised it.
	Board->SetValueAsBool(UBTS_HandleCloseTargets::CloseTargetKey, false);
	World->AdvanceSeconds(0.7);
	EXPECT_FALSE(Board->GetValueAsBool(UBTS_HandleCloseTargets::CloseTargetKey)) << "cleared by others, it stays down";
}

TEST_F(FTargetServiceTest, TheSwitchAsksForAnEvaluationOnlyWithATarget)
{
	AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	ABaseAIController* Controller = ControllerOf(Pawn);
	// This is a reference to the controller's own manager, so the fields set below change the one
	// that runs during the test.
	FTargetsManager& Manager = Controller->AITargetsComponent->GetTargetsManager();
	UBTS_SwitchTarget* Switch = MakeNode<UBTS_SwitchTarget>();
	EXPECT_FALSE(Switch->bForceSwitch);
	ASSERT_NE(Run(Controller, DistanceBoard(), {}, {Switch}), nullptr);
	World->AdvanceSeconds(0.7);
	EXPECT_FALSE(Manager.bEvaluationPending) << "no target, nothing asked";
	Controller->SetForcedTarget(Cast<APawn>(GetPlayer()), 100.f, true);
	ASSERT_EQ(Controller->GetTargetCharacter(), GetPlayer());
	// Cleared after the target is forced, so that a raised flag further down can only have been
	// set after this point.
	Manager.bEvaluationPending = false;
	// Far from the last switch, so the pending evaluation is not run at once by the manager.
	Manager.LastSwitchTime = World->GetWorld()->GetTimeSeconds();
	Manager.Config.MinTimeBetweenSwitchTarget = 100.f;
	// Only 0.7 of the required 100 seconds pass, so the request is still pending when it is
	// checked.
	World->AdvanceSeconds(0.7);
	EXPECT_TRUE(Manager.bEvaluationPending) << "without force the evaluation waits";
}

TEST_F(FTargetServiceTest, DistancesAndThePlayerFlagAreWritten)
{
	AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	AAIPawnTestCharacter* Other = SpawnStillAI(EAITeamIdByType::FRIENDLY_AI, FVector(0.0, 300.0, 100.0), nullptr);
	APawn* Player = Cast<APawn>(GetPlayer());
	ASSERT_TRUE(Pawn && Other && Player);
	Player->SetActorLocation(FVector(800.0, 0.0, 100.0), false, nullptr, ETeleportType::TeleportPhysics);
	for (ACharacter* Still : {static_cast<ACharacter*>(Pawn), static_cast<ACharacter*>(Other)})
	{
		Still->GetCharacterMovement()->DisableMovement();
	}
	ABaseAIController* Controller = ControllerOf(Pawn);
	UBTS_CheckDistanceFromPlayer* FromPlayer = MakeNode<UBTS_CheckDistanceFromPlayer>();
	FromPlayer->DistanceFromPlayerKey.SelectedKeyName = TEXT("PlayerDistance");
	UBTS_CheckSquaredDistanceToTarget* Squared = MakeNode<UBTS_CheckSquaredDistanceToTarget>();
	Squared->BBTargetCharacter.SelectedKeyName = TargetKey;
	Squared->BBSquaredDistanceToTarget.SelectedKeyName = TEXT("SquaredDistance");
	UBTS_CheckIfTargetIsPlayer* IsPlayer = MakeNode<UBTS_CheckIfTargetIsPlayer>();
	IsPlayer->BBTargetIsPlayer.SelectedKeyName = TEXT("IsPlayer");
	// The board's target key is filled by hand while the controller has no target yet. The squared
	// distance reads that key, whereas the player flag's service is given only a key to write and
	// later follows the controller's target.
	ASSERT_NE(Run(Controller, DistanceBoard(), {}, {FromPlayer, Squared, IsPlayer},
		[&](UBlackboardComponent& Board) { Board.SetValueAsObject(TargetKey, Other); }), nullptr);
	UBlackboardComponent* Board = BoardOf(Pawn);
	World->AdvanceSeconds(0.7);
	EXPECT_NEAR(Board->GetValueAsFloat(TEXT("PlayerDistance")), FVector::Dist(Pawn->GetActorLocation(), Player->GetActorLocation()), 0.01);
	// The two pawns stand 300 apart, so about 90000 is expected; the tolerance is wider than above
	// because the value is a square.
	EXPECT_NEAR(Board->GetValueAsFloat(TEXT("SquaredDistance")), FVector::DistSquared(Pawn->GetActorLocation(), Other->GetActorLocation()), 0.5);
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("IsPlayer"))) << "no target yet";

	struct FCase
	{
		APawn* Target;
		bool bPlayer;
	};
	// The player comes first, so the second case has to lower a flag already raised; unlike the
	// close-target flag, this one follows the target both ways.
	for (const FCase& Case : {FCase{Player, true}, FCase{Other, false}})
	{
		Controller->SetForcedTarget(Case.Target, 100.f, true);
		ASSERT_EQ(Controller->GetTargetCharacter(), Case.Target);
		World->AdvanceSeconds(0.7);
		EXPECT_EQ(Board->GetValueAsBool(TEXT("IsPlayer")), Case.bPlayer);
	}
	Player->SetActorLocation(FVector(0.0, -450.0, 100.0), false, nullptr, ETeleportType::TeleportPhysics);
	// The player moves from 800 to 450 away and a single step must be enough, where the checks
	// above let 0.7 seconds pass.
	World->Step();
	EXPECT_NEAR(Board->GetValueAsFloat(TEXT("PlayerDistance")), FVector::Dist(Pawn->GetActorLocation(), Player->GetActorLocation()), 0.01)
		<< "on every update";
}
