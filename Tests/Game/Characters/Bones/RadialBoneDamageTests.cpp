// Blasts processed bone by bone: the falloff, the visibility trace on the blast channel (a wall
// shields a bone, a trace stopped by the mesh itself damages the bone it hit), player-only
// setups, and one event at a time in arrival order, one bone a frame.

#include <gtest/gtest.h>

#include "BonesTestTypes.h"

#include "Characters/Components/Bones/DestructibleBonesComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"

namespace RadialBoneDamageTestsPrivate
{
	// Every body bone counted, none ever removed.
	UDestructibleBonesComponent* AddCountingBones(ABonesTestCharacter* Victim, float ScaleFactor = 1.f, bool bOnlyPlayerHead = false)
	{
		return AddBoneComponent<UDestructibleBonesComponent>(Victim, [ScaleFactor, bOnlyPlayerHead](UDestructibleBonesComponent& Component) {
			FDestructibleBonesSetup Body;
			Body.DamageToHide = 1000000;
			for (const TCHAR* Name : {TEXT("pelvis"), TEXT("spine"), TEXT("jaw"), TEXT("arm_l"), TEXT("arm_r"), TEXT("leg_l"), TEXT("leg_r")})
			{
				Body.Bones.AddDefaulted_GetRef().BoneName = Name;
			}
			FDestructibleBonesSetup Head = Body;
			Head.Bones.Reset();
			Head.Bones.AddDefaulted_GetRef().BoneName = TEXT("head");
			Head.bOnlyPlayerCanDestroy = bOnlyPlayerHead;
			Component.DestructibleConfig = {Body, Head};
			Component.ExplosionDamageScaleFactor = ScaleFactor;
		});
	}

	ABonesTestCharacter* SpawnStill(FBonesScene& Scene)
	{
		ABonesTestCharacter* Victim = Scene.SpawnCharacter(FVector(0.0, 0.0, 88.0));
		if (Victim)
		{
			Victim->Health->bCanHealthBeDecreased = false;
		}
		return Victim;
	}
}

using namespace RadialBoneDamageTestsPrivate;

// Level with the head, to its right (nothing else in the way): Minimum + (Base - Minimum) x (1 - d2 / R2),
// scaled; nothing at or beyond the larger radius; the event's falloff exponent plays no part.
TEST(RadialBoneDamage, HeadDamageFallsWithTheSquaredDistance)
{
	struct FCase
	{
		double Distance;
		float Scale;
		float Expected;
	};
	// Base 100, minimum 20, radius 200.
	const FCase Cases[] = {
		{100.0, 1.f, 20.f + 80.f * 0.75f},
		{100.0, 2.f, 2.f * (20.f + 80.f * 0.75f)},
		{180.0, 1.f, 20.f + 80.f * (1.f - 0.81f)},
		{200.0, 1.f, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%.0f away, scale %.0f"), Case.Distance, Case.Scale));
		FBonesScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		ABonesTestCharacter* Victim = SpawnStill(Scene);
		ASSERT_NE(Victim, nullptr);
		UDestructibleBonesComponent* Bones = AddCountingBones(Victim, Case.Scale);
		const FVector Head = Victim->GetMesh()->GetBoneLocation(TEXT("head"));

		Scene.Blast(Victim, Head + FVector(0.0, -Case.Distance, 0.0), 100.f, 20.f, 200.f);
		Scene.StepUntil([Bones]() { return Bones->GetPendingRadialEventCount() == 0; });

		EXPECT_NEAR(Bones->GetAccumulatedBoneDamage(TEXT("head")), Case.Expected, 0.01f);
	}
}

TEST(RadialBoneDamage, TheVisibilityTraceDecidesWhichBoneIsDamaged)
{
	FBonesScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	ABonesTestCharacter* Victim = SpawnStill(Scene);
	ASSERT_NE(Victim, nullptr);
	UDestructibleBonesComponent* Bones = AddCountingBones(Victim);
	USkeletalMeshComponent* Mesh = Victim->GetMesh();
	const FVector LeftArm = Mesh->GetBoneLocation(TEXT("arm_l"));

	// A wall between the blast and the left arm; the blast at the arm's height, out to its side.
	AActor* Wall = Scene.World.Spawn<AActor>(AActor::StaticClass(), FTransform(LeftArm + FVector(0.0, 40.0, 0.0)));
	ASSERT_NE(Wall, nullptr);
	UBoxComponent* Box = NewObject<UBoxComponent>(Wall, TEXT("Wall"));
	Box->SetBoxExtent(FVector(100.0, 5.0, 100.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	Wall->SetRootComponent(Box);
	Box->RegisterComponent();
	Wall->SetActorLocation(LeftArm + FVector(0.0, 40.0, 0.0));

	Scene.Blast(Victim, LeftArm + FVector(0.0, 80.0, 0.0), 100.f, 100.f, 1000.f);
	Scene.StepUntil([Bones]() { return Bones->GetPendingRadialEventCount() == 0; });
	EXPECT_FLOAT_EQ(Bones->GetAccumulatedBoneDamage(TEXT("arm_l")), 0.f);
	EXPECT_FLOAT_EQ(Bones->GetAccumulatedBoneDamage(TEXT("spine")), 0.f);

	// In front of the jaw, level with it: the trace to the head stops on the jaw, so the jaw takes
	// the head's share too and the head takes nothing.
	Wall->Destroy();
	const FVector Jaw = Mesh->GetBoneLocation(TEXT("jaw"));
	Scene.Blast(Victim, Jaw + FVector(90.0, 0.0, 0.0), 100.f, 100.f, 1000.f);
	Scene.StepUntil([Bones]() { return Bones->GetPendingRadialEventCount() == 0; });
	EXPECT_FLOAT_EQ(Bones->GetAccumulatedBoneDamage(TEXT("head")), 0.f);
	EXPECT_GE(Bones->GetAccumulatedBoneDamage(TEXT("jaw")), 200.f);
}

// A blast has no instigator: setups that need the player are never touched by it.
TEST(RadialBoneDamage, PlayerOnlySetupsAreSkipped)
{
	FBonesScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	ABonesTestCharacter* Victim = SpawnStill(Scene);
	ASSERT_NE(Victim, nullptr);
	UDestructibleBonesComponent* Bones = AddCountingBones(Victim, 1.f, true);
	Scene.Blast(Victim, Victim->GetMesh()->GetBoneLocation(TEXT("head")) + FVector(0.0, -100.0, 0.0), 100.f, 100.f, 1000.f);
	Scene.StepUntil([Bones]() { return Bones->GetPendingRadialEventCount() == 0; });
	EXPECT_FLOAT_EQ(Bones->GetAccumulatedBoneDamage(TEXT("head")), 0.f);
	EXPECT_GT(Bones->GetAccumulatedBoneDamage(TEXT("spine")), 0.f);
}

// Two blasts in one frame: the first is stepped through all bones, one a frame, before the second
// begins.
TEST(RadialBoneDamage, EventsAreProcessedOneAtATimeInArrivalOrder)
{
	FBonesScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	ABonesTestCharacter* Victim = SpawnStill(Scene);
	ASSERT_NE(Victim, nullptr);
	UDestructibleBonesComponent* Bones = AddCountingBones(Victim);
	const FVector Beside = Victim->GetMesh()->GetBoneLocation(TEXT("head")) + FVector(0.0, -100.0, 0.0);
	const int32 BoneCount = Victim->GetMesh()->GetNumBones();
	const int32 HeadIndex = Victim->GetMesh()->GetBoneIndex(TEXT("head"));

	Scene.Blast(Victim, Beside, 100.f, 100.f, 1000.f);
	Scene.Blast(Victim, Beside, 10.f, 10.f, 1000.f);
	EXPECT_EQ(Bones->GetPendingRadialEventCount(), 2);

	TArray<int32> HeadChangeFrames;
	TArray<float> HeadSteps;
	float Last = 0.f;
	int32 Frame = 0;
	for (; Frame < 3 * BoneCount && Bones->GetPendingRadialEventCount() > 0; ++Frame)
	{
		Scene.World.Step();
		const float Now = Bones->GetAccumulatedBoneDamage(TEXT("head"));
		if (Now != Last)
		{
			HeadChangeFrames.Add(Frame);
			HeadSteps.Add(Now - Last);
			Last = Now;
		}
	}
	EXPECT_EQ(Bones->GetPendingRadialEventCount(), 0);
	ASSERT_EQ(HeadSteps.Num(), 2);
	EXPECT_FLOAT_EQ(HeadSteps[0], 100.f);
	EXPECT_FLOAT_EQ(HeadSteps[1], 10.f);
	// From the first step on, one bone every frame until both are done.
	const int32 FirstStepFrame = HeadChangeFrames[0] - HeadIndex;
	EXPECT_GE(FirstStepFrame, 0);
	EXPECT_EQ(HeadChangeFrames[1] - HeadChangeFrames[0], BoneCount);
	EXPECT_EQ(Frame, FirstStepFrame + 2 * BoneCount);
}
