// Hit effects from the effect pool, as explosions and weapons ask for them: the hit-effect gate of
// the optimisation settings, the placement and hit handed to the effect, reuse after release, and
// the end of the map taking the pooled actors with it.

#include "RecordingHitEffect.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/Effects/EffectsPool.h"
#include "PlayerTestGameMode.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

// The player at the origin looking along +X.
class FHitEffectPoolTest : public ::testing::Test
{
protected:
	// The order matters: the pawn is placed and the control rotation set first, then two frames
	// let the view follow, since the viewport cases depend on where the camera looks. A failed
	// assertion here makes gtest skip the test body.
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_NE(State, nullptr);
		APlayerController* Controller = World->GetPlayerController();
		ASSERT_NE(Controller, nullptr);
		ASSERT_NE(Controller->GetPawn(), nullptr);
		Controller->GetPawn()->SetActorLocation(FVector(0.0, 0.0, 100.0));
		Controller->SetControlRotation(FRotator::ZeroRotator);
		World->Step(2);
	}

	// Uses one location both as the effect's placement and as the hit's impact point, so a test
	// can check that the two arrive separately. The yaw of 45 differs from the default and shows
	// that the rotation is passed on.
	AHitEffect* Spawn(UClass* Class, const FVector& Location, AActor* Owner = nullptr)
	{
		FActorSpawnParameters Params;
		Params.Owner = Owner;
		FHitResult Hit;
		Hit.bBlockingHit = true;
		Hit.ImpactPoint = Location;
		return FEffectsPool::SpawnHitEffect(Class, Location, FRotator(0.0, 45.0, 0.0), Hit, Params, World->GetWorld());
	}

	// Owned by pointer so that a test can end the map early. State belongs to that world and must
	// not be used after World is reset.
	TUniquePtr<FTestWorld> World;
	AMyGameState* State = nullptr;
};

TEST_F(FHitEffectPoolTest, TheGateDecidesWhetherAndHowAnEffectPlays)
{
	const FVector InView(800.0, 0.0, 100.0);
	// The same distance and height as InView on the opposite side of the player, so the two differ
	// in nothing but being in front of or behind the view.
	const FVector Behind(-800.0, 0.0, 100.0);
	struct FCase
	{
		const char* Name;
		EOptimizationMode Mode;
		UClass* Class;
		FVector Location;
		bool bSpawns;
		// What the effect is told when it plays. It is not checked in cases where nothing spawns.
		bool bOutOfViewport;
	};
	// EVERYWHERE is paired with the location behind the player to show that this mode ignores the
	// view: the effect plays in full. Under ONLY_IN_VIEWPORT the same location gives the reduced
	// form for one class and no effect at all for the other.
	const FCase Cases[] = {
		{"everywhere", EOptimizationMode::EVERYWHERE, ARecordingHitEffect::StaticClass(), Behind, true, false},
		{"nowhere", EOptimizationMode::NOWHERE, ARecordingHitEffect::StaticClass(), InView, false, false},
		{"in view", EOptimizationMode::ONLY_IN_VIEWPORT, ARecordingHitEffect::StaticClass(), InView, true, false},
		{"out of view plays its reduced form", EOptimizationMode::ONLY_IN_VIEWPORT, ARecordingHitEffect::StaticClass(), Behind, true, true},
		{"out of view, fully optimised", EOptimizationMode::ONLY_IN_VIEWPORT, ACulledRecordingHitEffect::StaticClass(), Behind, false, false},
		{"in view, fully optimised", EOptimizationMode::ONLY_IN_VIEWPORT, ACulledRecordingHitEffect::StaticClass(), InView, true, false},
	};
	for (const FCase& Case : Cases)
	{
		State->OptimizationConfig.HitEffectsSpawn = Case.Mode;
		const ARecordingHitEffect* Effect = Cast<ARecordingHitEffect>(Spawn(Case.Class, Case.Location, State));
		// Checks the presence of the effect for both outcomes, so the skip below is reached just
		// when no effect was expected.
		ASSERT_EQ(Effect != nullptr, Case.bSpawns) << Case.Name;
		if (!Effect)
		{
			continue;
		}
		EXPECT_EQ(Effect->GetClass(), Case.Class) << Case.Name;
		// No effect is released between the cases, so each spawn makes a new actor and its count
		// is 1. A reused one would show 2.
		EXPECT_EQ(Effect->Plays, 1) << Case.Name;
		EXPECT_EQ(Effect->bLastOutOfViewport, Case.bOutOfViewport) << Case.Name;
		EXPECT_EQ(Effect->PlayedAt, Case.Location) << Case.Name << ": placed before it plays";
		EXPECT_NEAR(Effect->PlayedFacing.Yaw, 45.0, 1e-3) << Case.Name;
		EXPECT_EQ(Effect->SurfaceHit.ImpactPoint, Case.Location) << Case.Name;
		EXPECT_EQ(Effect->GetOwner(), State) << Case.Name;
	}
	// A class that is not a hit effect and a missing world are both answered with null.
	EXPECT_EQ(FEffectsPool::SpawnHitEffect(AActor::StaticClass(), InView, FRotator::ZeroRotator, FHitResult(), FActorSpawnParameters(), World->GetWorld()), nullptr)
		<< "only hit effects come from this pool";
	EXPECT_EQ(FEffectsPool::SpawnHitEffect(ARecordingHitEffect::StaticClass(), InView, FRotator::ZeroRotator, FHitResult(), FActorSpawnParameters(), nullptr), nullptr);
}

TEST_F(FHitEffectPoolTest, AReleasedEffectWaitsHiddenAndIsPlayedAgain)
{
	State->OptimizationConfig.HitEffectsSpawn = EOptimizationMode::EVERYWHERE;
	ARecordingHitEffect* First = Cast<ARecordingHitEffect>(Spawn(ARecordingHitEffect::StaticClass(), FVector(300.0, 0.0, 0.0)));
	ARecordingHitEffect* Second = Cast<ARecordingHitEffect>(Spawn(ARecordingHitEffect::StaticClass(), FVector(400.0, 0.0, 0.0)));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(First, Second) << "an effect still playing is not handed out twice";

	// Only the first effect is released. The second stays in use, which lets the checks below tell
	// the two lists apart.
	FEffectsPool::ReleaseHitEffect(First);
	EXPECT_TRUE(First->IsHidden());
	const FPooledEffectList* Entry = FEffectsPool::Get().EffectActorPools.Find(ARecordingHitEffect::StaticClass());
	ASSERT_NE(Entry, nullptr);
	EXPECT_EQ(Entry->FreeList, TArray<UObject*>{First});
	EXPECT_EQ(Entry->InUseList, TArray<UObject*>{Second});

	ARecordingHitEffect* Again = Cast<ARecordingHitEffect>(Spawn(ARecordingHitEffect::StaticClass(), FVector(500.0, 0.0, 0.0)));
	EXPECT_EQ(Again, First);
	EXPECT_FALSE(First->IsHidden());
	// The play count runs on through the release, so 2 confirms that the same actor played twice,
	// while PlayedAt shows the new placement.
	EXPECT_EQ(First->Plays, 2);
	EXPECT_EQ(First->PlayedAt, FVector(500.0, 0.0, 0.0));

	// The end of the map ends every pooled effect, free or in use.
	const TWeakObjectPtr<AActor> WeakFirst(First);
	// Weak pointers taken before the reset can be asked afterwards. IsValid(true) also counts
	// actors that are merely marked for destruction, so false means they have left memory.
	const TWeakObjectPtr<AActor> WeakSecond(Second);
	World.Reset();
	EXPECT_EQ(FEffectsPool::Get().EffectActorPools.Num(), 0);
	EXPECT_FALSE(WeakFirst.IsValid(true));
	EXPECT_FALSE(WeakSecond.IsValid(true));
}

TEST_F(FHitEffectPoolTest, AReleasedEffectNeitherCollidesNorTicksAndForgetsItsImpact)
{
	State->OptimizationConfig.HitEffectsSpawn = EOptimizationMode::EVERYWHERE;
	ARecordingHitEffect* Effect = Cast<ARecordingHitEffect>(Spawn(ARecordingHitEffect::StaticClass(), FVector(300.0, 0.0, 0.0)));
	ASSERT_NE(Effect, nullptr);
	// A ticking effect, so the release visibly switches its tick off.
	Effect->PrimaryActorTick.bCanEverTick = true;
	Effect->SetActorTickEnabled(true);
	ASSERT_TRUE(Effect->IsActorTickEnabled());
	Effect->bFakeShot = true;
	// The effect serves as its own damage causer because it stays alive after the release. The
	// weak pointer can then become invalid only by being cleared, not because its target died.
	Effect->DamageCauser = Effect;
	ASSERT_TRUE(Effect->SurfaceHit.bBlockingHit);

	FEffectsPool::ReleaseHitEffect(Effect);
	EXPECT_FALSE(Effect->GetActorEnableCollision());
	EXPECT_FALSE(Effect->IsActorTickEnabled());
	EXPECT_TRUE(Effect->IsHidden());
	EXPECT_FALSE(Effect->SurfaceHit.bBlockingHit) << "cleaned up";
	EXPECT_FALSE(Effect->bFakeShot);
	EXPECT_FALSE(Effect->DamageCauser.IsValid());

	// Getting the same actor back is a condition for what follows: collision, tick and visibility
	// were switched off by the release and have to be restored by the new spawn.
	ASSERT_EQ(Spawn(ARecordingHitEffect::StaticClass(), FVector(500.0, 0.0, 0.0)), Effect);
	EXPECT_TRUE(Effect->GetActorEnableCollision());
	EXPECT_TRUE(Effect->IsActorTickEnabled());
	EXPECT_FALSE(Effect->IsHidden());
}
