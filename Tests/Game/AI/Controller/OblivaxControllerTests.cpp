// The robot controllers: the half-cover search (steps of 70 from the place towards the pawn, at
// most half the way, stopping where the line to the target is free; the pawn on the place gets it
// back), the keys after the base's, the throw readiness failing at each of its steps, the soft and
// the full deactivation with the crowd states, strafing round the target, the cover-using
// controller dropping fire requests in cover, and the target's interactions followed from the
// constructor's binding.

#include "ControllerTestFixture.h"
#include "OblivaxControllerTestTypes.h"

#include "AI/AIFightAreaBoundsVolume.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Covers/VentCoverComponent.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Enemies/OblivaxAIController.h"
#include "Enemies/Z417SkinController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Interaction/Throwing/ThrowerComponent.h"
#include "Navigation/CrowdFollowingComponent.h"

namespace OblivaxControllerTestsPrivate
{
// Only a spawn point: the tests read the pawn's location back before computing expected places, so
// an adjustment at spawn does not shift the results.
const FVector PawnAt(0.0, 0.0, 100.0);
}

class FOblivaxControllerTest : public FControllerTest
{
protected:
	// Gives the controller a plain test character, not a robot, since these tests need only a pawn
	// with a location. Returns null when either spawn fails, so callers must assert before use.
	AOblivaxAIController* SpawnRobotController(const FVector& Location)
	{
		AControllerTestCharacter* Pawn = SpawnAI(Location, nullptr, false);
		AOblivaxAIController* Controller = Pawn ? World->Spawn<AOblivaxAIController>(AOblivaxAIController::StaticClass()) : nullptr;
		if (Controller)
		{
			Controller->Possess(Pawn);
		}
		return Controller;
	}
};

TEST_F(FOblivaxControllerTest, TheHalfCoverSearchStepsTowardsThePawn)
{
	using namespace OblivaxControllerTestsPrivate;
	AOblivaxAIController* Controller = SpawnRobotController(PawnAt);
	ASSERT_NE(Controller, nullptr);
	const FVector Pawn = Controller->GetPawn()->GetActorLocation();
	// On the place (within the tolerance): the place itself, no division by a zero distance.
	for (const FVector& Offset : {FVector::ZeroVector, FVector(0.00005, 0.0, 0.0)})
	{
		// The second offset, 0.00005, lies below the default tolerance of 0.0001 that Equals uses,
		// so it is nonzero yet counts as being on the place.
		const FVector Result = Controller->FindSemiCoverLocation(Pawn + Offset);
		EXPECT_TRUE(Result.Equals(Pawn + Offset)) << *Result.ToString();
		EXPECT_FALSE(Result.ContainsNaN());
	}
	// Without a target no line is free: from the midpoint one step, then steps of 70 until half
	// the distance is walked.
	struct FCase
	{
		double Distance;
		double ExpectedFromPlace;
	};
	// Distances are measured from the place. For 700 the search starts at the midpoint 350, takes
	// one step to 420, then five more steps to cover half the distance (5 x 70 = 350), ending at
	// 770, which is 70 past the pawn. For 100 and 140 half the distance is 50 and 70, so a single
	// further step is enough: 190 and 210.
	const FCase Cases[] = {{700.0, 350.0 + 70.0 + 5 * 70.0}, {100.0, 50.0 + 70.0 + 70.0}, {140.0, 70.0 + 70.0 + 70.0}};
	for (const FCase& Case : Cases)
	{
		// The place lies on the negative X side, so walking towards the pawn raises X and leaves Y
		// alone; the checks below rely on this.
		const FVector Place = Pawn - FVector(Case.Distance, 0.0, 0.0);
		const FVector Result = Controller->FindSemiCoverLocation(Place);
		EXPECT_NEAR(Result.X - Place.X, Case.ExpectedFromPlace, 1e-3) << Case.Distance;
		EXPECT_NEAR(Result.Y, Place.Y, 1e-6);
	}
}

TEST_F(FOblivaxControllerTest, AFreeLineToTheTargetEndsTheSearchAtTheFirstStep)
{
	using namespace OblivaxControllerTestsPrivate;
	AOblivaxAIController* Controller = SpawnRobotController(PawnAt);
	ASSERT_NE(Controller, nullptr);
	APawn* Target = GetPlayer();
	ASSERT_NE(Target, nullptr);
	// Off to the side on Y, while the search runs along X, so the pawn itself does not stand
	// between the searched places and the target.
	Target->SetActorLocation(FVector(0.0, 800.0, 100.0), false, nullptr, ETeleportType::TeleportPhysics);
	Controller->SetForcedTarget(Target, 100.f, true);
	// The forced target has to be current at once, as no frame is stepped before the search;
	// without it this would be the no-target case of the test above.
	ASSERT_EQ(Controller->GetTargetCharacter(), Target);
	const FVector Pawn = Controller->GetPawn()->GetActorLocation();
	const FVector Place = Pawn - FVector(700.0, 0.0, 0.0);
	const FVector Result = Controller->FindSemiCoverLocation(Place);
	// The midpoint is 350 from the place, so a search that went on from there would give 420.
	// Getting 70 shows that a free midpoint sends the search back to the place, where the first
	// step already has a free line.
	EXPECT_NEAR(Result.X - Place.X, 70.0, 1e-3) << "free from the midpoint: from the place, one step";
}

class FRobotControllerTest : public FControllerTest
{
protected:
	// A robot soldier of the enemies' team possessed by a new controller of class T with the AI's
	// blackboard.
	template<class T>
	T* SpawnRobot(const FVector& Location = FVector(0.0, 0.0, 100.0))
	{
		// The pawn comes first, and a failed spawn of either actor gives null, which each test
		// checks before it goes on.
		AOblivaxTestRobot* Robot = World->Spawn<AOblivaxTestRobot>(AOblivaxTestRobot::StaticClass(), FTransform(Location));
		T* Controller = Robot ? World->Spawn<T>(T::StaticClass(), FTransform(Location)) : nullptr;
		if (!Controller)
		{
			return nullptr;
		}
		// Team and blackboard are set before Possess, so that whatever runs on possession already
		// finds them.
		Robot->AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI;
		UBlackboardComponent* Board = nullptr;
		// The board is handed back through the reference and dropped here; a test that needs it
		// asks the controller with GetBrainBlackboard.
		Controller->UseBlackboard(Blackboard, Board);
		Controller->Possess(Robot);
		return Controller;
	}

	// Null when the pawn is not the test robot. The controller itself must be valid, because it is
	// dereferenced before the cast.
	static AOblivaxTestRobot* RobotOf(const AController* Controller) { return Cast<AOblivaxTestRobot>(Controller->GetPawn()); }

	AOblivaxTestTarget* SpawnTarget(const FVector& Location)
	{
		// The team differs from the ENEMY_AI that SpawnRobot gives the robot, so the two stand on
		// opposite sides.
		return SpawnAI<AOblivaxTestTarget>(Location, [](FAIProperties& Params) { Params.TeamType = EAITeamIdByType::FRIENDLY_AI; }, false);
	}

	// Every primitive of Actor last drawn at Time.
	static void SetRenderTime(AActor* Actor, float Time)
	{
		// Each primitive gets the same time, so no single component keeps a newer one that would
		// still count the robot as recently seen.
		TArray<UPrimitiveComponent*> Primitives;
		Actor->GetComponents<UPrimitiveComponent>(Primitives);
		for (UPrimitiveComponent* Primitive : Primitives)
		{
			Primitive->SetLastRenderTime(Time);
		}
	}
};

TEST_F(FRobotControllerTest, TheRobotKeysComeAfterTheBaseKeys)
{
	AOblivaxAIController* Controller = SpawnRobot<AOblivaxAIController>();
	ASSERT_NE(Controller, nullptr);
	AOblivaxTestRobot* Robot = RobotOf(Controller);
	UBlackboardComponent* Board = Controller->GetBrainBlackboard();
	ASSERT_NE(Board, nullptr);
	// Set on the health and on the controller's parameters before AssignBlackboardValues, since
	// that call copies both into the keys.
	Robot->Health()->OblivaxState = EOblivaxState::CRAWLER;
	Controller->AIParams.DistanceToHostile = 777.f;
	Controller->AssignBlackboardValues(Robot);
	EXPECT_EQ(Board->GetValueAsObject(TEXT("SelfActor")), Robot) << "the base keys are there";
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("BlockedFireForward"))) << "over the base's false";
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("OblivaxState")), uint8(EOblivaxState::CRAWLER));
	EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("DistanceToHostile")), 777.f);

	// A pawn without the robot's health leaves the state key alone.
	AOblivaxAIController* Other = World->Spawn<AOblivaxAIController>(AOblivaxAIController::StaticClass());
	UBlackboardComponent* OtherBoard = nullptr;
	ASSERT_TRUE(Other->UseBlackboard(Blackboard, OtherBoard));
	AControllerTestCharacter* Plain = SpawnAI(FVector(500.0, 0.0, 100.0), nullptr, false);
	Other->Possess(Plain);
	// Written after Possess and just before the call under test, so only AssignBlackboardValues
	// could change it. The BlockedFireForward check below shows that the call did its other work
	// on this pawn.
	OtherBoard->SetValueAsEnum(TEXT("OblivaxState"), uint8(EOblivaxState::ZOMBIE));
	Other->AssignBlackboardValues(Plain);
	EXPECT_EQ(OtherBoard->GetValueAsEnum(TEXT("OblivaxState")), uint8(EOblivaxState::ZOMBIE));
	EXPECT_TRUE(OtherBoard->GetValueAsBool(TEXT("BlockedFireForward")));
}

TEST_F(FRobotControllerTest, ThrowReadinessFailsAtEachOfItsSteps)
{
	AOblivaxAIController* Controller = SpawnRobot<AOblivaxAIController>();
	ASSERT_NE(Controller, nullptr);
	AOblivaxTestRobot* Robot = RobotOf(Controller);
	AOblivaxTestTarget* Target = SpawnTarget(FVector(300.0, 0.0, 100.0));
	ASSERT_NE(Target, nullptr);
	// A falling target is one of the failing cases below, so the characters get a few frames to
	// settle first. The target stands about 300 away, inside the 400 set for the throw logic.
	World->Step(5);
	UThrowerComponent* Thrower = Robot->FindComponentByClass<UThrowerComponent>();
	ASSERT_NE(Thrower, nullptr);
	Robot->OblivaxParams.bCanThrowTarget = true;
	Thrower->DistToStartThrowLogic = 400.f;
	SetRenderTime(Robot, Now());
	// The other conditions are already met here, as the passing check after SetForcedTarget
	// proves, so the missing target alone causes this failure.
	EXPECT_FALSE(Controller->IsTargetReadyToThrow()) << "no target";
	Controller->SetForcedTarget(Target, 100.f, true);
	ASSERT_EQ(Controller->GetTargetCharacter(), Target);
	// The baseline for the whole table: without a passing start, a false in a later case could
	// come from an unrelated condition.
	ASSERT_TRUE(Controller->IsTargetReadyToThrow()) << "everything holds";

	UWaypointSystem* Waypoints = Controller->WaypointSystem;
	const EMovementMode StandingMode = Target->GetCharacterMovement()->MovementMode;
	// Measured instead of assumed to be 300, because the distance case below works within a
	// hundredth of a unit of the limit.
	const double Distance = FVector::Dist(Robot->GetActorLocation(), Target->GetActorLocation());
	AAIFightAreaBoundsVolume* Area = World->Spawn<AAIFightAreaBoundsVolume>(AAIFightAreaBoundsVolume::StaticClass(), FTransform(FVector(-500.0, 0.0, 100.0)));
	ASSERT_NE(Area, nullptr);
	// Half sizes around X = -500, so the box spans X from -1100 to 100: the robot at 0 is inside
	// and the target at 300 is outside. It has no effect until its case links it to the robot.
	Area->GetBrushComponent()->SetBoxExtent(FVector(600.0, 600.0, 300.0));
	struct FCase
	{
		const TCHAR* Name;
		TFunction<void()> Break;
		TFunction<void()> Restore;
	};
	// The cases run in order on the same objects, captured by reference. Restore brings the answer
	// back to true but not always the old values: the render age stays at 1.4 s, which places the
	// limit between 1.4 and 1.6 s, and the throw distance ends just above the measured one, so
	// about 299 fails and 300.01 passes.
	const FCase Cases[] = {
		{TEXT("the robot may not throw"), [&] { Robot->OblivaxParams.bCanThrowTarget = false; }, [&] { Robot->OblivaxParams.bCanThrowTarget = true; }},
		{TEXT("off screen for 1.6 s"), [&] { SetRenderTime(Robot, Now() - 1.6f); }, [&] { SetRenderTime(Robot, Now() - 1.4f); }},
		{TEXT("hidden in a vent"), [&] { Robot->VentCoverComponent->bIsInVentCover = true; }, [&] { Robot->VentCoverComponent->bIsInVentCover = false; }},
		{TEXT("on a foreground walk"),
			[&] {
				// Three values together make this walk block the throw: a state of WAITING, not in
				// the background and not ready to leave. Restore lifts only the last, so the next
				// case inherits the foreground flag and has to clear bReadyToLeave again for
				// ACTIVE.
				Waypoints->State = EWaypointSystemState::WAITING;
				Waypoints->bBackgroundWaypoint = false;
				Waypoints->bReadyToLeave = false;
			},
			[&] { Waypoints->bReadyToLeave = true; }},
		{TEXT("on a foreground walk again"), [&] { Waypoints->bReadyToLeave = false; Waypoints->State = EWaypointSystemState::ACTIVE; },
			[&] { Waypoints->bBackgroundWaypoint = true; }},
		{TEXT("the target outside the fight area"), [&] { Robot->FightAreaUserComponent->AddLinkedFightArea(Area); },
			[&] { Robot->FightAreaUserComponent->RemoveLinkedFightArea(Area); }},
		{TEXT("the target beyond the throw logic's distance"), [&] { Thrower->DistToStartThrowLogic = float(Distance) - 1.f; },
			[&] { Thrower->DistToStartThrowLogic = float(Distance) + 0.01f; }},
		{TEXT("the target refuses this thrower"), [&] { Target->Receiver->bThrowable = false; }, [&] { Target->Receiver->bThrowable = true; }},
		{TEXT("the target is dead"), [&] { Target->Health->Health = 0.f; }, [&] { Target->Health->Health = 100.f; }},
		{TEXT("the target is falling"), [&] { Target->GetCharacterMovement()->SetMovementMode(MOVE_Falling); },
			[&] { Target->GetCharacterMovement()->SetMovementMode(StandingMode); }},
	};
	for (const FCase& Case : Cases)
	{
		Case.Break();
		EXPECT_FALSE(Controller->IsTargetReadyToThrow()) << Case.Name;
		Case.Restore();
		// Proves that the broken condition was the sole cause, and that the next case starts from
		// a passing state.
		EXPECT_TRUE(Controller->IsTargetReadyToThrow()) << Case.Name << ", put back";
	}

	// Close by (a reach of 1.25 x 100): the traces from the throw socket must find the target when
	// they find anything.
	const FVector Close = Robot->GetActorLocation() + FVector(100.0, 0.0, 0.0);
	// The throw distance left by the table is about 300, so at 100 away only the close-range
	// traces are new to the answer.
	Target->SetActorLocation(Close, false, nullptr, ETeleportType::TeleportPhysics);
	EXPECT_TRUE(Controller->IsTargetReadyToThrow()) << "the line ahead meets the target";
	AControllerTestBlock* Wall = World->Spawn<AControllerTestBlock>(AControllerTestBlock::StaticClass(), FTransform(Robot->GetActorLocation() + FVector(50.0, 0.0, 0.0)));
	ASSERT_NE(Wall, nullptr);
	// Half sizes again: the wall is 6 thick, from 47 to 53 ahead of the robot, and wide and tall
	// enough to stand across the line to the target at 100.
	Wall->Box->SetBoxExtent(FVector(3.0, 200.0, 150.0));
	EXPECT_FALSE(Controller->IsTargetReadyToThrow()) << "a wall in between";
	Wall->Destroy();
	EXPECT_TRUE(Controller->IsTargetReadyToThrow());

	// A target the robot cannot walk to: on a floor of its own, away from the robot's navigation.
	AControllerTestBlock* Island = World->Spawn<AControllerTestBlock>(AControllerTestBlock::StaticClass(), FTransform(FVector(4500.0, 0.0, -50.0)));
	ASSERT_NE(Island, nullptr);
	Island->Box->SetBoxExtent(FVector(400.0, 400.0, 50.0));
	// Navigation is rebuilt after the island is placed, so the island has a surface of its own and
	// the failure below comes from the gap between the floors, not from missing data under the
	// target.
	UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World->GetWorld())->Build();
	Target->SetActorLocation(FVector(4500.0, 0.0, Target->GetActorLocation().Z), false, nullptr, ETeleportType::TeleportPhysics);
	// Well above the 4500 to the island, so the distance check cannot fail first and hide the path
	// check.
	Thrower->DistToStartThrowLogic = 6000.f;
	EXPECT_FALSE(Controller->IsTargetReadyToThrow()) << "no path";
	// The control for the island: the same throw limit and still far beyond close range, but on
	// the robot's own floor, so only the path differs.
	Target->SetActorLocation(FVector(2500.0, 0.0, Target->GetActorLocation().Z), false, nullptr, ETeleportType::TeleportPhysics);
	EXPECT_TRUE(Controller->IsTargetReadyToThrow()) << "a path on the robot's floor";
}

TEST_F(FRobotControllerTest, AFaintedRobotThatMayRiseIsOnlySwitchedOffSoftly)
{
	struct FCase
	{
		const TCHAR* Name;
		float Health;
		bool bFainted;
		bool bCanResurrect;
		bool bSoft;
	};
	// The soft way needs three things at once: fainted, able to resurrect and health above zero.
	// The second row has them all, and each other row lacks exactly one.
	const FCase Cases[] = {
		{TEXT("standing"), 500.f, false, true, false},
		{TEXT("fainted"), 500.f, true, true, true},
		{TEXT("fainted for good"), 500.f, true, false, false},
		{TEXT("no health left"), 0.f, true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A fresh pair for each row, destroyed at the end of the loop, so deactivation reasons and
		// blindness do not carry over and the next robot finds its spawn place free.
		AOblivaxTestCrowdController* Controller = SpawnRobot<AOblivaxTestCrowdController>(FVector(0.0, 0.0, 100.0));
		ASSERT_NE(Controller, nullptr);
		AOblivaxTestRobot* Robot = RobotOf(Controller);
		UCrowdFollowingComponent* Crowd = Cast<UCrowdFollowingComponent>(Controller->GetPathFollowingComponent());
		ASSERT_NE(Crowd, nullptr);
		// Set before Activate, because that is where the crowd state is chosen from this flag.
		Robot->OblivaxParams.bUseCrowdSystem = true;
		Controller->Activate();
		ASSERT_TRUE(Controller->IsActive());
		EXPECT_EQ(Crowd->GetCrowdSimulationState(), ECrowdSimulationState::Enabled) << "the record asks for the crowd";
		UOblivaxTestHealth* Health = Robot->Health();
		// Written straight into the fields, so no damage or faint handling runs and Deactivate
		// alone accounts for what is checked afterwards.
		Health->Health = Case.Health;
		Health->SetFaintedForTest(Case.bFainted);
		Health->bCanResurrect = Case.bCanResurrect;
		Controller->LastDamageCauserLocation = FVector(900.0, 300.0, 0.0);
		ULookAtComponent* LookAt = Robot->FindComponentByClass<ULookAtComponent>();
		ASSERT_NE(LookAt, nullptr);
		// Switched on by hand, so that the check after Deactivate sees a real change and not a
		// tick that was off all along.
		LookAt->SetComponentTickEnabled(true);

		Controller->Deactivate(EDeactivationReason::Fainted);
		EXPECT_FALSE(Controller->IsActive());
		EXPECT_EQ(Controller->GetPawn(), Robot) << "possessed either way";
		EXPECT_TRUE(Controller->HasDeactivationReason(EDeactivationReason::Fainted));
		EXPECT_FALSE(LookAt->IsComponentTickEnabled());
		// Blindness tells the two ways apart, while the checks above hold for both.
		EXPECT_EQ(Controller->IsBlinded(), Case.bSoft);
		UBlackboardComponent* Board = Controller->GetBrainBlackboard();
		if (Case.bSoft)
		{
			EXPECT_TRUE(Board->GetValueAsVector(TEXT("AlertLocation")).Equals(FVector(900.0, 300.0, 0.0))) << "alerted to where the hit came from";
			EXPECT_EQ(Controller->AIStateComponent->GetAIStateInForce(), EAIState::INTRIGUED);
			EXPECT_EQ(Crowd->GetCrowdSimulationState(), ECrowdSimulationState::Enabled) << "the crowd state is kept";
			// Woken before the get-up: still blind; once it has begun, seeing again.
			Controller->RemoveDeactivationReason(EDeactivationReason::Fainted);
			Controller->Activate();
			EXPECT_TRUE(Controller->IsBlinded());
			// Switched off softly a second time, so that the next Activate starts from the same
			// state as the first and differs only in the get-up having begun.
			Controller->Deactivate(EDeactivationReason::Fainted);
			Health->SetArisingForTest(true);
			// The Fainted reason is not removed this time: Activate alone has to make the
			// controller active again.
			Controller->Activate();
			EXPECT_TRUE(Controller->IsActive());
			EXPECT_FALSE(Controller->IsBlinded());
			EXPECT_TRUE(LookAt->IsComponentTickEnabled());
		}
		else
		{
			EXPECT_EQ(Crowd->GetCrowdSimulationState(), ECrowdSimulationState::ObstacleOnly) << "others avoid it";
		}
		// In the soft row the controller is already active with the crowd enabled, so this shows
		// that a repeated Activate applies the flag anew. In the other rows the state was
		// ObstacleOnly before and has to stay so.
		Robot->OblivaxParams.bUseCrowdSystem = false;
		Controller->Activate();
		EXPECT_EQ(Crowd->GetCrowdSimulationState(), ECrowdSimulationState::ObstacleOnly) << "the record asks for no crowd";
		Controller->Destroy();
		Robot->Destroy();
	}
}

TEST_F(FRobotControllerTest, TheRobotStrafesRoundItsTargetAllTheTime)
{
	AOblivaxAIController* Controller = SpawnRobot<AOblivaxAIController>();
	ASSERT_NE(Controller, nullptr);
	AOblivaxTestTarget* Target = SpawnTarget(FVector(600.0, 0.0, 100.0));
	AOblivaxTestTarget* Shooter = SpawnTarget(FVector(0.0, 600.0, 100.0));
	Controller->SetForcedTarget(Target, 100.f, true);
	ASSERT_EQ(Controller->GetTargetCharacter(), Target);
	// The base's own condition is switched on, so the false below can come only from the constant
	// strafing.
	Controller->AIParams.bShouldUseStrafeLogicInFight = true;
	EXPECT_FALSE(Controller->CanUseStrafeLogic()) << "strafing all the time replaces it";
	EXPECT_EQ(Controller->GetStrafeCauser(), Target);
	// Set while the target is still current and constant strafing is still on, so both candidates
	// exist and the order between them is what gets tested.
	Controller->StrafeCauser = Shooter;
	EXPECT_EQ(Controller->GetStrafeCauser(), Shooter) << "whoever made it strafe comes first";
	// With constant strafing off, the answer follows bShouldUseStrafeLogicInFight: true while it
	// is set, false once it is cleared below.
	Controller->bStrafeConstantly = false;
	EXPECT_TRUE(Controller->CanUseStrafeLogic()) << "the base answer";
	Controller->AIParams.bShouldUseStrafeLogicInFight = false;
	EXPECT_FALSE(Controller->CanUseStrafeLogic());
	Shooter->Destroy();
	World->Step();
	// Target is still alive and was never released, yet it is not returned: the target stands in
	// for a causer only while strafing is constant.
	EXPECT_EQ(Controller->GetStrafeCauser(), nullptr) << "the causer gone, no constant strafing";
}

TEST_F(FRobotControllerTest, ACoverUsingRobotDropsFireRequestsInItsCover)
{
	AZ417Controller* Controller = SpawnRobot<AZ417Controller>();
	ASSERT_NE(Controller, nullptr);
	AOblivaxTestRobot* Robot = RobotOf(Controller);
	UCoverComponent* Cover = Robot->Cover;
	// The rows below change the robot's cover directly, which reaches the controller only if its
	// cover control uses this same component.
	ASSERT_EQ(Controller->AICoverControlComponent->GetCoverComponent(), Cover);
	ACover* Held = World->Spawn<ACover>(ACover::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
	// Any object would do as the weapon here, since the test uses it only as the request's sender
	// and through its unique id as the key of the stored result.
	UObject* Weapon = Robot->FindComponentByClass<UThrowerComponent>();
	struct FCase
	{
		const TCHAR* Name;
		bool bInCover;
		bool bApproaching;
		ECanShootResult Result;
		bool bHandled;
	};
	// A request is dropped when the robot is in cover or on its way in and the result is anything
	// but CanShoot. So the same AllyOnShootingLine is handled in the first row and dropped in the
	// second.
	const FCase Cases[] = {
		{TEXT("out of cover, blocked"), false, false, ECanShootResult::AllyOnShootingLine, true},
		{TEXT("in cover, blocked"), true, false, ECanShootResult::AllyOnShootingLine, false},
		{TEXT("in cover, not ready"), true, false, ECanShootResult::WeaponNotReady, false},
		{TEXT("in cover, free"), true, false, ECanShootResult::CanShoot, true},
		{TEXT("on the way in, blocked"), false, true, ECanShootResult::TargetNotInCone, false},
		{TEXT("on the way in, free"), false, true, ECanShootResult::CanShoot, true},
	};
	for (const FCase& Case : Cases)
	{
		Cover->SetReferencePoint(Case.bInCover ? Held : nullptr);
		Cover->bIsInReferencePoint = Case.bInCover;
		Cover->bUseLegacyCoverAnimationSystem = true;
		Cover->SetApproachToCoverState(Case.bApproaching);
		// Clears the pending evaluation that a handled request in the previous row leaves behind;
		// otherwise a dropped request would look handled.
		Controller->EvaluateBlockedFire();
		ASSERT_FALSE(Controller->IsBlockedFireEvaluationPending());
		// No row uses Other, so finding it afterwards means that the request was dropped before
		// its result was stored.
		Controller->AITargetsComponent->GetTargetsManager().SetWeaponShootResult(Weapon->GetUniqueID(), ECanShootResult::Other);
		Controller->HandleRequest(Weapon, Case.Result);
		// A handled request marks an evaluation as pending even when the result is CanShoot, so
		// this flag follows bHandled and not whether fire is blocked.
		EXPECT_EQ(Controller->IsBlockedFireEvaluationPending(), Case.bHandled) << Case.Name;
		const TArray<TPair<uint64, ECanShootResult>>& Results = Controller->AITargetsComponent->GetTargetsManager().GetWeaponShootResults();
		// Looked up by id because the manager keeps one list of pairs and may hold other weapons
		// too. The pointer refers into that list, so it is read before the next row writes to it.
		const TPair<uint64, ECanShootResult>* Entry = Results.FindByPredicate([Weapon](const TPair<uint64, ECanShootResult>& Pair) { return Pair.Key == Weapon->GetUniqueID(); });
		ASSERT_NE(Entry, nullptr);
		EXPECT_EQ(Entry->Value, Case.bHandled ? Case.Result : ECanShootResult::Other) << Case.Name;
	}

	// The cover control ticks while the AI runs.
	Controller->Deactivate(EDeactivationReason::NotSpecified);
	EXPECT_FALSE(Controller->AICoverControlComponent->IsComponentTickEnabled());
	Controller->RemoveDeactivationReason(EDeactivationReason::NotSpecified);
	EXPECT_TRUE(Controller->AICoverControlComponent->IsComponentTickEnabled());
}

TEST_F(FRobotControllerTest, TheConstructorsBindingFollowsTheTargetsInteractions)
{
	// The binding of the class's constructor, on a spawned controller: its own, once.
	for (UClass* Class : {AZ417Controller::StaticClass(), AZ417SkinController::StaticClass()})
	{
		// The class is known only at run time, so it is spawned as a plain actor and cast; the
		// assert catches a class that is not a robot controller.
		AOblivaxAIController* Spawned = Cast<AOblivaxAIController>(World->Spawn<AActor>(Class));
		ASSERT_NE(Spawned, nullptr);
		// Comparing the whole list and not just looking for the controller also rules out a second
		// binding and one that points at another object, such as the class default object.
		const TArray<UObject*> Bound = Spawned->AITargetsComponent->OnTargetChanged.GetAllObjects();
		EXPECT_EQ(Bound, TArray<UObject*>({Spawned})) << *Class->GetName();
		EXPECT_TRUE(Spawned->AITargetsComponent->OnTargetChanged.IsAlreadyBound(Spawned, &AOblivaxAIController::TargetChanged));
		Spawned->Destroy();
	}

	AOblivaxTestZ417Controller* Controller = SpawnRobot<AOblivaxTestZ417Controller>();
	ASSERT_NE(Controller, nullptr);
	AOblivaxTestTarget* Busy = SpawnTarget(FVector(600.0, 0.0, 100.0));
	AOblivaxTestTarget* Idle = SpawnTarget(FVector(0.0, 600.0, 100.0));
	// Set before the target is forced and without a broadcast, so the controller can learn of it
	// only by asking when the target changes.
	Busy->Interaction->bIsInteracting = true;
	Controller->SetForcedTarget(Busy, 100.f, true);
	ASSERT_EQ(Controller->GetTargetCharacter(), Busy);
	EXPECT_EQ(Controller->TargetInteractions, TArray<ABaseCharacter*>({Busy})) << "already interacting: at once";

	Controller->SetForcedTarget(Idle, 100.f, true);
	ASSERT_EQ(Controller->GetTargetCharacter(), Idle);
	EXPECT_EQ(Controller->TargetInteractions.Num(), 1) << "not interacting: nothing yet";
	// Sent by hand on the new target's component, so the entry can arrive only through a binding
	// made when Idle became the target.
	Idle->Interaction->OnStartPawnInteraction.Broadcast(Idle);
	EXPECT_EQ(Controller->TargetInteractions, TArray<ABaseCharacter*>({Busy, Idle})) << "its interaction reaches the controller";

	// Back to the first target: bound once only.
	Busy->Interaction->bIsInteracting = false;
	Controller->SetForcedTarget(Busy, 100.f, true);
	// Emptied after the return to Busy, so the list below holds only what the broadcast brings. As
	// Busy is a target for the second time, a binding left over from the first would give {Busy,
	// Busy}.
	Controller->TargetInteractions.Reset();
	Busy->Interaction->OnStartPawnInteraction.Broadcast(Busy);
	EXPECT_EQ(Controller->TargetInteractions, TArray<ABaseCharacter*>({Busy}));
}
