// The swarm: its two flocking sets, the set before begin play, and the offsets it gives over the
// world's active drones (separation, alignment and cohesion; the same spot, a lone drone and a
// drone that is not listed itself).

#include "DroneTestFixture.h"

#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Enemies/Drones/DroneHiveComponent.h"

TEST_F(FDronesTest, TheHiveHasItsTwoSetsAndNoneBeforeBeginPlay)
{
	const UDroneHiveComponent* Defaults = GetDefault<UDroneHiveComponent>();
	EXPECT_EQ(Defaults->AggressiveParameters, (FDroneHiveParameters{400.f, 1000.f, 0.f, 0.f, 650.f}));
	EXPECT_EQ(Defaults->DefaultParameters, (FDroneHiveParameters{350.f, 2000.f, 40.f, 20.f, 140.f}));
	EXPECT_EQ(Defaults->GetCurrentParameters(), FDroneHiveParameters{});

	SpawnDrone(FVector(100.0, 0.0, 500.0));
	// Deferred spawning leaves Waiting constructed but not begun, so its current set still holds
	// zeros. The drone spawned just above stands 100 away, which shows that the zero offset comes
	// from the empty set and not from a lack of neighbours.
	ADrone* Waiting = Cast<ADrone>(World->GetWorld()->SpawnActorDeferred<AActor>(ADrone::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0))));
	ASSERT_NE(Waiting, nullptr);
	EXPECT_EQ(Waiting->DroneHiveComponent->CalculateFlockingOffset(600.f), FVector::ZeroVector) << "no set yet: no term acts";
	Waiting->FinishSpawning(FTransform(FVector(0.0, 0.0, 500.0)));
	// Finishing the spawn runs begin play, which puts the default set in force; no state change is
	// needed first.
	EXPECT_EQ(Waiting->DroneHiveComponent->GetCurrentParameters(), Waiting->DroneHiveComponent->DefaultParameters);
}

TEST_F(FDronesTest, TheOffsetSumsTheTermsOverTheListedNeighbours)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bAggressive;
		FVector Other;
		FVector OtherVelocity;
		FVector Expected;
	};
	// Terms are unit directions times the set's weights, summed. Default set at 300 apart on X:
	// separation gives -140 and cohesion +20, so X is -120; alignment gives 40 along the other's
	// velocity, whether that is 100 or 50 fast.
	const FCase Cases[] = {
		{TEXT("aggressive, 300 apart: pure separation at 650"), true, FVector(300.0, 0.0, 500.0), FVector(0.0, 100.0, 0.0), FVector(-650.0, 0.0, 0.0)},
		{TEXT("aggressive, 500 apart: beyond the separation distance"), true, FVector(500.0, 0.0, 500.0), FVector::ZeroVector, FVector::ZeroVector},
		{TEXT("default, 300 apart: apart 140, along 40, together 20"), false, FVector(300.0, 0.0, 500.0), FVector(0.0, 100.0, 0.0),
			FVector(-120.0, 40.0, 0.0)},
		{TEXT("default, 1000 apart: alignment and cohesion only"), false, FVector(0.0, 1000.0, 500.0), FVector(0.0, 0.0, 50.0), FVector(0.0, 20.0, 40.0)},
		{TEXT("the same spot is no neighbour"), false, FVector(0.0, 0.0, 500.0), FVector(0.0, 100.0, 0.0), FVector::ZeroVector},
		{TEXT("beyond every radius: a lone drone"), false, FVector(0.0, 5000.0, 500.0), FVector(0.0, 100.0, 0.0), FVector::ZeroVector},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ADrone* Here = SpawnDrone(FVector(0.0, 0.0, 500.0));
		ADrone* There = SpawnDrone(Case.Other);
		ASSERT_TRUE(Here && There);
		There->MovementComponent->Velocity = Case.OtherVelocity;
		for (ADrone* Drone : {Here, There})
		{
			// The AI state picks the parameter set: AGGRESSIVE takes the aggressive one, AWARE the
			// default one. It must be sent before the offset is calculated.
			Drone->DroneHiveComponent->OnAIStateChanged(Case.bAggressive ? EAIState::AGGRESIVE : EAIState::AWARE);
		}
		const FVector Offset = Here->DroneHiveComponent->CalculateFlockingOffset(600.f);
		EXPECT_NEAR(Offset.X, Case.Expected.X, 1e-3);
		EXPECT_NEAR(Offset.Y, Case.Expected.Y, 1e-3);
		EXPECT_NEAR(Offset.Z, Case.Expected.Z, 1e-3);
		// The count is of listed drones, the asking one included, not of neighbours, so it is 2
		// even at the same spot or 5000 apart.
		EXPECT_EQ(Here->DroneHiveComponent->GetLastActiveDroneCount(), 2);
		EXPECT_EQ(Here->DroneHiveComponent->GetLastOwnerLocation(), FVector(0.0, 0.0, 500.0));
		if (Case.bAggressive && !Case.Expected.IsZero())
		{
			EXPECT_NEAR(There->DroneHiveComponent->CalculateFlockingOffset(600.f).X, 650.0, 1e-3) << "the other is pushed the other way";
		}
		// Both leave the list here; left alive, they would raise the next case's count above 2 and
		// add their own pushes.
		Here->Destroy();
		There->Destroy();
	}
}

TEST_F(FDronesTest, ANeighbourlessOrUnlistedDroneStillReadsTheList)
{
	ADrone* Lone = SpawnDrone(FVector(0.0, 0.0, 500.0));
	ASSERT_NE(Lone, nullptr);
	EXPECT_EQ(Lone->DroneHiveComponent->CalculateFlockingOffset(600.f), FVector::ZeroVector) << "alone in the list";

	ADrone* Off = SpawnDrone(FVector(200.0, 0.0, 500.0), false);
	ASSERT_NE(Off, nullptr);
	World->Step(2);
	ASSERT_FALSE(ADrone::IsActiveDrone(Off));
	EXPECT_EQ(Lone->DroneHiveComponent->CalculateFlockingOffset(600.f), FVector::ZeroVector) << "a drone switched off is no neighbour";
	// Off stands 200 from Lone, inside the default separation distance of 350: +140 apart and -20
	// together leave 120 on X. Lone stands still, so alignment adds nothing.
	const FVector Pushed = Off->DroneHiveComponent->CalculateFlockingOffset(600.f);
	EXPECT_GT(Pushed.X, 0.0) << "but it is pushed by the listed ones";
	EXPECT_EQ(Off->DroneHiveComponent->GetLastActiveDroneCount(), 1);
	// A speed of 0 drops the 20 of cohesion, so the full 140 of separation remains.
	EXPECT_EQ(Off->DroneHiveComponent->CalculateFlockingOffset(0.f).X, 140.0) << "no cohesion without speed";
}
