// Investigation points (who may use them, the facing rule, the manager's memory, the player's
// overlap list) and the ally's movement fail-safe on a floor with navigation.

#include "ControllerTestFixture.h"

#include "AI/AIWaypoint.h"
#include "AI/InvestigationPoint.h"
#include "AI/InvestigationPointManager.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/MovementFailSafeComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/FriendlyAICharacter.h"
#include "Enemies/OblivaxAIController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "LevelFlow/InvestigationPointOverlapClient.h"
#include "NavigationSystem.h"

// Follows one point from being taken to being freed, first by a change of AI state and then
// through a manager's UseCurrentPoint. The manager's own record of points is then filled and
// emptied.
TEST_F(FControllerTest, AnInvestigationPointTakesOneInvestigatorAtATime)
{
	AInvestigationPoint* Point = World->Spawn<AInvestigationPoint>(AInvestigationPoint::StaticClass(), FTransform(FVector(300.0, 0.0, 0.0)));
	AControllerTestCharacter* First = SpawnAI();
	AControllerTestCharacter* Second = SpawnAI(FVector(0.0, 300.0, 100.0));
	EXPECT_EQ(Point->Investigate(First), nullptr) << "a controller without a manager hands none back";
	EXPECT_EQ(Point->Investigator, First);
	EXPECT_FALSE(Point->CanUsePoint(Second));
	EXPECT_TRUE(Point->CanUsePoint(First)) << "its own investigator may use it again";

	// Any change of the investigator's state ends the investigation.
	ControllerOf(First)->AIStateComponent->BP_SetAIState(EAIState::ALERT, false);
	EXPECT_EQ(Point->Investigator, nullptr);
	EXPECT_TRUE(Point->CanUsePoint(Second));
	ControllerOf(First)->AIStateComponent->BP_SetAIState(EAIState::IDLE, false);
	EXPECT_EQ(Point->Investigator, nullptr);

	// The robot soldiers' controller remembers the points it used.
	AControllerTestCharacter* Soldier = SpawnAI(FVector(0.0, -300.0, 100.0), nullptr, false);
	AOblivaxAIController* Controller = World->Spawn<AOblivaxAIController>(AOblivaxAIController::StaticClass());
	ASSERT_NE(Controller->InvestigationPointManager, nullptr);
	EXPECT_EQ(Controller->InvestigationPointManager->GetFName(), FName(TEXT("InvestigationPointManager")));
	Controller->Possess(Soldier);
	UInvestigationPointManager* Manager = Controller->InvestigationPointManager;
	EXPECT_FALSE(Manager->UseCurrentPoint()) << "nothing awaited";
	EXPECT_TRUE(Manager->UsedInvestigationPoints.IsEmpty());
	// Investigate does two things here: it hands back the soldier's manager and makes that manager
	// await the point. UseCurrentPoint returned false above because nothing was awaited yet.
	EXPECT_EQ(Point->Investigate(Soldier), Manager);
	EXPECT_EQ(Manager->AwaitingInvestigationPoint, Point);
	// Using the awaited point also ends the investigation: the point loses its investigator, the
	// manager stops awaiting it, and the point enters the used list.
	EXPECT_TRUE(Manager->UseCurrentPoint());
	EXPECT_EQ(Point->Investigator, nullptr);
	EXPECT_EQ(Manager->AwaitingInvestigationPoint, nullptr);
	ASSERT_EQ(Manager->UsedInvestigationPoints.Num(), 1);
	// Asked for once more so that the reset runs after a fresh request. Both the used list and the
	// awaited point must be empty afterwards.
	Point->Investigate(Soldier);
	Manager->ResetPoints();
	EXPECT_TRUE(Manager->UsedInvestigationPoints.IsEmpty());
	EXPECT_EQ(Manager->AwaitingInvestigationPoint, nullptr);
}

// The rule has two halves: the pawn must face less than 90 degrees away from the point's own
// facing, and the point must lie ahead of the pawn. The rejected rows break one half each, so
// neither half can stand in for the other.
TEST_F(FControllerTest, TheFacingRuleAcceptsOnlyAnApproachFromBehindThePoint)
{
	// A transform with only a location has no rotation, so the point faces along +X. A pawn
	// "behind" it therefore has an X below 500.
	AInvestigationPoint* Point = World->Spawn<AInvestigationPoint>(AInvestigationPoint::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)));
	Point->bUseDirection = true;
	Point->bRequireDirOnApproach = true;
	AControllerTestCharacter* Pawn = SpawnAI();
	struct FCase
	{
		const TCHAR* What;
		FVector Location;
		float Yaw;
		bool bUseDirection;
		bool bAccepted;
	};
	// Second row: at X 1000 with yaw 180 the point is ahead, but the facings are opposed. Third
	// row: with yaw 0 the facings agree, but the point is behind. Fourth row: at Y -500 with yaw
	// 90 the point is straight ahead and the facings are exactly 90 degrees apart, which already
	// counts as refused. Fifth row: the point lies about 11 degrees off +X and the pawn looks 30
	// degrees off, so both halves hold.
	const FCase Cases[] = {
		{TEXT("same facing, the point ahead"), FVector(0.0, 0.0, 100.0), 0.f, true, true},
		{TEXT("facing the point's front"), FVector(1000.0, 0.0, 100.0), 180.f, true, false},
		{TEXT("same facing, the point behind"), FVector(1000.0, 0.0, 100.0), 0.f, true, false},
		{TEXT("at the limit of 90 degrees"), FVector(500.0, -500.0, 100.0), 90.f, true, false},
		{TEXT("slightly turned"), FVector(0.0, -100.0, 100.0), 30.f, true, true},
		{TEXT("without the direction"), FVector(1000.0, 0.0, 100.0), 180.f, false, true},
	};
	for (const FCase& Case : Cases)
	{
		// Written for each row, so no row inherits the flag from the one before. The last row
		// repeats the second row's pose with the flag off, and that alone turns the refusal into
		// acceptance.
		Point->bUseDirection = Case.bUseDirection;
		Pawn->SetActorLocationAndRotation(Case.Location, FRotator(0.0, Case.Yaw, 0.0), false, nullptr, ETeleportType::TeleportPhysics);
		EXPECT_EQ(Point->CanUsePoint(Pawn), Case.bAccepted) << Case.What;
	}
}

// The list keeps duplicates: begins for Point, Other and Point give three entries, and one end for
// Point removes both of its entries, leaving Other. Code that reads the list must expect the same
// point twice.
TEST_F(FControllerTest, ThePlayersOverlapClientListsEachBeginAndDropsAllAtTheEnd)
{
	// The player is the component's outer and so its owner. The component is registered before the
	// first broadcast because the player's overlap delegates are its source of events.
	UInvestigationPointOverlapClient* Client = NewObject<UInvestigationPointOverlapClient>(GetPlayer(), TEXT("InvestigationPointOverlapClient"));
	Client->RegisterComponent();
	AInvestigationPoint* Point = World->Spawn<AInvestigationPoint>(AInvestigationPoint::StaticClass(), FTransform(FVector(300.0, 0.0, 0.0)));
	AInvestigationPoint* Other = World->Spawn<AInvestigationPoint>(AInvestigationPoint::StaticClass(), FTransform(FVector(600.0, 0.0, 0.0)));
	AActor* Player = GetPlayer();
	// The delegates are broadcast by hand, so the order and number of events are exact and no
	// shapes need to touch.
	Player->OnActorBeginOverlap.Broadcast(Player, Point);
	Player->OnActorBeginOverlap.Broadcast(Player, Other);
	Player->OnActorBeginOverlap.Broadcast(Player, Point);
	Player->OnActorBeginOverlap.Broadcast(Player, SpawnAI());
	EXPECT_EQ(Client->CurrentInvestigationPoints.Num(), 3) << "twice the same point, and no other actor";
	Player->OnActorEndOverlap.Broadcast(Player, Point);
	// Fatal on a mismatch, because the next line indexes the first entry.
	ASSERT_EQ(Client->CurrentInvestigationPoints.Num(), 1);
	EXPECT_EQ(Client->CurrentInvestigationPoints[0], Other);
}

// Puts a possessed ally on the navigable floor and gives the tests ways to move it off the
// navigation, give it a waypoint and choose whether it counts as seen.
class FFailSafeTest : public FControllerTest
{
protected:
	void SetUp() override
	{
		FControllerTest::SetUp();
		Ally = World->Spawn<AFriendlyAICharacter>(AFriendlyAICharacter::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
		ASSERT_NE(Ally, nullptr);
		Controller = SpawnController();
		Controller->Possess(Ally);
		FailSafe = Ally->MovementFailsafeComponent;
		ASSERT_NE(FailSafe, nullptr);
	}

	// A block of floor the navigation does not cover (built after it).
	void SpawnBareFloor(const FVector& Center, const FVector& Extent)
	{
		// The extent is a half size. A centre at Z -50 with a half height of 50 puts the top at Z
		// 0, and centre X 3700 with 400 covers X 3300 to 4100.
		AControllerTestBlock* Block = World->Spawn<AControllerTestBlock>(AControllerTestBlock::StaticClass(), FTransform(Center));
		Block->Box->SetBoxExtent(Extent);
	}

	// Gives the ally's patrol a current waypoint at Location.
	AAIWaypoint* WalkTo(const FVector& Location)
	{
		AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(Location));
		Controller->WaypointSystem->RequestForegroundWaypoint(Controller, Waypoint, false);
		return Waypoint;
	}

	void SetOnScreen(bool bOnScreen)
	{
		// Visibility is judged by how recently the mesh was rendered. The stamp ages as the world
		// clock runs, so the loops set it again before each step; -1000 lies far enough back to
		// count as unseen.
		Ally->GetMesh()->SetLastRenderTime(bOnScreen ? World->GetWorld()->GetTimeSeconds() : -1000.f);
	}

	AFriendlyAICharacter* Ally = nullptr;
	AControllerTestController* Controller = nullptr;
	UMovementFailSafeComponent* FailSafe = nullptr;
};

TEST_F(FFailSafeTest, AnAllyOnTheNavigationIsLeftAloneAndTheSwitchTurnsItOff)
{
	EXPECT_EQ(FailSafe->GetFName(), FName(TEXT("MovementFailsafeComponent")));
	EXPECT_FALSE(FailSafe->IsActive()) << "asleep until a leg stalls";
	EXPECT_FALSE(FailSafe->IsComponentTickEnabled());
	FailSafe->CheckMovementProgress();
	EXPECT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::Idle);
	EXPECT_FALSE(FailSafe->IsActive());

	// A pawn standing right on the world's origin is on the navigation too.
	Ally->SetActorLocation(FVector(0.0, 0.0, 0.0), false, nullptr, ETeleportType::TeleportPhysics);
	FailSafe->CheckMovementProgress();
	EXPECT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::Idle);

	SpawnBareFloor(FVector(3700.0, 0.0, -50.0), FVector(400.0, 400.0, 50.0));
	Ally->SetActorLocation(FVector(3800.0, 0.0, 100.0), false, nullptr, ETeleportType::TeleportPhysics);
	FailSafe->bUseMovementFailsafe = false;
	FailSafe->CheckMovementProgress();
	EXPECT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::Idle);
	EXPECT_FALSE(FailSafe->IsActive());
}

TEST_F(FFailSafeTest, OffTheNavigationTheAllyIsTeleportedAtOnceOffScreenAndAfterFourSecondsOnScreen)
{
	const FVector Goal(500.0, 0.0, 0.0);
	// The second pass reuses the same ally and component, so it also shows that a finished
	// teleport leaves the fail-safe able to start again.
	for (const bool bOnScreen : {false, true})
	{
		SCOPED_TRACE(bOnScreen ? "on screen" : "off screen");
		SpawnBareFloor(FVector(3700.0, 0.0, -50.0), FVector(400.0, 400.0, 50.0));
		Ally->SetActorLocation(FVector(3500.0, 0.0, 100.0), false, nullptr, ETeleportType::TeleportPhysics);
		WalkTo(Goal);
		World->Step();
		FailSafe->CheckMovementProgress();
		ASSERT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::OffNavigation);
		EXPECT_TRUE(FailSafe->IsActive());
		EXPECT_FLOAT_EQ(FailSafe->GetRemainingTime(), 4.f);
		const double Start = Now();
		// The six seconds only bound the loop if the state never returns to Idle; the elapsed time
		// itself is checked after it.
		while (FailSafe->GetFailSafeState() != EMovementFailSafeState::Idle && Now() - Start < 6.0)
		{
			SetOnScreen(bOnScreen);
			World->Step();
		}
		EXPECT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::Idle);
		EXPECT_NEAR(Now() - Start, bOnScreen ? 4.0 : 0.0, 0.1);
		// The goal is at X 500 and the ally started at X 3500. Landing between 2800 and 3050 shows
		// that it is put on the near edge of the navigation and not at its goal.
		EXPECT_LT(Ally->GetActorLocation().X, 3050.0) << "back on the navigation, at its edge";
		EXPECT_GT(Ally->GetActorLocation().X, 2800.0);
		EXPECT_FALSE(FailSafe->IsActive());
	}
}

TEST_F(FFailSafeTest, AWaypointOnAnotherIslandSendsTheAllyToThePartialPathsEnd)
{
	// A second floor with its own navigation, past a gap.
	AControllerTestBlock* Island = World->Spawn<AControllerTestBlock>(AControllerTestBlock::StaticClass(), FTransform(FVector(5500.0, 0.0, -50.0)));
	Island->Box->SetBoxExtent(FVector(1000.0, 1000.0, 50.0));
	// The build must come after the island and before the bare floor. Built earlier, the island
	// would have no navigation; built later, the ally's floor would be covered too and nothing
	// would be off the navigation.
	UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World->GetWorld())->Build();
	SpawnBareFloor(FVector(3400.0, 0.0, -50.0), FVector(250.0, 250.0, 50.0));
	Ally->SetActorLocation(FVector(3400.0, 0.0, 100.0), false, nullptr, ETeleportType::TeleportPhysics);
	WalkTo(FVector(5500.0, 0.0, 0.0));
	World->Step();
	FailSafe->CheckMovementProgress();
	ASSERT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::OffNavigation);
	const double Start = Now();
	while (FailSafe->GetFailSafeState() != EMovementFailSafeState::Idle && Now() - Start < 1.0)
	{
		SetOnScreen(false);
		World->Step();
	}
	EXPECT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::Idle);
	// The island starts at X 4500, 1100 from the ally at X 3400, while the first floor's edge near
	// X 3000 is closer. The nearest navigation is thus passed over for the one the waypoint can be
	// reached from.
	EXPECT_GT(Ally->GetActorLocation().X, 4400.0) << "on the waypoint's island, as near the pawn as it reaches";
	EXPECT_LT(Ally->GetActorLocation().X, 4800.0);
}

TEST_F(FFailSafeTest, AMoveAtSpeedCancelsTheFailSafe)
{
	SpawnBareFloor(FVector(3700.0, 0.0, -50.0), FVector(400.0, 400.0, 50.0));
	Ally->SetActorLocation(FVector(3500.0, 0.0, 100.0), false, nullptr, ETeleportType::TeleportPhysics);
	WalkTo(FVector(500.0, 0.0, 0.0));
	FailSafe->CheckMovementProgress();
	ASSERT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::OffNavigation);
	UCharacterMovementComponent* Movement = Ally->GetCharacterMovement();
	// The component is ticked directly, without a world step, so the movement component has no
	// frame in which to change this velocity before the fail-safe reads it.
	Movement->Velocity = FVector(Movement->GetMaxSpeed(), 0.0, 0.0);
	FailSafe->TickComponent(0.01f, LEVELTICK_All, nullptr);
	EXPECT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::Idle);
	EXPECT_FALSE(FailSafe->IsActive());
	EXPECT_GT(Ally->GetActorLocation().X, 3400.0) << "no teleport";
}

TEST_F(FFailSafeTest, PressedAgainstAnotherAICharacterTheAvoidanceGoesOffOnceOffScreen)
{
	AControllerTestCharacter* Other = SpawnAI(FVector(30.0, 0.0, 100.0), nullptr, false);
	// The two capsules overlap instead of pushing each other apart.
	for (UPrimitiveComponent* Capsule : {static_cast<UPrimitiveComponent*>(Ally->GetCapsuleComponent()), static_cast<UPrimitiveComponent*>(Other->GetCapsuleComponent())})
	{
		// Both capsules need the change, since the engine uses the more blocking response of a
		// pair, and both must generate overlap events for the overlap to be recorded.
		Capsule->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
		Capsule->SetGenerateOverlapEvents(true);
	}
	Other->SetActorLocation(Ally->GetActorLocation() + FVector(30.0, 0.0, 0.0), false, nullptr, ETeleportType::TeleportPhysics);
	World->Step();
	UCharacterMovementComponent* Movement = Ally->GetCharacterMovement();
	// Switched on first, so that the later loss and return of avoidance can be seen.
	Movement->SetAvoidanceEnabled(true);
	WalkTo(FVector(1500.0, 0.0, 0.0));
	FailSafe->CheckMovementProgress();
	ASSERT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::Overlapping);
	EXPECT_FLOAT_EQ(FailSafe->GetRemainingTime(), 1.5f);

	// On screen it waits past its 1.5 s.
	const double Start = Now();
	// Two seconds exceed the 1.5 s wait. Unlike the off-navigation case, which acts on screen once
	// its time is up, this one holds until the ally is unseen.
	while (Now() - Start < 2.0)
	{
		SetOnScreen(true);
		World->Step();
	}
	EXPECT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::Overlapping);
	EXPECT_TRUE(Movement->bUseRVOAvoidance);
	SetOnScreen(false);
	World->Step();
	SetOnScreen(false);
	World->Step();
	EXPECT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::AvoidanceOff);
	EXPECT_FALSE(Movement->bUseRVOAvoidance) << "off for half a second";
	// The 0.6 s outlast the half second without avoidance, after which the flag is restored and
	// the component sleeps again.
	World->AdvanceSeconds(0.6);
	EXPECT_EQ(FailSafe->GetFailSafeState(), EMovementFailSafeState::Idle);
	EXPECT_TRUE(Movement->bUseRVOAvoidance);
	EXPECT_FALSE(FailSafe->IsActive());
}
