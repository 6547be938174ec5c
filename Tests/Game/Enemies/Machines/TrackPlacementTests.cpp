// Ground following of a tracked body on real traces: the tilt converges at its rate on flat and
// stepped ground, tracks are measured one per frame and smoothed, missing ground counts as the
// full trace length, and odd set-ups (more tracks asked than registered, pivots on top of each
// other, unknown pivots) stay defined. The machine's own pivots are registered with it.

#include "MachinesTestTypes.h"
#include "TestWorld.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/SkarnTank.h"
#include "Interaction/PivotComponent.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

namespace TrackPlacementTestsPrivate
{
class FTrackPlacementTest : public ::testing::Test
{
protected:
	static constexpr double Frame = 1.0 / 50.0;

	void SetUp() override
	{
		FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer();
		Options.FrameSeconds = Frame;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
	}

	void TearDown() override { World.Reset(); }

	// A block of ground whose top is at TopZ, centred under (X, Y).
	void AddGround(double X, double Y, double TopZ, const FVector& HalfSize = FVector(2000.0, 2000.0, 50.0))
	{
		AMachinesTestBlock* Block = World->Spawn<AMachinesTestBlock>(AMachinesTestBlock::StaticClass(), FTransform(FVector(X, Y, TopZ - HalfSize.Z)));
		ASSERT_NE(Block, nullptr);
		Block->Box->SetBoxExtent(HalfSize);
	}

	// The body with its capsule centre at Z = 100 (its mesh origin at 10), held in place.
	AMachinesTestTrackedBody* SpawnBody(TFunction<void(AMachinesTestTrackedBody&)> Prepare = nullptr)
	{
		FActorSpawnParameters Params;
		Params.bDeferConstruction = true;
		const FTransform Placement(FVector(0.0, 0.0, 100.0));
		auto* Body = Cast<AMachinesTestTrackedBody>(World->GetWorld()->SpawnActor(AMachinesTestTrackedBody::StaticClass(), &Placement, Params));
		if (!Body)
		{
			return nullptr;
		}
		if (Prepare)
		{
			Prepare(*Body);
		}
		Body->FinishSpawning(Placement);
		Body->GetCapsuleComponent()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		Body->GetCharacterMovement()->DisableMovement();
		return Body;
	}

	// The mesh's pitch and roll relative to its rotation at the start of play.
	static FRotator Tilt(const AMachinesTestTrackedBody& Body, const FRotator& Initial)
	{
		return (FTransform(Body.GetMesh()->GetRelativeRotation()) * FTransform(Initial).Inverse()).Rotator();
	}

	TUniquePtr<FTestWorld> World;
};
} // namespace TrackPlacementTestsPrivate

using namespace TrackPlacementTestsPrivate;

TEST_F(FTrackPlacementTest, FlatGroundLevelsTheBodyAtTenDegreesASecondAndSettlesEachTrack)
{
	AddGround(0.0, 0.0, 0.0);
	AMachinesTestTrackedBody* Body = SpawnBody([](AMachinesTestTrackedBody& Made) { Made.GetMesh()->SetRelativeRotation(FRotator(0.0, -90.0, 0.0)); });
	ASSERT_NE(Body, nullptr);
	UTankTrackPlacementComponent* Placement = Body->TrackPlacement;
	EXPECT_EQ(Placement->DownTraceLength, 1000.f);
	EXPECT_EQ(Placement->PitchAndRollInterpSpeed, 10.f);
	EXPECT_EQ(Placement->TracksInterpSpeed, 200.f);
	EXPECT_EQ(Placement->TracksCount, 4);
	EXPECT_NEAR(Placement->GetFrontBackDistance(), 400.0, 1e-6);
	EXPECT_NEAR(Placement->GetRightLeftDistance(), 300.0, 1e-6);
	const FRotator Initial(0.0, -90.0, 0.0);

	// Knocked 4 degrees nose-up and 2 degrees over: back to level at 10 degrees a second.
	Body->GetMesh()->SetRelativeRotation((FTransform(FRotator(4.0, 0.0, 2.0)) * FTransform(Initial)).Rotator());
	World->Step(10);
	EXPECT_NEAR(Tilt(*Body, Initial).Pitch, 2.0, 0.05);
	EXPECT_NEAR(Tilt(*Body, Initial).Roll, 0.0, 0.05);
	World->Step(15);
	EXPECT_NEAR(Tilt(*Body, Initial).Pitch, 0.0, 1e-3);
	EXPECT_NEAR(Tilt(*Body, Initial).Yaw, 0.0, 1e-3);

	// Each track 30 above the mesh origin (Z 10) over ground at 0: the ground lies 10 below the origin.
	for (USceneComponent* Track : Body->TrackPivots)
	{
		EXPECT_NEAR(Placement->GetMeasuredTrackOffset(Track), -10.f, 1e-3f);
		EXPECT_NEAR(Placement->GetTrackOffset(Track), -10.f, 1e-3f);
	}
	EXPECT_NEAR(Placement->GetBodyPivotHeight(Body->BodyPivots[0]), 0.0, 1e-3);
}

TEST_F(FTrackPlacementTest, TracksAreMeasuredOnePerFrameInTurnAndSmoothed)
{
	AddGround(0.0, 0.0, 0.0);
	AMachinesTestTrackedBody* Body = SpawnBody([](AMachinesTestTrackedBody& Made) { Made.TrackPlacement->TracksInterpSpeed = 100.f; });
	ASSERT_NE(Body, nullptr);
	UTankTrackPlacementComponent* Placement = Body->TrackPlacement;
	// Raise the back-right track 50: it hangs 90 above the ground along the mesh's up axis.
	Body->TrackPivots[3]->SetRelativeLocation(FVector(-180.0, 150.0, 80.0));
	int32 Measured = 0;
	for (int32 Step = 0; Step < 4; ++Step)
	{
		World->Step();
		Measured = 0;
		for (USceneComponent* Track : Body->TrackPivots)
		{
			Measured += Placement->GetMeasuredTrackOffset(Track) != 0.f ? 1 : 0;
		}
		EXPECT_EQ(Measured, FMath::Min(Step + 1, 4)) << "frame " << Step;
	}
	EXPECT_EQ(Placement->GetNextTrackIndex(), 0);
	EXPECT_NEAR(Placement->GetMeasuredTrackOffset(Body->TrackPivots[3]), -10.f, 1e-3f);
	// Smoothing moves at most 100 units a second: 2 units in the frame after the measure.
	EXPECT_NEAR(Placement->GetTrackOffset(Body->TrackPivots[3]), -2.f, 1e-3f);
	World->Step(10);
	EXPECT_NEAR(Placement->GetTrackOffset(Body->TrackPivots[3]), -10.f, 1e-3f);
}

TEST_F(FTrackPlacementTest, StepUnderTheFrontTiltsTheBodyNoseUp)
{
	AddGround(0.0, 0.0, 0.0);
	// A step of 40 under the front pivot only.
	AddGround(200.0, 0.0, 40.0, FVector(40.0, 40.0, 20.0));
	AMachinesTestTrackedBody* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	World->Step(50);
	const double Expected = FMath::RadiansToDegrees(FMath::Atan(40.0 / 400.0));
	EXPECT_NEAR(Tilt(*Body, FRotator::ZeroRotator).Pitch, Expected, 0.05);
	EXPECT_NEAR(Tilt(*Body, FRotator::ZeroRotator).Roll, 0.0, 0.05);
}

TEST_F(FTrackPlacementTest, NoGroundWithinTheTraceCountsAsTheFullLength)
{
	AMachinesTestTrackedBody* Body = SpawnBody();
	ASSERT_NE(Body, nullptr);
	UTankTrackPlacementComponent* Placement = Body->TrackPlacement;
	World->Step(4);
	const double FrontZ = Body->BodyPivots[0]->GetComponentLocation().Z;
	EXPECT_NEAR(Placement->GetBodyPivotHeight(Body->BodyPivots[0]), FrontZ - 1000.0, 1e-3);
	for (USceneComponent* Track : Body->TrackPivots)
	{
		EXPECT_NEAR(Placement->GetMeasuredTrackOffset(Track), 30.f - 1000.f, 1e-3f);
	}
	EXPECT_NEAR(Tilt(*Body, FRotator::ZeroRotator).Pitch, 0.0, 1e-3);
}

TEST_F(FTrackPlacementTest, OddSetUpsStayDefined)
{
	AddGround(0.0, 0.0, 0.0);
	// More tracks asked for than registered: the turn wraps at the four there are.
	AMachinesTestTrackedBody* Body = SpawnBody([](AMachinesTestTrackedBody& Made) { Made.TrackPlacement->TracksCount = 6; });
	ASSERT_NE(Body, nullptr);
	for (int32 Step = 0; Step < 9; ++Step)
	{
		World->Step();
		EXPECT_LT(Body->TrackPlacement->GetNextTrackIndex(), 4);
	}
	for (USceneComponent* Track : Body->TrackPivots)
	{
		EXPECT_NEAR(Body->TrackPlacement->GetMeasuredTrackOffset(Track), -10.f, 1e-3f);
	}
	// A pivot never added reads 0.
	EXPECT_EQ(Body->TrackPlacement->GetTrackOffset(Body->BodyPivots[0]), 0.f);
	EXPECT_EQ(Body->TrackPlacement->GetTrackOffset(nullptr), 0.f);

	// Body pivots on top of each other: level, not a division by zero.
	AddGround(1000.0, 1000.0, 40.0, FVector(10.0, 10.0, 20.0));
	AMachinesTestTrackedBody* Stacked = SpawnBody(
		[](AMachinesTestTrackedBody& Made)
		{
			for (USceneComponent* Pivot : Made.BodyPivots)
			{
				Pivot->SetRelativeLocation(FVector(0.0, 0.0, 60.0));
			}
		});
	ASSERT_NE(Stacked, nullptr);
	World->Step(5);
	EXPECT_EQ(Stacked->TrackPlacement->GetFrontBackDistance(), 0.0);
	const FRotator Tilted = Tilt(*Stacked, FRotator::ZeroRotator);
	EXPECT_FALSE(FMath::IsNaN(Tilted.Pitch) || FMath::IsNaN(Tilted.Roll));
	EXPECT_NEAR(Tilted.Pitch, 0.0, 1e-3);
	EXPECT_NEAR(Tilted.Roll, 0.0, 1e-3);
}

TEST_F(FTrackPlacementTest, TrackedMachineRegistersItsPivots)
{
	AddGround(0.0, 0.0, 0.0);
	ASkarnTank* Tank = World->Spawn<ASkarnTank>(ASkarnTank::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
	ASSERT_NE(Tank, nullptr);
	ASSERT_NE(Tank->TrackPlacementComponent, nullptr);
	EXPECT_EQ(Tank->TracePivotFront->GetFName(), FName(TEXT("PivotFront")));
	EXPECT_EQ(Tank->TracePivotBackRight->GetAttachParent(), Tank->GetMesh());
	World->Step(4);
	// Every track was measured once: each pivot at the mesh origin over ground at 0.
	for (UPivotComponent* Track : {Tank->TracePivotFrontLeft, Tank->TracePivotFrontRight, Tank->TracePivotBackLeft, Tank->TracePivotBackRight})
	{
		EXPECT_NE(Tank->TrackPlacementComponent->GetMeasuredTrackOffset(Track), 0.f);
	}
	// The body pivots found the ground.
	EXPECT_NEAR(Tank->TrackPlacementComponent->GetBodyPivotHeight(Tank->TracePivotFront), 0.0, 1e-3);
}
