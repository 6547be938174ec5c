// A robot that may hide in vent covers: the forget timer started when the player drops out of
// sight at full attention only, kept running with what is left when the robot's tracking ends,
// the blackboard key, a last known location left alone where nothing can be projected, and on a
// world with navigation one beside a free cover blurred to a random point near it.

#include "RefPointTestFixture.h"

#include "AI/Covers/Cover.h"
#include "AI/Covers/VentCoverComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "Enemies/OblivaxAICharacter.h"
#include "Components/BoxComponent.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavigationSystem.h"
#include "TimerManager.h"

namespace
{
class FVentCover : public FRefPointTest
{
protected:
	UVentCoverComponent* AddVentCover(APawn* Pawn)
	{
		UVentCoverComponent* Vent = NewObject<UVentCoverComponent>(Pawn);
		Vent->bShouldUseVentCovers = true;
		Vent->RegisterComponent();
		return Vent;
	}
};

TEST_F(FVentCover, ThePlayerOutOfSightIsForgottenAfterTheTimerOnlyAtFullAttention)
{
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0));
	UVentCoverComponent* Vent = AddVentCover(Pawn);
	EXPECT_TRUE(BoardOf(Pawn)->GetValueAsBool(FName(TEXT("CanUseVentCover"))));
	GiveTarget(Pawn, GetPlayer());
	UAITargetsComponent* Targets = ControllerOf(Pawn)->AITargetsComponent;
	FTargetInfo* Record = Targets->GetTargetInfo();
	ASSERT_NE(Record, nullptr);
	FTimerManager& Timers = World->GetWorld()->GetTimerManager();

	Record->VisualAttention = 50.0f;
	Vent->BindTargetLost();
	EXPECT_TRUE(Vent->IsTargetLostBound());
	EXPECT_EQ(Vent->GetForgetTimerEndTime(), 0.0) << "nearly forgotten: no forget timer";
	Timers.ClearTimer(Record->LostTargetTimer);
	Vent->OnTargetLost(GetPlayer(), Pawn);
	EXPECT_FALSE(Timers.IsTimerActive(Record->LostTargetTimer));

	Record->VisualAttention = 100.0f;
	Vent->ForgetPlayerTime = 4.0f;
	Vent->OnTargetLost(GetPlayer(), Pawn);
	ASSERT_TRUE(Timers.IsTimerActive(Record->LostTargetTimer));
	EXPECT_NEAR(Timers.GetTimerRemaining(Record->LostTargetTimer), 4.0f, 1e-3f);
	// Another pawn than the current target starts nothing.
	Timers.ClearTimer(Record->LostTargetTimer);
	Vent->OnTargetLost(Pawn, Pawn);
	EXPECT_FALSE(Timers.IsTimerActive(Record->LostTargetTimer));
}

TEST_F(FVentCover, ALastKnownLocationOffTheNavigationDataIsKept)
{
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0));
	UVentCoverComponent* Vent = AddVentCover(Pawn);
	SpawnPoint<ACover>(FVector(300.0, 0.0, 0.0));
	FTargetInfo Record;
	Record.LastShootingLocation = FVector(300.0, 0.0, 100.0);
	Vent->ScatterLostTargetLocation(Record);
	EXPECT_EQ(Record.LastShootingLocation, FVector(300.0, 0.0, 100.0));
}

TEST_F(FVentCover, OnTheNavigationALastKnownLocationAtAFreeCoverIsBlurredOthersAreKept)
{
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0));
	UVentCoverComponent* Vent = AddVentCover(Pawn);
	ACover* Free = SpawnPoint<ACover>(FVector(300.0, 0.0, 0.0));
	ACover* Taken = SpawnPoint<ACover>(FVector(300.0, 1500.0, 0.0));
	ASSERT_TRUE(Free && Taken);
	ASSERT_EQ(FReferencePointsManager::GetCovers().OccupyPointAtLocation(FReferencePointsManager::GetPointLocation(Taken), Pawn), Taken);
	// The floor is there now: the navigation is built on the part of it round the covers.
	ANavMeshBoundsVolume* Bounds = World->Spawn<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), FTransform(FVector(0.0, 500.0, 0.0)));
	ASSERT_NE(Bounds, nullptr);
	Bounds->GetBrushComponent()->SetBoxExtent(FVector(1200.0, 1500.0, 300.0));
	UNavigationSystemV1* Navigation = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World->GetWorld());
	ASSERT_NE(Navigation, nullptr);
	Navigation->Build();
	ASSERT_NE(UPawnFunctionLibrary::GetNavigationData(Pawn), nullptr);

	// Beside a free cover: a random point of the navigation near where it was, at the height it had.
	const FVector AtFree(300.0, 0.0, 100.0);
	TSet<FVector> Blurred;
	for (const int32 Seed : {1, 2, 3, 4})
	{
		FMath::RandInit(Seed);
		FTargetInfo Record;
		Record.LastShootingLocation = AtFree;
		Vent->ScatterLostTargetLocation(Record);
		EXPECT_NE(Record.LastShootingLocation, AtFree) << Seed;
		EXPECT_LE(FVector::Dist2D(Record.LastShootingLocation, AtFree), 250.0 + 1.0) << Seed;
		EXPECT_EQ(Record.LastShootingLocation.Z, AtFree.Z) << Seed;
		Blurred.Add(Record.LastShootingLocation);
	}
	EXPECT_GT(Blurred.Num(), 1) << "not one fixed point";
	FMath::RandInit(1);

	// Beside a taken cover, and far from any: left as it was.
	for (const FVector& Kept : {FVector(300.0, 1500.0, 100.0), FVector(900.0, 0.0, 100.0)})
	{
		FTargetInfo Record;
		Record.LastShootingLocation = Kept;
		Vent->ScatterLostTargetLocation(Record);
		EXPECT_EQ(Record.LastShootingLocation, Kept) << *Kept.ToString();
	}
}

TEST_F(FVentCover, TheRobotEndingItsTrackingKeepsWhatIsLeftOfTheForgetTimer)
{
	AOblivaxAICharacter* Robot = World->Spawn<AOblivaxAICharacter>(AOblivaxAICharacter::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
	ASSERT_NE(Robot, nullptr);
	Robot->AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI;
	ARefPointTestController* Controller = World->Spawn<ARefPointTestController>(ARefPointTestController::StaticClass(), FTransform(FVector::ZeroVector));
	UBlackboardComponent* Board = nullptr;
	Controller->UseBlackboard(Blackboard, Board);
	Controller->Possess(Robot);
	GiveTarget(Robot, GetPlayer());
	FTargetInfo* Record = Controller->AITargetsComponent->GetTargetInfo();
	ASSERT_NE(Record, nullptr);
	Record->VisualAttention = 100.0f;
	UVentCoverComponent* Vent = Robot->VentCoverComponent;
	Vent->ForgetPlayerTime = 4.0f;

	Robot->BeginVentCoverTracking();
	ASSERT_TRUE(Vent->IsTargetLostBound());
	Vent->OnTargetLost(GetPlayer(), Robot);
	World->AdvanceSeconds(1.0);
	Robot->EndVentCoverTracking();
	EXPECT_FALSE(Vent->IsTargetLostBound());
	EXPECT_NEAR(Vent->ForgetPlayerTime, 3.0f, 0.1f);
	FTimerManager& Timers = World->GetWorld()->GetTimerManager();
	ASSERT_TRUE(Timers.IsTimerActive(Record->LostTargetTimer));
	EXPECT_NEAR(Timers.GetTimerRemaining(Record->LostTargetTimer), Vent->ForgetPlayerTime, 1e-3f);
}
}
