// The VR hand's teleport: the target of the arc (hand in a wall, no ground, head room, clearance
// push, the height rule), the state the beam goes through, and the execution with its fades,
// the move and what lies on the path noticing the player.

#include "VRMotionControllerTestSupport.h"

#include "Camera/PlayerCameraManager.h"
#include "Perception/AIPerceptionSystem.h"

class FVRTeleportTest : public FVRHandTest
{
protected:
	// The hand high above (X, 0) pointing straight down; one frame computes the target.
	bool AimDownAt(double X, float Height = 0.0f)
	{
		Hands->VRCurrentHeight = Height;
		PlaceHand(Left, FVector(X, 0.0, 300.0), FRotator(-90.0, 0.0, 0.0));
		Left->ShowTeleport();
		World.Step(1);
		return Left->bCanTeleport;
	}
};

TEST_F(FVRTeleportTest, FlatGroundGivesAStandingPointJustAboveTheFloor)
{
	ASSERT_TRUE(AimDownAt(0.0));
	const FVector Target = Left->GetPendingTeleportTarget();
	EXPECT_NEAR(Target.X, 0.0, 0.5);
	EXPECT_NEAR(Target.Z, Left->TeleportTargetRadius + 1.0, 0.5);
	// The first frame of the beam jumps to the target, and the state moves on.
	EXPECT_TRUE(Left->TeleportLocation.Equals(Target, 0.01));
	EXPECT_EQ(Left->TeleportState, ETeleportState::TS_Activated);
	EXPECT_GT(Left->GetTeleportPath().Num(), 1);
	EXPECT_TRUE(Left->TeleportBeamParticle->IsVisible());
	FVector BeamEnd;
	ASSERT_TRUE(Left->TeleportBeamParticle->GetBeamTargetPoint(0, 0, BeamEnd));
	EXPECT_TRUE(BeamEnd.Equals(Target, 0.01));
	// Pointing straight at the target bends the beam by the full power, held to the constraint.
	FVector SourceTangent;
	FVector TargetTangent;
	ASSERT_TRUE(Left->TeleportBeamParticle->GetBeamSourceTangent(0, 0, SourceTangent));
	ASSERT_TRUE(Left->TeleportBeamParticle->GetBeamTargetTangent(0, 0, TargetTangent));
	EXPECT_TRUE(SourceTangent.Equals(FVector(0.0, 0.0, -Left->TeleportBeamAngleConstraint), 0.01));
	EXPECT_TRUE(TargetTangent.Equals(FVector(0.0, 0.0, Left->TeleportBeamAngleConstraint), 0.01));
}

TEST_F(FVRTeleportTest, ALedgeIsReachableOnlyUpToTheHighestStepWhileAnyDropIsAllowed)
{
	// The player's capsule centre is about 90 above the floor; the standing point is 25 above a top.
	struct FCase
	{
		double TopZ;
		bool bAllowed;
	};
	for (const FCase Case : { FCase{ 120.0, true }, FCase{ 160.0, false }, FCase{ 0.0, true } })
	{
		AVRTestBlock* Ledge = Case.TopZ > 0.0 ? AddBlock(FVector(-100.0, -100.0, 0.0), FVector(100.0, 100.0, Case.TopZ)) : nullptr;
		EXPECT_EQ(AimDownAt(0.0), Case.bAllowed) << Case.TopZ;
		EXPECT_NEAR(Left->GetPendingTeleportTarget().Z, Case.TopZ + Left->TeleportTargetRadius + 1.0, 0.5) << Case.TopZ;
		if (Ledge)
		{
			Ledge->Destroy();
		}
	}
}

TEST_F(FVRTeleportTest, ATargetNearAWallIsPushedOutUnlessTheErrorIsBelowTheTolerance)
{
	// A curb whose face stands Gap units from the standing point.
	struct FCase
	{
		double Gap;
		double ExpectedX;
	};
	for (const FCase Case : { FCase{ 10.0, -14.0 }, FCase{ 23.5, 0.0 } })
	{
		AVRTestBlock* Curb = AddBlock(FVector(Case.Gap, -200.0, 0.0), FVector(Case.Gap + 100.0, 200.0, 40.0));
		EXPECT_TRUE(AimDownAt(0.0)) << Case.Gap;
		const FVector Target = Left->GetPendingTeleportTarget();
		EXPECT_NEAR(Target.X, Case.ExpectedX, 0.5) << Case.Gap;
		EXPECT_NEAR(Target.Z, Left->TeleportTargetRadius + 1.0, 0.5) << Case.Gap;
		Curb->Destroy();
	}
}

TEST_F(FVRTeleportTest, NoHeadRoomNoGroundOrAHandInAWallRefuseTheTarget)
{
	// A ceiling high above the hand counts only for a player tall enough to reach it.
	AVRTestBlock* Ceiling = AddBlock(FVector(-50.0, -50.0, 350.0), FVector(50.0, 50.0, 360.0));
	EXPECT_FALSE(AimDownAt(0.0, 400.0f));
	EXPECT_TRUE(AimDownAt(0.0, 200.0f));
	Ceiling->Destroy();

	// The floor ends: the arc falls past its edge into nothing.
	EXPECT_FALSE(AimDownAt(4000.0));

	// A wall between the player's eyes and the hand.
	AVRTestBlock* Wall = AddBlock(FVector(-150.0, -500.0, 0.0), FVector(-140.0, 500.0, 1000.0));
	EXPECT_FALSE(AimDownAt(0.0));
	Wall->Destroy();
	EXPECT_TRUE(AimDownAt(0.0));
}

TEST_F(FVRTeleportTest, ExecutionFadesOutMovesThePlayerAfterTheFadeAndFadesBackIn)
{
	ASSERT_TRUE(AimDownAt(0.0));
	const FVector Target = Left->TeleportLocation;
	// Without the blueprint's renewal nothing starts.
	EXPECT_FALSE(Left->ExecuteTeleport());
	EXPECT_EQ(Left->TeleportState, ETeleportState::TS_Deactivated);
	EXPECT_FALSE(Left->TeleportBeamParticle->IsVisible());

	Left->ShowTeleport();
	World.Step(1);
	Left->bTeleportRenewed = true;
	EXPECT_TRUE(Left->CheckTeleportAbility());
	ASSERT_TRUE(Left->ExecuteTeleport());
	EXPECT_FALSE(Left->bCanTeleport);
	APlayerCameraManager* Camera = Controller->PlayerCameraManager;
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Camera->FadeAlpha, FVector2D(0.0, 1.0));
	const FVector Before = Player->GetActorLocation();
	World.Step(3);
	EXPECT_TRUE(Player->GetActorLocation().Equals(Before, 1.0));

	struct FNoise
	{
		float Loudness;
		FVector Location;
		TWeakObjectPtr<APawn> Instigator;
	};
	static TArray<FNoise> Noises;
	Noises.Reset();
	AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateLambda([](AActor* Maker, float Loudness, APawn* Instigator, const FVector& Location, float Range, FName Tag)
	{
		Noises.Add({ Loudness, Location, Instigator });
		UAIPerceptionSystem::MakeNoiseImpl(Maker, Loudness, Instigator, Location, Range, Tag);
	}));
	World.AdvanceSeconds(0.25f);
	AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateStatic(&UAIPerceptionSystem::MakeNoiseImpl));
	const FVector After = Player->GetActorLocation();
	EXPECT_NEAR(After.X, Target.X, 1.0);
	EXPECT_GT(After.Z, Target.Z);
	EXPECT_EQ(Camera->FadeAlpha, FVector2D(1.0, 0.0));
	// A standing player lands the sweep offset above the target and is heard there.
	ASSERT_FALSE(Noises.IsEmpty());
	EXPECT_FLOAT_EQ(Noises[0].Loudness, Left->TeleportNoiseLoudnessStand);
	EXPECT_TRUE(Noises[0].Location.Equals(Target + FVector(0.0, 0.0, Left->TeleportSweepZOffset), 0.01));
	EXPECT_EQ(Noises[0].Instigator.Get(), Player);
}

TEST_F(FVRTeleportTest, TriggersOnThePathHearOfThePlayerOnceAndASensitiveOneStopsIt)
{
	AVRTestTrigger* Passed = World.Spawn<AVRTestTrigger>(AVRTestTrigger::StaticClass(), FTransform(FVector(0.0, 0.0, 235.0)));
	ASSERT_NE(Passed, nullptr);
	Passed->Box->SetBoxExtent(FVector(30.0, 30.0, 15.0));
	AVRTestTrigger* Skipped = World.Spawn<AVRTestTrigger>(AVRTestTrigger::StaticClass(), FTransform(FVector(0.0, 0.0, 280.0)));
	Skipped->Box->SetBoxExtent(FVector(30.0, 30.0, 10.0));
	Skipped->Box->ComponentTags.Add(TEXT("VRTeleportInsensitive"));

	ASSERT_TRUE(AimDownAt(0.0));
	Passed->Visitors.Reset();
	Passed->BoxEvents.Reset();
	Skipped->Visitors.Reset();
	Left->bTeleportRenewed = true;
	ASSERT_TRUE(Left->ExecuteTeleport());
	World.AdvanceSeconds(0.3f);
	ASSERT_EQ(Passed->Visitors.Num(), 1);
	EXPECT_EQ(Passed->Visitors[0].Get(), Player);
	ASSERT_EQ(Passed->BoxEvents.Num(), 1);
	EXPECT_EQ(Passed->BoxEvents[0].Get(), Player->GetCapsuleComponent());
	EXPECT_TRUE(Skipped->Visitors.IsEmpty());
	EXPECT_NEAR(Player->GetActorLocation().X, 0.0, 1.0);

	// A sensitive trigger holds the player where the path met it.
	Passed->Box->ComponentTags.Add(TEXT("VRTeleportSensitive"));
	Passed->Visitors.Reset();
	Player->SetActorLocation(FVector(PlayerX, 0.0, 92.0));
	ASSERT_TRUE(AimDownAt(0.0));
	Left->bTeleportRenewed = true;
	ASSERT_TRUE(Left->ExecuteTeleport());
	World.AdvanceSeconds(0.3f);
	EXPECT_FALSE(Passed->Visitors.IsEmpty());
	EXPECT_NEAR(Player->GetActorLocation().X, 0.0, 1.0);
	// Placed on the trigger's top, then falling for the rest of the frames.
	EXPECT_NEAR(Player->GetActorLocation().Z, 250.0, 5.0);
}
