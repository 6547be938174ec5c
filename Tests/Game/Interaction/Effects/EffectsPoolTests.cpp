// The impact-effects pool on a live world: spawns through the effects pool, the game state's
// per-frame reclaim, the optimisation mode, and the end of a map emptying every process-wide
// registry.

#include "EffectsTestTypes.h"

#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "AI/ReferencePoints/SpecialShootingPosition.h"
#include "Core/CleanBodiesManager.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Enemies/LightOwnersUpdateRateManager.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Effects/EffectsManagerComponent.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Interaction/Effects/ImpactEffectsRegistry.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Player/Abilities/GameplayAbilityArmorRicochet.h"
#include "TestWorld.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/Firearms/RifleShotRegistry.h"

#include <gtest/gtest.h>

namespace EffectsPoolTestsPrivate
{
	// The game mode matters here: it makes the world's game state an AMyGameState, which
	// PrepareState looks for and whose tick hands finished components back to the pool.
	FTestWorldOptions EffectsWorld()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AEffectsTestMode::StaticClass();
		return Options;
	}

	FImpactEffectsRegistry& Registry()
	{
		return UEffectsManagerComponent::GetImpactEffectsRegistry();
	}

	// Sets the spawn mode explicitly, so a test does not depend on the configured default. Returns
	// null when the world's game state is not an AMyGameState, which is why callers assert on the
	// result before spawning.
	AMyGameState* PrepareState(const FTestWorld& World, EOptimizationMode ParticlesSpawn = EOptimizationMode::EVERYWHERE)
	{
		AMyGameState* State = World.GetWorld()->GetGameState<AMyGameState>();
		if (State)
		{
			State->OptimizationConfig.ParticlesSpawn = ParticlesSpawn;
		}
		return State;
	}

	// One pooled component kind: its template, its spawn through the pool and its registry entry.
	struct FKindCase
	{
		const TCHAR* Name;
		TFunction<UFXSystemComponent*(UWorld*, const FVector&)> Spawn;
		// Looks the entry up anew at each call and gives null when the template has none. The
		// pointer leads into the registry's map, so it must not be used after the map is cleared
		// or has grown.
		TFunction<FPooledEffectList*()> FindEntry;
		UFXSystemAsset* Template;
	};

	// Both kinds, with templates whose runs last Duration seconds.
	struct FKinds
	{
		// Each FKinds makes its own templates. The registry is keyed by template, so two FKinds in
		// one test give two separate entries per kind, as the end-of-play test relies on.
		explicit FKinds(float Duration)
			: Particles(NewObject<UParticleSystem>(GetTransientPackage()))
			, Niagara(NewObject<UNiagaraSystem>(GetTransientPackage()))
		{
			Particles->Duration = Duration;
			Niagara->Duration = Duration;
			// The lambdas capture these raw pointers and do not keep the templates alive. The
			// strong pointers below do that, so a case must not be used after its FKinds is gone.
			UParticleSystem* ParticleTemplate = Particles.Get();
			UNiagaraSystem* NiagaraTemplate = Niagara.Get();
			// The particle case goes through SpawnEmitterAttached and the Niagara case through
			// SpawnEmitterAtLocation, so looping over the cases covers both entry points with the
			// same rotation and a scale of 2.
			Cases.Add({TEXT("particles"),
				[ParticleTemplate](UWorld* World, const FVector& Location) -> UFXSystemComponent*
				{ return FEffectsPool::SpawnEmitterAttached(World, ParticleTemplate, Location, FRotator(0.0, 90.0, 0.0), FVector(2.0)); },
				[ParticleTemplate]() { return Registry().ParticleSystems.Find(ParticleTemplate); }, ParticleTemplate});
			Cases.Add({TEXT("niagara"),
				[NiagaraTemplate](UWorld* World, const FVector& Location) -> UFXSystemComponent*
				{ return FEffectsPool::SpawnEmitterAtLocation(World, NiagaraTemplate, Location, FRotator(0.0, 90.0, 0.0), FVector(2.0)); },
				[NiagaraTemplate]() { return Registry().NiagaraSystems.Find(NiagaraTemplate); }, NiagaraTemplate});
		}

		// Strong references, because the templates are transient objects that nothing else in the
		// test owns and the reuse test runs a garbage collection while it still needs them.
		TStrongObjectPtr<UParticleSystem> Particles;
		TStrongObjectPtr<UNiagaraSystem> Niagara;
		TArray<FKindCase> Cases;
	};
}

TEST(EffectsPool, FinishedComponentWaitsHiddenThenIsReused)
{
	using namespace EffectsPoolTestsPrivate;
	FTestWorld World(EffectsWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ASSERT_NE(PrepareState(World), nullptr);
	// A run of 0.1 seconds is well over after the 0.3 seconds the test advances, which leaves
	// frames for the game state to notice the end.
	FKinds Kinds(0.1f);

	for (const FKindCase& Case : Kinds.Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FVector First(100.0, 0.0, 50.0);
		UFXSystemComponent* Component = Case.Spawn(World.GetWorld(), First);
		ASSERT_NE(Component, nullptr);
		FPooledEffectList* Entry = Case.FindEntry();
		ASSERT_NE(Entry, nullptr);
		EXPECT_EQ(Entry->Template, Case.Template);
		EXPECT_EQ(Entry->World.Get(), World.GetWorld());
		EXPECT_EQ(Entry->InUseList, TArray<UObject*>({Component}));
		// The root set is what carries a pooled component through the collection further down.
		// Auto-destroy has to be off as well, or the component would remove itself at the end of
		// its run and leave nothing to reuse.
		EXPECT_TRUE(Component->IsRooted());
		EXPECT_FALSE(Component->bAutoDestroy);
		EXPECT_TRUE(Component->IsVisible());
		EXPECT_FALSE(Component->HasCompleted());
		EXPECT_TRUE(Component->GetComponentLocation().Equals(First));
		EXPECT_TRUE(Component->GetComponentScale().Equals(FVector(2.0)));

		// The run ends; the game state's tick hands it back; a collection does not take it.
		World.AdvanceSeconds(0.3);
		// RF_NoFlags keeps no object for its flags alone, so the component survives only if it is
		// rooted or referenced.
		CollectGarbage(RF_NoFlags);
		ASSERT_TRUE(IsValid(Component));
		EXPECT_TRUE(Entry->InUseList.IsEmpty());
		EXPECT_EQ(Entry->FreeList, TArray<UObject*>({Component}));
		EXPECT_FALSE(Component->IsVisible());

		const FVector Second(-300.0, 20.0, 0.0);
		// Pointer equality proves the reuse: the second request gets the very component that
		// waited in the free list, now moved to the new location, visible and running again.
		EXPECT_EQ(Case.Spawn(World.GetWorld(), Second), Component);
		EXPECT_TRUE(Entry->FreeList.IsEmpty());
		EXPECT_EQ(Entry->InUseList, TArray<UObject*>({Component}));
		EXPECT_TRUE(Component->IsVisible());
		EXPECT_FALSE(Component->HasCompleted());
		EXPECT_TRUE(Component->GetComponentLocation().Equals(Second));
	}
}

TEST(EffectsPool, RequestsWhilePlayingGetTheirOwnComponents)
{
	using namespace EffectsPoolTestsPrivate;
	FTestWorld World(EffectsWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ASSERT_NE(PrepareState(World), nullptr);
	// Five seconds outlast the two frames between the requests, so the first component is still
	// playing when the second is asked for and cannot be handed out again.
	FKinds Kinds(5.0f);

	for (const FKindCase& Case : Kinds.Cases)
	{
		SCOPED_TRACE(Case.Name);
		UFXSystemComponent* First = Case.Spawn(World.GetWorld(), FVector::ZeroVector);
		World.Step(2);
		UFXSystemComponent* Second = Case.Spawn(World.GetWorld(), FVector::ZeroVector);
		ASSERT_NE(First, nullptr);
		ASSERT_NE(Second, nullptr);
		EXPECT_NE(First, Second);
		FPooledEffectList* Entry = Case.FindEntry();
		ASSERT_NE(Entry, nullptr);
		// The in-use list keeps the order of the requests, so GetFirstInUse gives the component
		// that has been playing longest.
		EXPECT_EQ(Entry->InUseList, TArray<UObject*>({First, Second}));
		EXPECT_EQ(Entry->GetFirstInUse(), First);
		EXPECT_TRUE(Entry->FreeList.IsEmpty());
	}
}

TEST(EffectsPool, ReclaimTakesBackOnlyNiagaraComponentsThatEndedOrLostTheirSystem)
{
	using namespace EffectsPoolTestsPrivate;
	FTestWorld World(EffectsWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ASSERT_NE(PrepareState(World), nullptr);
	TStrongObjectPtr<UNiagaraSystem> System(NewObject<UNiagaraSystem>(GetTransientPackage()));
	// A looping system does not complete by itself, so whatever is reclaimed below was reclaimed
	// because of the change the case made.
	System->bLooping = true;

	struct FCase
	{
		const TCHAR* Name;
		TFunction<void(UNiagaraComponent*)> Change;
		bool bReclaimed;
	};
	const TArray<FCase> Cases = {
		{TEXT("still looping"), [](UNiagaraComponent*) {}, false},
		{TEXT("deactivated"), [](UNiagaraComponent* Component) { Component->DeactivateSystem(); }, true},
		{TEXT("system removed"), [](UNiagaraComponent* Component) { Component->SetAsset(nullptr); }, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UNiagaraComponent* Component = FEffectsPool::SpawnEmitterAtLocation(World.GetWorld(), System.Get(), FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0));
		ASSERT_NE(Component, nullptr);
		Case.Change(Component);
		// The change itself moves nothing between the lists. The frames let the game state's tick
		// run the reclaim.
		World.Step(3);
		const FPooledEffectList* Entry = Registry().NiagaraSystems.Find(System.Get());
		ASSERT_NE(Entry, nullptr);
		// Contains is used instead of comparing whole lists because the looping component of the
		// first case is still in use when the second case runs.
		EXPECT_EQ(Entry->FreeList.Contains(Component), Case.bReclaimed);
		EXPECT_EQ(Entry->InUseList.Contains(Component), !Case.bReclaimed);
		// The next case starts from a fresh component.
		if (Case.bReclaimed)
		{
			// Without this the reclaimed component would sit in the free list and be handed to the
			// next case, still carrying the change made to it here.
			Registry().Clear();
		}
	}
}

TEST(EffectsPool, OptimisationModeDecidesWhetherAnythingSpawns)
{
	using namespace EffectsPoolTestsPrivate;
	FTestWorld World(EffectsWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = PrepareState(World);
	ASSERT_NE(State, nullptr);
	FKinds Kinds(1.0f);

	struct FCase
	{
		EOptimizationMode Mode;
		bool bSpawns;
	};
	// NOWHERE has to come first. The entries made under EVERYWHERE stay in the registry, so in the
	// other order FindEntry would find them and the check for no trace would fail.
	for (const FCase Mode : {FCase{EOptimizationMode::NOWHERE, false}, FCase{EOptimizationMode::EVERYWHERE, true}})
	{
		State->OptimizationConfig.ParticlesSpawn = Mode.Mode;
		for (const FKindCase& Case : Kinds.Cases)
		{
			SCOPED_TRACE(*FString::Printf(TEXT("%s, mode %d"), Case.Name, int32(Mode.Mode)));
			EXPECT_EQ(Case.Spawn(World.GetWorld(), FVector(500.0, 0.0, 0.0)) != nullptr, Mode.bSpawns);
			// A refused request leaves no trace in the registry.
			EXPECT_EQ(Case.FindEntry() != nullptr, Mode.bSpawns);
		}
	}
}

TEST(EffectsPool, EndOfPlayEmptiesEveryRegistryAndLetsTheWorldGo)
{
	using namespace EffectsPoolTestsPrivate;
	// Held by pointer so that the test can end the world in the middle of its body and look at the
	// process-wide registries afterwards.
	TUniquePtr<FTestWorld> World = MakeUnique<FTestWorld>(EffectsWorld());
	ASSERT_TRUE(World->IsValid()) << *World->GetError();
	ASSERT_NE(PrepareState(*World), nullptr);
	UWorld* GameWorld = World->GetWorld();
	// The two durations produce the two states: after 0.3 seconds a 0.1-second run has ended and
	// its component is free, while a 10-second run is still in use. Two durations times two kinds
	// gives the four components counted at the end.
	FKinds Short(0.1f);
	FKinds Long(10.0f);

	// A free and an in-use component of each kind.
	TArray<TWeakObjectPtr<UObject>> Components;
	for (FKinds* Kinds : {&Short, &Long})
	{
		for (const FKindCase& Case : Kinds->Cases)
		{
			Components.Add(Case.Spawn(GameWorld, FVector::ZeroVector));
		}
		World->AdvanceSeconds(0.3);
	}
	ASSERT_EQ(Registry().ParticleSystems.Num(), 2);
	ASSERT_EQ(Registry().NiagaraSystems.Num(), 2);
	EXPECT_EQ(Registry().ParticleSystems.Find(Short.Particles.Get())->FreeList.Num(), 1);

	// A null value is enough in these registries, as is an empty list in the actor pools. The
	// checks after the reset look at the number of entries alone.
	GetRifleShotRegistry().Add(11, nullptr);
	UGameplayAbilityArmorRicochet::GetRicochetRegistry().Add(12, nullptr);
	FEffectsPool::Get().EffectActorPools.Add(AActor::StaticClass(), FPooledEffectList());
	// The managers are process-wide, so these references stay usable after the world is gone,
	// unlike Cover and GameWorld.
	FCoversManager& Covers = FReferencePointsManager::GetCovers();
	ACover* Cover = World->Spawn<ACover>();
	ASSERT_NE(Cover, nullptr);
	Covers.AddPoint(Cover);
	Covers.RequestedLocations.Add(FVector(1.0, 2.0, 3.0));
	UCoverComponent* CoverUser = NewObject<UCoverComponent>(Cover);
	Covers.AddActiveCoverUser(CoverUser);
	FReferencePointsManager& Positions = FReferencePointsManager::GetSpecialShootingPositions();
	Positions.AddPoint(World->Spawn<ASpecialShootingPosition>());
	Positions.RequestedLocations.Add(FVector::ZeroVector);

	// Taken before the reset, because the raw GameWorld pointer must not be followed once the
	// world has been torn down.
	const TWeakObjectPtr<UWorld> WeakWorld(GameWorld);
	World.Reset();

	EXPECT_EQ(GetRifleShotRegistry().Num(), 0);
	EXPECT_EQ(UGameplayAbilityArmorRicochet::GetRicochetRegistry().Num(), 0);
	EXPECT_EQ(FEffectsPool::Get().EffectActorPools.Num(), 0);
	// Counts cannot be negative, so a sum of zero means that the free, occupied and requested
	// lists are each empty.
	EXPECT_EQ(Covers.FreePoints.Num() + Covers.OccupiedPoints.Num() + Covers.RequestedLocations.Num(), 0);
	EXPECT_EQ(Covers.ActiveCoverUsers.Num(), 0);
	EXPECT_EQ(Positions.FreePoints.Num() + Positions.OccupiedPoints.Num() + Positions.RequestedLocations.Num(), 0);
	EXPECT_EQ(FCleanBodiesManager::Get().GetNumBodies(), 0);
	EXPECT_EQ(Registry().ParticleSystems.Num(), 0);
	EXPECT_EQ(Registry().NiagaraSystems.Num(), 0);
	// Nothing stays rooted: every pooled component, free or in use, and the world were collected.
	ASSERT_EQ(Components.Num(), 4);
	for (const TWeakObjectPtr<UObject>& Component : Components)
	{
		// Passing true makes IsValid count objects that are marked for destruction but still in
		// memory. A false result therefore means that the component was really collected.
		EXPECT_FALSE(Component.IsValid(true));
	}
	EXPECT_FALSE(WeakWorld.IsValid(true));
}

TEST(EffectsPool, LightOwnersAreRegisteredOnceAndDroppedWhenGone)
{
	using namespace EffectsPoolTestsPrivate;
	FTestWorld World(EffectsWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ULightOwnersUpdateRateManager* Manager = ULightOwnersUpdateRateManager::Get();
	ASSERT_NE(Manager, nullptr);
	EXPECT_EQ(ULightOwnersUpdateRateManager::Get(), Manager);
	// The manager is rooted and outlives this test's world, so whatever stays registered would be
	// seen by later tests. That is why Kept is unregistered at the end.
	EXPECT_TRUE(Manager->IsRooted());

	AActor* Kept = World.Spawn<AActor>();
	AActor* Destroyed = World.Spawn<AActor>();
	AActor* Unregistered = World.Spawn<AActor>();
	// Kept is listed twice on purpose. Of the four registrations one is a duplicate, one is
	// withdrawn and one belongs to an actor that gets destroyed, which leaves Kept alone, once.
	for (AActor* Actor : {Kept, Kept, Destroyed, Unregistered})
	{
		Manager->RegisterMember(Actor);
	}
	Manager->UnRegisterMember(Unregistered);
	Destroyed->Destroy();
	World.Step(2);

	EXPECT_EQ(Manager->GetMembers(), TArray<TWeakObjectPtr<AActor>>({Kept}));
	Manager->UnRegisterMember(Kept);
}

TEST(ReferencePoints, RemovingFillsTheGapWithTheLastAndReleasesAnOccupiedPoint)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	FReferencePointsManager& Positions = FReferencePointsManager::GetSpecialShootingPositions();
	// The manager is shared by the whole process. Starting from an empty one makes the count of
	// four below depend on this test's own positions.
	Positions.Reset();
	TArray<ASpecialShootingPosition*> Points;
	// Each position registers itself as it begins play.
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Points.Add(World.Spawn<ASpecialShootingPosition>());
	}
	ASSERT_EQ(Positions.FreePoints.Num(), 4);
	APawn* Pawn = World.Spawn<APawn>();
	// Moves the last point to the occupied list by hand and gives it an occupant, which leaves
	// points 0, 1 and 2 free and point 3 occupied.
	Positions.FreePoints.Remove(Points[3]);
	Positions.OccupiedPoints.Add(Points[3]);
	Points[3]->OnOccupied(Pawn);

	// The free list is 0, 1, 2. Removing 0 puts the last element into its slot, giving 2, 1. An
	// order-preserving removal would give 1, 2, so code using this list must not count on its
	// order.
	Positions.RemovePoint(Points[0]);
	EXPECT_EQ(Positions.FreePoints, TArray<TWeakObjectPtr<AReferencePointOnMap>>({Points[2], Points[1]}));
	// An occupied point is found in the other list, and its removal also clears the occupant, so
	// the point no longer refers to the pawn.
	Positions.RemovePoint(Points[3]);
	EXPECT_TRUE(Positions.OccupiedPoints.IsEmpty());
	EXPECT_EQ(Points[3]->GetOccupant(), nullptr);

	EXPECT_EQ(FReferencePointsManager::GetManager(EReferencePointsManager::COVER), &FReferencePointsManager::GetCovers());
	EXPECT_EQ(FReferencePointsManager::GetManager(EReferencePointsManager::SPECIAL_SHOOTING_POS), &Positions);
	EXPECT_EQ(FReferencePointsManager::GetManager(EReferencePointsManager::NOT_DEFINED), nullptr);
	Positions.Reset();
}
