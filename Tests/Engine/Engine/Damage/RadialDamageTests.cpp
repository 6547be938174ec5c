// Radial damage through the world's collision: who a blast reaches, falloff with the distance to
// where each target was reached, walls on the prevention channel, the one event per actor with
// all its reached parts, and who is never damaged.

#include "DamageTestTypes.h"
#include "TestWorld.h"

#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"

#include <gtest/gtest.h>

namespace RadialDamageTestsPrivate
{
// Must match the radius ADamageTestTarget gives its Body; the expected distances are worked out
// from it.
constexpr double TargetRadius = 25.0;

class FRadialDamageTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Each test gets a fresh world. Leaving out the player means no pawn can be hit by a blast
		// or stand in its way.
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		// A fatal failure in SetUp makes gtest skip the test body, so the tests can use World
		// without checking it again.
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
	}

	void TearDown() override { World.Reset(); }

	template<class T = ADamageTestTarget>
	T* SpawnAt(const FVector& Location)
	{
		return World->Spawn<T>(T::StaticClass(), FTransform(Location));
	}

	ADamageTestWall* SpawnWall(const FVector& Location, FName Profile)
	{
		ADamageTestWall* Wall = World->Spawn<ADamageTestWall>(ADamageTestWall::StaticClass(), FTransform(Location));
		if (Wall)
		{
			// Replaces the BlockAll profile from the wall's constructor, so one class serves for
			// walls that block different channels.
			Wall->Box->SetCollisionProfileName(Profile);
		}
		return Wall;
	}

	TUniquePtr<FTestWorld> World;
	const TArray<AActor*> NoIgnoredActors;
};
}

using namespace RadialDamageTestsPrivate;

TEST_F(FRadialDamageTest, DamageFallsOffWithTheDistanceToWhereTheBlastReachedEachTarget)
{
	struct FCase
	{
		const char* Name;
		// Measured from the blast to the target's centre; the falloff uses the surface. At 300 the
		// blast travels 275, and 100 * (1 - 275 / 500) gives the 45 in the next column.
		double Distance;
		// ApplyRadialDamage over 500 units, falling off; the same with full damage;
		// ApplyRadialDamageWithFalloff: 100 down to 10, full inside 100, none beyond 500.
		float Linear;
		// No falloff, but the radius still decides: 510 - 25 = 485 lies within 500 and takes all
		// 100, while 600 - 25 = 575 lies outside and takes nothing.
		float Full;
		// The drop from 100 to 10 is spread over the 400 units between the two radii. At 275 that
		// is 10 + 90 * (1 - 175 / 400) = 60.625, and at 485 it is 10 + 90 * (1 - 385 / 400) =
		// 13.375. At 75 the target is inside the inner radius and takes the full 100.
		float WithMinimum;
	};
	// A target blocks the trace on its surface, 25 units short of its centre.
	const FCase Cases[] = {
		{"near", 100.0, 85.0f, 100.0f, 100.0f},
		{"half way", 300.0, 45.0f, 100.0f, 60.625f},
		{"at the edge", 510.0, 3.0f, 100.0f, 13.375f},
		{"out of reach", 600.0, 0.0f, 0.0f, 0.0f},
	};
	// One target per case, each in its own direction so none shields another.
	TArray<ADamageTestTarget*> Targets;
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		// Quarter turns give four separate directions for the four cases. A fifth case would come
		// round to the first direction and stand in line with its target.
		const FVector Direction = FRotator(0.0, 90.0 * Index, 0.0).Vector();
		Targets.Add(SpawnAt(Direction * Cases[Index].Distance));
		ASSERT_NE(Targets.Last(), nullptr);
	}
	World->Step(1);

	struct FBlast
	{
		const char* Name;
		TFunction<bool()> Apply;
		// Points at the column of FCase that holds this blast's expected damage, so one loop can
		// check all three kinds of blast.
		float FCase::*Expected;
	};
	UWorld* Context = World->GetWorld();
	const FBlast Blasts[] = {
		{"falling off", [&] { return UGameplayStatics::ApplyRadialDamage(Context, 100.0f, FVector::ZeroVector, 500.0f, UDamageType::StaticClass(), NoIgnoredActors); }, &FCase::Linear},
		{"full damage", [&] { return UGameplayStatics::ApplyRadialDamage(Context, 100.0f, FVector::ZeroVector, 500.0f, UDamageType::StaticClass(), NoIgnoredActors, nullptr, nullptr, true); }, &FCase::Full},
		{"with a minimum", [&] { return UGameplayStatics::ApplyRadialDamageWithFalloff(Context, 100.0f, 10.0f, FVector::ZeroVector, 100.0f, 500.0f, 1.0f, UDamageType::StaticClass(), NoIgnoredActors); }, &FCase::WithMinimum},
	};
	for (const FBlast& Blast : Blasts)
	{
		for (ADamageTestTarget* Target : Targets)
		{
			// The three blasts share the same targets, so old records are cleared to let each
			// blast be judged by a single record.
			Target->Records.Reset();
		}
		EXPECT_TRUE(Blast.Apply()) << Blast.Name;
		for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
		{
			const FCase& Case = Cases[Index];
			const TArray<FDamageTestRecord>& Records = Targets[Index]->Records;
			// Comparing floats exactly is fine here because the zero is a literal from the table.
			// It stands for no TakeDamage call at all, not for a call that took nothing.
			if (Case.*Blast.Expected == 0.0f)
			{
				EXPECT_TRUE(Records.IsEmpty()) << Blast.Name << ", " << Case.Name;
				continue;
			}
			ASSERT_EQ(Records.Num(), 1) << Blast.Name << ", " << Case.Name;
			EXPECT_EQ(Records[0].EventType, FRadialDamageEvent::ClassID);
			EXPECT_NEAR(Records[0].Taken, Case.*Blast.Expected, 1e-3f) << Blast.Name << ", " << Case.Name;
			ASSERT_EQ(Records[0].ComponentHits.Num(), 1);
			const FHitResult& Hit = Records[0].ComponentHits[0];
			EXPECT_EQ(Hit.Component.Get(), Targets[Index]->Body);
			// The blast is at the origin, so the length of ImpactPoint is the distance it
			// travelled, for example 300 - 25 = 275.
			EXPECT_NEAR(Hit.ImpactPoint.Size(), Case.Distance - TargetRadius, 0.5) << "reached on its surface";
		}
	}
}

TEST_F(FRadialDamageTest, AWallOnThePreventionChannelShieldsWhatIsBehindIt)
{
	struct FCase
	{
		const char* Name;
		FName WallProfile;
		// A wall extends 100 to each side, so one at Y = 400 covers Y from 300 to 500 and leaves
		// the line along X to the target clear. One at Y = 0 stands across it.
		FVector WallLocation;
		// The last two cases differ in nothing but this channel, so the change in outcome must
		// come from it.
		ECollisionChannel PreventionChannel;
		bool bDamaged;
	};
	// The target stands 300 units out; the wall half way, or off to the side.
	const FCase Cases[] = {
		{"a wall between", TEXT("BlockAll"), FVector(150.0, 0.0, 0.0), ECC_Visibility, false},
		{"a wall off to the side", TEXT("BlockAll"), FVector(150.0, 400.0, 0.0), ECC_Visibility, true},
		{"a wall the channel sees through", TEXT("InvisibleWall"), FVector(150.0, 0.0, 0.0), ECC_Visibility, true},
		{"the same wall on a channel it blocks", TEXT("InvisibleWall"), FVector(150.0, 0.0, 0.0), ECC_Camera, false},
	};
	for (const FCase& Case : Cases)
	{
		ADamageTestTarget* Target = SpawnAt(FVector(300.0, 0.0, 0.0));
		ADamageTestWall* Wall = SpawnWall(Case.WallLocation, Case.WallProfile);
		ASSERT_TRUE(Target && Wall);
		World->Step(1);

		// Full damage is asked for, so a target that is reached takes 50 whatever its distance.
		// The call returns false when nothing was damaged, which is why its result can be compared
		// with bDamaged.
		const bool bApplied = UGameplayStatics::ApplyRadialDamage(World->GetWorld(), 50.0f, FVector::ZeroVector, 1000.0f, UDamageType::StaticClass(), NoIgnoredActors, nullptr, nullptr, true, Case.PreventionChannel);
		EXPECT_EQ(bApplied, Case.bDamaged) << Case.Name << ": the wall itself is static and never damaged";
		EXPECT_FLOAT_EQ(Target->TotalTaken(), Case.bDamaged ? 50.0f : 0.0f) << Case.Name;

		// All cases share one world and one target position, so both actors are removed and a step
		// is run before the next case; a wall left behind would shield the next target.
		Target->Destroy();
		Wall->Destroy();
		World->Step(1);
	}
}

TEST_F(FRadialDamageTest, OneEventPerActorHoldsEveryPartTheBlastReached)
{
	// The front part is nearer the blast and decides the falloff.
	ADamageTestTwoPartTarget* Target = SpawnAt<ADamageTestTwoPartTarget>(FVector(300.0, 0.0, 0.0));
	ASSERT_NE(Target, nullptr);
	// Moves the front part from its default place behind the body, as seen from the blast, to
	// (240, 60, 0) in the world. There it is nearer and off to the side, so neither sphere hides
	// the other.
	Target->Front->SetRelativeLocation(FVector(-60.0, 60.0, 0.0));
	World->Step(1);

	EXPECT_TRUE(UGameplayStatics::ApplyRadialDamage(World->GetWorld(), 100.0f, FVector::ZeroVector, 500.0f, UDamageType::StaticClass(), NoIgnoredActors));
	// Two parts reached still make one TakeDamage call. Separate calls would give two records and
	// damage the actor twice.
	ASSERT_EQ(Target->Records.Num(), 1);
	const TArray<FHitResult>& Hits = Target->Records[0].ComponentHits;
	ASSERT_EQ(Hits.Num(), 2);
	TArray<UPrimitiveComponent*> Reached = {Hits[0].Component.Get(), Hits[1].Component.Get()};
	EXPECT_TRUE(Reached.Contains(Target->Body));
	EXPECT_TRUE(Reached.Contains(Target->Front));
	// The front centre is about 247.4 away and its surface about 222.4, which gives roughly 55.5
	// damage. Had the body decided, at 275, it would be 45.
	const double NearestReach = FVector(240.0, 60.0, 0.0).Size() - TargetRadius;
	EXPECT_NEAR(Target->Records[0].Taken, 100.0 * (1.0 - NearestReach / 500.0), 0.05);
}

TEST_F(FRadialDamageTest, TheCauserTheIgnoredAndTheUndamageableAreSpared)
{
	// The five targets stand 100 units out, each in its own direction, so being spared cannot be
	// the result of cover by another.
	ADamageTestTarget* Causer = SpawnAt(FVector(100.0, 0.0, 0.0));
	ADamageTestTarget* Ignored = SpawnAt(FVector(0.0, 100.0, 0.0));
	ADamageTestTarget* Undamageable = SpawnAt(FVector(-100.0, 0.0, 0.0));
	ADamageTestTarget* Refusing = SpawnAt(FVector(0.0, -100.0, 0.0));
	ADamageTestTarget* Plain = SpawnAt(FVector(0.0, 0.0, 100.0));
	ASSERT_TRUE(Causer && Ignored && Undamageable && Refusing && Plain);
	Undamageable->SetCanBeDamaged(false);
	// This refusal is made by the target itself in ShouldTakeDamage, unlike SetCanBeDamaged above,
	// which keeps the blast from calling the target at all.
	Refusing->RefusedCauser = Causer;
	World->Step(1);

	AController* const NoInstigator = nullptr;
	const TArray<AActor*> IgnoreList = {Ignored};
	// Causer is passed twice: first as the object that leads to the world, later as the damage
	// causer. With full damage Plain takes exactly 40, and the null damage type is accepted.
	EXPECT_TRUE(UGameplayStatics::ApplyRadialDamage(Causer, 40.0f, FVector::ZeroVector, 300.0f, nullptr, IgnoreList, Causer, NoInstigator, true));
	EXPECT_TRUE(Causer->Records.IsEmpty());
	EXPECT_TRUE(Ignored->Records.IsEmpty());
	EXPECT_TRUE(Undamageable->Records.IsEmpty());
	// Asked, and it said no: the call reaches it but nothing is taken.
	ASSERT_EQ(Refusing->Records.Num(), 1);
	EXPECT_FLOAT_EQ(Refusing->Records[0].Taken, 0.0f);
	ASSERT_EQ(Plain->Records.Num(), 1);
	EXPECT_FLOAT_EQ(Plain->Records[0].Taken, 40.0f);
	EXPECT_EQ(Plain->Records[0].Causer, Causer);
}

TEST_F(FRadialDamageTest, NoRadiusOrNoWorldDoesNothing)
{
	// The target sits right on the blast's centre, so it would be hit if a zero or negative radius
	// were let through.
	ADamageTestTarget* Target = SpawnAt(FVector(0.0, 0.0, 0.0));
	ASSERT_NE(Target, nullptr);
	World->Step(1);
	for (const float Radius : {0.0f, -10.0f})
	{
		EXPECT_FALSE(UGameplayStatics::ApplyRadialDamage(World->GetWorld(), 100.0f, FVector::ZeroVector, Radius, nullptr, NoIgnoredActors)) << Radius;
		EXPECT_FALSE(UGameplayStatics::ApplyRadialDamageWithFalloff(World->GetWorld(), 100.0f, 50.0f, FVector::ZeroVector, 0.0f, Radius, 1.0f, nullptr, NoIgnoredActors)) << Radius;
	}
	EXPECT_FALSE(UGameplayStatics::ApplyRadialDamage(nullptr, 100.0f, FVector::ZeroVector, 100.0f, nullptr, NoIgnoredActors));
	EXPECT_TRUE(Target->Records.IsEmpty());

	// A blast at the very centre of a target still reaches it.
	EXPECT_TRUE(UGameplayStatics::ApplyRadialDamage(World->GetWorld(), 100.0f, FVector::ZeroVector, 100.0f, nullptr, NoIgnoredActors));
	ASSERT_EQ(Target->Records.Num(), 1);
	// The amount is left open: the blast starts inside the sphere, so there is no distance to its
	// surface to work one out from.
	EXPECT_GT(Target->Records[0].Taken, 0.0f);
}
