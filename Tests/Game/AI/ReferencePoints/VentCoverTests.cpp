// A robot that may hide in vent covers: the forget timer started when the player drops out of
// sight at full attention only, the blackboard key, and a last known location left alone where
// nothing can be projected.

#include "RefPointTestFixture.h"

#include "AI/Covers/Cover.h"
#include "AI/Covers/VentCoverComponent.h"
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
}
