// The map-scoped reset point: every process-wide registry of the game that holds map objects is
// empty once its map ends, whichever game state the map had, and nothing of the map stays rooted.

#include "GameStateTestTypes.h"

#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "AI/ReferencePoints/SpecialShootingPosition.h"
#include "Core/CleanBodiesManager.h"
#include "Core/Framework/GameStateTypes.h"
#include "Core/MapScopedState.h"
#include "Core/Framework/MyGameState.h"
#include "Enemies/LightOwnersUpdateRateManager.h"
#include "GameFramework/GameStateBase.h"
#include "Interaction/Effects/EffectsManagerComponent.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Interaction/Effects/ImpactEffectsRegistry.h"
#include "Particles/ParticleSystem.h"
#include "Player/Abilities/GameplayAbilityArmorRicochet.h"
#include "Save/SaveQueue.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/Projectiles/Projectile.h"
#include "Weapons/Projectiles/ProjectilePool.h"
#include "Weapons/Firearms/RifleShotRegistry.h"

#include <gtest/gtest.h>

namespace MapScopedStateTestsPrivate
{
	// One registry: how the test fills it with objects of the map, and whether it holds any.
	struct FRegistryCase
	{
		const TCHAR* Name;
		// Takes the world as an argument because one list of cases serves several worlds in turn,
		// so a case must not keep a world of its own.
		TFunction<void(FTestWorld&)> Fill;
		TFunction<bool()> HoldsAnything;
	};

	// Builds the cases once for all worlds. The effect template is captured as a raw pointer, so
	// the caller has to keep it alive for as long as the cases are used. Each Name must equal the
	// name its registry is registered under, since the test compares the two lists.
	TArray<FRegistryCase> AllRegistries(UParticleSystem* EffectTemplate)
	{
		TArray<FRegistryCase> Cases;
		// A null value under a made-up key is enough, because the check counts entries and never
		// looks at what they point to.
		Cases.Add({TEXT("RifleShots"),
			[](FTestWorld&) { GetRifleShotRegistry().Add(11, nullptr); },
			[]() { return GetRifleShotRegistry().Num() > 0; }});
		Cases.Add({TEXT("Ricochets"),
			[](FTestWorld&) { UGameplayAbilityArmorRicochet::GetRicochetRegistry().Add(12, nullptr); },
			[]() { return UGameplayAbilityArmorRicochet::GetRicochetRegistry().Num() > 0; }});
		// The pool is counted per class, so the check asks for the same class that the fill
		// spawned.
		Cases.Add({TEXT("Projectiles"),
			[](FTestWorld& World) { FProjectilePool::Get().SpawnProjectile(AProjectile::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator, FActorSpawnParameters(), World.GetWorld(), 0.0); },
			[]() { return FProjectilePool::Get().Num(AProjectile::StaticClass()) > 0; }});
		// The list itself is empty, but its key makes the map's count 1, which is what the check
		// reads.
		Cases.Add({TEXT("EffectActorPools"),
			[](FTestWorld&) { FEffectsPool::Get().EffectActorPools.Add(AActor::StaticClass(), FPooledEffectList()); },
			[]() { return FEffectsPool::Get().EffectActorPools.Num() > 0; }});
		Cases.Add({TEXT("ImpactEffects"),
			[EffectTemplate](FTestWorld& World)
			{
				// A component in use, rooted by its entry as every pooled component is.
				FPooledEffectList& Entry = UEffectsManagerComponent::GetImpactEffectsRegistry().FindOrAddEntry(EffectTemplate);
				// Take() gets no arguments, so the entry has to know its world and template before
				// the call.
				Entry.World = World.GetWorld();
				Entry.Template = EffectTemplate;
				Entry.Take();
			},
			[]() { const FImpactEffectsRegistry& Registry = UEffectsManagerComponent::GetImpactEffectsRegistry(); return Registry.ParticleSystems.Num() + Registry.NiagaraSystems.Num() > 0; }});
		Cases.Add({TEXT("Covers"),
			[](FTestWorld& World)
			{
				FCoversManager& Covers = FReferencePointsManager::GetCovers();
				ACover* Cover = World.Spawn<ACover>();
				Covers.AddPoint(Cover);
				Covers.RequestedLocations.Add(FVector(1.0, 2.0, 3.0));
				// The component's outer is the cover, so a user left in the list would keep the
				// cover reachable too.
				Covers.AddActiveCoverUser(NewObject<UCoverComponent>(Cover));
			},
			[]()
			{
				const FCoversManager& Covers = FReferencePointsManager::GetCovers();
				// The counts are summed before the comparison, so one leftover in any of the four
				// containers is enough to report the registry as holding something.
				return Covers.FreePoints.Num() + Covers.OccupiedPoints.Num() + Covers.RequestedLocations.Num() + Covers.ActiveCoverUsers.Num() > 0;
			}});
		Cases.Add({TEXT("SpecialShootingPositions"),
			[](FTestWorld& World)
			{
				FReferencePointsManager& Positions = FReferencePointsManager::GetSpecialShootingPositions();
				Positions.AddPoint(World.Spawn<ASpecialShootingPosition>());
				// Even a zero vector counts here, as only the number of locations is read.
				Positions.RequestedLocations.Add(FVector::ZeroVector);
			},
			[]()
			{
				const FReferencePointsManager& Positions = FReferencePointsManager::GetSpecialShootingPositions();
				return Positions.FreePoints.Num() + Positions.OccupiedPoints.Num() + Positions.RequestedLocations.Num() > 0;
			}});
		Cases.Add({TEXT("CleanBodies"),
			[](FTestWorld& World)
			{
				FCleanBodiesManager& Bodies = FCleanBodiesManager::Get();
				Bodies.Init(FCleanBodiesConfig(), World.GetWorld());
				// One body goes through three calls, while the deferred and ignored lists below
				// get actors of their own.
				AActor* Body = World.Spawn<AActor>();
				Bodies.AddBody(Body);
				Bodies.AddBodyToNamedList(Body);
				Bodies.QueueBody(Body);
				Bodies.AddDeferredDestroy(World.Spawn<AActor>());
				Bodies.AddIgnoredActor(World.Spawn<AActor>());
			},
			[]()
			{
				const FCleanBodiesManager& Bodies = FCleanBodiesManager::Get();
				// Reads as (sum of the six counts > 0) or a remembered world, so the manager
				// counts as empty only when it has let go of the world as well.
				return Bodies.GetNumBodies() + Bodies.NamedBodies.Num() + Bodies.NamedBodyCounts.Num() + Bodies.KeptBodies.Num()
					+ Bodies.DeferredDestroyList.Num() + Bodies.IgnoredActors.Num() > 0 || Bodies.World.IsValid(true);
			}});
		Cases.Add({TEXT("LightOwners"),
			[](FTestWorld& World) { ULightOwnersUpdateRateManager::Get()->RegisterMember(World.Spawn<AActor>()); },
			[]() { return ULightOwnersUpdateRateManager::Get()->GetMembers().Num() > 0; }});
		Cases.Add({TEXT("SaveQueue"),
			[](FTestWorld& World) { GetSaveQueue().Enqueue({World.Spawn<AActor>(), TEXT("Queued")}); },
			[]() { return !GetSaveQueue().IsEmpty(); }});
		return Cases;
	}

	// Takes the array by value, so sorting leaves the caller's order alone. Array equality depends
	// on order, and the order of registration need not be that of the cases.
	TArray<FString> Sorted(TArray<FString> Names)
	{
		Names.Sort();
		return Names;
	}
}

// Ends a map filled in every registry: with the game's game state its EndPlay resets them (and the
// world clean-up resets them a second time); with the engine's own game state only the world
// clean-up does.
TEST(MapScopedState, EndingAMapEmptiesEveryRegistryWhateverTheGameState)
{
	using namespace MapScopedStateTestsPrivate;
	struct FWorldCase
	{
		const TCHAR* Name;
		UClass* GameModeClass;
		UClass* ExpectedGameState;
	};
	const FWorldCase WorldCases[] = {
		{TEXT("the game's game state"), AGameStateTestPlainMode::StaticClass(), AMyGameState::StaticClass()},
		{TEXT("the engine's game state"), AGameModeBase::StaticClass(), AGameStateBase::StaticClass()},
	};
	// Lives in the transient package, outside any map, and is held strongly because the same
	// template is the key in both rounds and must outlive the first world.
	TStrongObjectPtr<UParticleSystem> EffectTemplate(NewObject<UParticleSystem>(GetTransientPackage()));
	EffectTemplate->Duration = 10.0f;
	const TArray<FRegistryCase> Registries = AllRegistries(EffectTemplate.Get());

	for (const FWorldCase& WorldCase : WorldCases)
	{
		FTestWorldOptions Options;
		Options.GameModeClass = WorldCase.GameModeClass;
		// Held by pointer so that the test can end the map at a chosen point and still inspect the
		// registries afterwards.
		TUniquePtr<FTestWorld> World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AGameStateBase* GameState = World->GetWorld()->GetGameState();
		ASSERT_NE(GameState, nullptr) << WorldCase.Name;
		ASSERT_TRUE(GameState->IsA(WorldCase.ExpectedGameState)) << WorldCase.Name;
		// IsA also accepts subclasses, so the game's own state would pass the check above in the
		// engine case. Here that case expects false and a wrong game state shows up.
		EXPECT_EQ(GameState->IsA(AMyGameState::StaticClass()), WorldCase.ExpectedGameState == AMyGameState::StaticClass()) << WorldCase.Name;

		for (const FRegistryCase& Registry : Registries)
		{
			Registry.Fill(*World);
			// Without this, a fill that did nothing would let the emptiness check after the map's
			// end pass for no reason.
			ASSERT_TRUE(Registry.HoldsAnything()) << WorldCase.Name << ": " << Registry.Name << " was not filled";
		}
		// The test fills every registry that joined the reset point: a new one must be added here.
		TArray<FString> Filled;
		for (const FRegistryCase& Registry : Registries)
		{
			Filled.Add(Registry.Name);
		}
		EXPECT_EQ(Sorted(FMapScopedState::GetRegisteredNames()), Sorted(Filled));

		const FImpactEffectsRegistry& Effects = UEffectsManagerComponent::GetImpactEffectsRegistry();
		ASSERT_EQ(Effects.ParticleSystems.Num(), 1);
		// Fetched while the entry still exists, and held weakly so that the test itself does not
		// keep the component alive.
		const TWeakObjectPtr<UObject> PooledComponent = Effects.ParticleSystems.Find(EffectTemplate.Get())->GetFirstInUse();
		ASSERT_TRUE(PooledComponent.IsValid()) << WorldCase.Name;
		const TWeakObjectPtr<UWorld> WeakWorld(World->GetWorld());
		// Ends the map. World is null from here on, so the checks below use only the weak pointers
		// and the process-wide registries.
		World.Reset();

		for (const FRegistryCase& Registry : Registries)
		{
			// An expectation rather than an assertion, so one run names every registry that was
			// left filled.
			EXPECT_FALSE(Registry.HoldsAnything()) << WorldCase.Name << ": " << Registry.Name << " still holds the map's objects";
		}
		// Passing true also counts an object already marked as garbage, so this holds only once
		// the component has really been collected, which a rooted object never is.
		EXPECT_FALSE(PooledComponent.IsValid(true)) << WorldCase.Name << ": the pooled component stayed rooted";
		EXPECT_FALSE(WeakWorld.IsValid(true)) << WorldCase.Name << ": the world stayed reachable";
	}
}

// Only a game world's clean-up resets: a preview world going away leaves the running map alone.
TEST(MapScopedState, CleaningUpAWorldThatIsNotAGameLeavesTheRegistries)
{
	// Stands for the running map and stays alive through the whole test.
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	GetRifleShotRegistry().Add(21, nullptr);

	UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false, FName(TEXT("MapScopedPreview")));
	ASSERT_NE(Preview, nullptr);
	// Destroying a world runs its clean-up, the same event that resets the registries when the
	// world is a game's.
	Preview->DestroyWorld(false);
	EXPECT_TRUE(GetRifleShotRegistry().Contains(21));

	FMapScopedState::ResetAll();
	// The second call meets registries that are already empty and has to cope, as happens when
	// EndPlay and the world clean-up both reset.
	FMapScopedState::ResetAll();
	EXPECT_EQ(GetRifleShotRegistry().Num(), 0);
}
