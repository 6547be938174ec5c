// Blood splatter on hits and by hand: the chance and the excluded bones, the trace deviated from
// the shot, only the latest trace drawn, the decal picked, sized, rotated and ended.

#include "BloodTestHelpers.h"

#include "Components/DecalComponent.h"
#include "Materials/Material.h"

namespace BloodSpatterTestsPrivate
{
// The wall 400 in front (+X) of a body at the origin; its face is at X = 390.
constexpr double WallFace = 390.0;

// Gives null for several decals as well as for none, so an ASSERT_NE on the result also checks
// that exactly one was spawned.
UDecalComponent* OnlyDecal(const UBloodSpatterComponent& Spatter)
{
	return Spatter.SpawnedDecals.Num() == 1 ? Spatter.SpawnedDecals[0].Get() : nullptr;
}
}

// Adds to the shared world a body that splatters onto a wall in front of it. Hits along +X reach
// that wall, and the results are read from SpawnedDecals once the world has stepped.
class BloodSpatterTest : public FBloodTestBase
{
protected:
	// Configure runs after the three materials are added and before the body's components
	// initialise, so a test can override what is set here.
	ABloodTestBody* SpawnSplatteringBody(TFunctionRef<void(UBloodSpatterComponent&)> Configure)
	{
		Decals = {Assets->MakeMaterial(TEXT("M_Blood1")), Assets->MakeMaterial(TEXT("M_Blood2")), Assets->MakeMaterial(TEXT("M_Blood3"))};
		SpawnWall(FVector(400.0, 0.0, 0.0), FVector(10.0, 500.0, 500.0));
		return SpawnBody([this, &Configure](ABloodTestBody& Body)
		{
			for (UMaterial* Decal : Decals)
			{
				Body.Spatter->BloodDecals.Add(Decal);
			}
			Configure(*Body.Spatter);
		});
	}

	TArray<UMaterial*> Decals;
};

TEST_F(BloodSpatterTest, ChanceExcludedBonesAndTheZeroLocationDecideWhetherAHitSplatters)
{
	using namespace BloodSpatterTestsPrivate;
	struct FCase
	{
		const TCHAR* Name;
		float Chance;
		FVector Location;
		const TCHAR* Bone;
		int32 Decals;
	};
	// Chances of 100 and 0 take the random roll out of the result, so the excluded bone and the
	// zero location alone explain the last two zeros.
	const FCase Cases[] = {
		{TEXT("always"), 100.f, FVector(0.0, 0.0, 10.0), TEXT("spine"), 1},
		{TEXT("never"), 0.f, FVector(0.0, 0.0, 10.0), TEXT("spine"), 0},
		{TEXT("excluded bone"), 100.f, FVector(0.0, 0.0, 10.0), TEXT("head"), 0},
		{TEXT("hit at the world origin"), 100.f, FVector::ZeroVector, TEXT("spine"), 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ABloodTestBody* Body = SpawnSplatteringBody([&Case](UBloodSpatterComponent& Spatter)
		{
			Spatter.ChanceToSpawn = Case.Chance;
			Spatter.MaxDeviation = 0.f;
			Spatter.ExcludedBones = {FName(TEXT("head"))};
		});
		ASSERT_NE(Body, nullptr);
		for (int32 Shot = 0; Shot < 5; ++Shot)
		{
			Hit(Body, 1.f, Case.Location, FVector(1.0, 0.0, 0.0), FName(Case.Bone));
			// Stepping between shots lets each trace be drawn; five hits in one frame would leave
			// one decal, because a later trace replaces the earlier one.
			World->Step(2);
		}
		EXPECT_EQ(Body->Spatter->SpawnedDecals.Num(), Case.Decals * 5);
		Body->Destroy();
	}
}

TEST_F(BloodSpatterTest, OnlyTheLatestTraceIsDrawn)
{
	using namespace BloodSpatterTestsPrivate;
	// Its near face is at X = -390, mirroring the wall that SpawnSplatteringBody adds, so the sign
	// of X tells which shot was drawn.
	SpawnWall(FVector(-400.0, 0.0, 0.0), FVector(10.0, 500.0, 500.0));
	ABloodTestBody* Body = SpawnSplatteringBody([](UBloodSpatterComponent& Spatter) { Spatter.MaxDeviation = 0.f; });
	ASSERT_NE(Body, nullptr);

	// Two hits in one frame towards opposite walls: the later one's wall gets the decal.
	Hit(Body, 1.f, FVector(0.0, 0.0, 10.0), FVector(1.0, 0.0, 0.0), TEXT("spine"));
	Hit(Body, 1.f, FVector(0.0, 0.0, 10.0), FVector(-1.0, 0.0, 0.0), TEXT("spine"));
	World->Step(2);
	UDecalComponent* Decal = OnlyDecal(*Body->Spatter);
	ASSERT_NE(Decal, nullptr);
	EXPECT_NEAR(Decal->GetComponentLocation().X, -WallFace, 0.01);

	// A later shot into the open replaces a trace that would have hit: nothing is drawn.
	Hit(Body, 1.f, FVector(0.0, 0.0, 10.0), FVector(1.0, 0.0, 0.0), TEXT("spine"));
	// Nothing stands along +Y: both walls run parallel to this shot. The count below therefore
	// stays at the 1 left by the first pair.
	Hit(Body, 1.f, FVector(0.0, 0.0, 10.0), FVector(0.0, 1.0, 0.0), TEXT("spine"));
	World->Step(2);
	EXPECT_EQ(Body->Spatter->SpawnedDecals.Num(), 1);
}

TEST_F(BloodSpatterTest, TheTraceDeviatesWithinTheLimitAndTheDecalFollowsTheSurface)
{
	using namespace BloodSpatterTestsPrivate;
	ABloodTestBody* Body = SpawnSplatteringBody([](UBloodSpatterComponent& Spatter)
	{
		// At 10 degrees a shot strays 390 * tan(10), about 69, from the wall's centre, well inside
		// its half width of 500, so all shots still land.
		Spatter.MaxDeviation = 10.f;
		Spatter.SpatterScale = 2.f;
		Spatter.LifeTime = 5.f;
	});
	ASSERT_NE(Body, nullptr);
	constexpr int32 Shots = 40;
	for (int32 Shot = 0; Shot < Shots; ++Shot)
	{
		Hit(Body, 1.f, FVector(0.0, 0.0, 10.0), FVector(1.0, 0.0, 0.0), TEXT("spine"));
		World->Step(2);
	}
	const TArray<TObjectPtr<UDecalComponent>>& Spawned = Body->Spatter->SpawnedDecals;
	ASSERT_EQ(Spawned.Num(), Shots);
	TSet<UMaterialInterface*> Used;
	double WidestYaw = 0.0;
	double WidestPitch = 0.0;
	TSet<int32> Rolls;
	for (const UDecalComponent* Decal : Spawned)
	{
		ASSERT_NE(Decal, nullptr);
		// Measured from the point of the hit, so the angles below are the deviation from the
		// undisturbed +X shot.
		const FVector Offset = Decal->GetComponentLocation() - FVector(0.0, 0.0, 10.0);
		EXPECT_NEAR(Offset.X, WallFace, 0.01);
		const double Yaw = FMath::RadiansToDegrees(FMath::Atan2(Offset.Y, Offset.X));
		const double Pitch = FMath::RadiansToDegrees(FMath::Atan2(Offset.Z, FVector2D(Offset.X, Offset.Y).Size()));
		// Pitch and yaw each within the limit (a little more in combination on a flat wall).
		EXPECT_LE(FMath::Abs(Yaw), 10.5);
		EXPECT_LE(FMath::Abs(Pitch), 10.5);
		WidestYaw = FMath::Max(WidestYaw, FMath::Abs(Yaw));
		WidestPitch = FMath::Max(WidestPitch, FMath::Abs(Pitch));
		// Facing into the wall, at a random roll.
		const FRotator Rotation = Decal->GetComponentRotation();
		EXPECT_NEAR(Rotation.Yaw, 0.0, 0.01);
		EXPECT_NEAR(Rotation.Pitch, 0.0, 0.01);
		// Rounding to whole degrees makes nearly equal rolls count once; more than 20 different
		// values among 40 decals rule out a fixed roll.
		Rolls.Add(FMath::RoundToInt(Rotation.Roll));
		// Twice the (10, 60, 60) that the manual splatter shows without a scale set, as
		// SpatterScale is 2 here.
		EXPECT_TRUE(Decal->DecalSize.Equals(FVector(20.0, 120.0, 120.0)));
		Used.Add(Decal->GetDecalMaterial());
	}
	EXPECT_GT(WidestYaw, 5.0) << "the shots spread";
	EXPECT_GT(WidestPitch, 5.0);
	EXPECT_GT(Rolls.Num(), Shots / 2);
	EXPECT_EQ(Used.Num(), Decals.Num()) << "every decal material is picked";
	for (UMaterial* Decal : Decals)
	{
		EXPECT_TRUE(Used.Contains(Decal));
	}

	// Each lives its life span.
	World->AdvanceSeconds(5.5);
	// Spawned refers to the component's own array, so this holds whether ended decals stay listed
	// as dead entries or are taken out.
	for (const TObjectPtr<UDecalComponent>& Decal : Spawned)
	{
		EXPECT_FALSE(IsValid(Decal.Get()));
	}
}

TEST_F(BloodSpatterTest, AManualSplatterLandsOnTheSurfaceItNames)
{
	using namespace BloodSpatterTestsPrivate;
	ABloodTestBody* Body = SpawnSplatteringBody([](UBloodSpatterComponent& Spatter)
	{
		Spatter.MaxDeviation = 0.f;
		Spatter.bRotateBloodDecals = false;
	});
	ASSERT_NE(Body, nullptr);
	const FVector OnWall(WallFace, 40.0, 30.0);
	Body->Spatter->ManualSpawnSplatter(OnWall, FVector(-1.0, 0.0, 0.0));
	World->Step(2);
	UDecalComponent* Decal = OnlyDecal(*Body->Spatter);
	ASSERT_NE(Decal, nullptr);
	EXPECT_TRUE(Decal->GetComponentLocation().Equals(OnWall, 0.01));
	// The direction passed in points out of the wall, but the decal faces into it: zero rotation
	// means forward along +X.
	EXPECT_TRUE(Decal->GetComponentRotation().Equals(FRotator::ZeroRotator, 0.01));
	EXPECT_TRUE(Decal->DecalSize.Equals(FVector(10.0, 60.0, 60.0)));
}

TEST_F(BloodSpatterTest, WithoutDecalsOrWithSplattersOffNothingListens)
{
	// Each round takes away one condition: with false there is a material but splatters are off,
	// with true they are on but there is no material.
	for (const bool bUse : {false, true})
	{
		SCOPED_TRACE(bUse ? "no decals" : "splatters off");
		SpawnWall(FVector(400.0, 0.0, 0.0), FVector(10.0, 500.0, 500.0));
		ABloodTestBody* Body = SpawnBody([bUse, this](ABloodTestBody& Configured)
		{
			Configured.Spatter->bUseBloodSpatters = bUse;
			if (!bUse)
			{
				Configured.Spatter->BloodDecals.Add(Assets->MakeMaterial(TEXT("M_Blood")));
			}
		});
		ASSERT_NE(Body, nullptr);
		Hit(Body, 1.f, FVector(0.0, 0.0, 10.0), FVector(1.0, 0.0, 0.0), TEXT("spine"));
		World->Step(2);
		EXPECT_EQ(Body->Spatter->SpawnedDecals.Num(), 0);
		Body->Destroy();
	}
}
