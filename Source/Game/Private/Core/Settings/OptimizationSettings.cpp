/*
 * Works from a config pointer and a weak world pointer, both handed over by Initialize. The spawn
 * queries map an EOptimizationMode, and where needed a projection through the first player's view,
 * to a yes or no, and answer yes while no config is set. Physics components queue up through
 * RegisterPhysicsActor, and Tick later stops or drops them. The start-up preset writes into the
 * same config the queries read, then walks the world's actors to update meshes, bodies and
 * activation components. Calls that change the config or the world do nothing while the one they
 * need is missing.
 */
#include "Core/Settings/OptimizationSettings.h"

#include "Components/PrimitiveComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "EngineUtils.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "PhysicsEngine/BodyInstance.h"
#include "Player/FPPCharacter.h"
#include "Save/SaveLoadObjectInterface.h"

namespace OptimizationSettingsPrivate
{
FAnimationOptimizationSettings MakeAnimationSettings(bool bEnable, TArray<float> Thresholds, float NonRenderedRate, bool bInterpolate, EVisibilityBasedAnimTickOption TickOption)
{
	FAnimationOptimizationSettings Settings;
	Settings.bEnableUpdateRateOptimizations = bEnable;
	// Thresholds arrives by value, so its storage can be moved into the settings instead of copied
	// a second time.
	Settings.BaseVisibleDistanceFactorThesholds = MoveTemp(Thresholds);
	Settings.BaseNonRenderedUpdateRate = NonRenderedRate;
	Settings.bInterpolateSkippedFrames = bInterpolate;
	Settings.VisibilityBasedAnimTickOption = TickOption;
	return Settings;
}

// A body without physics may be a severed piece that only destruction gets rid of; characters
// and saved actors must survive it, so they only stop simulating.
bool MayDestroyOwnerForMissingBody(const AActor* Owner)
{
	// A null owner gives false, which sends the caller to the branch that only stops the
	// simulation. The interface is looked up on the class, so it is also found when a Blueprint
	// class implements it.
	return Owner && !Owner->IsA<ACharacter>() && !Owner->GetClass()->ImplementsInterface(USaveLoadObjectInterface::StaticClass());
}

// One empty slot or one body without a valid physics instance is enough for true; a mesh with no
// bodies at all gives false.
bool HasBodyWithoutPhysics(USkeletalMeshComponent* SkeletalMesh)
{
	FSkeletalBodies& Bodies = SkeletalMesh->GetSkeletalBodies();
	for (int32 Index = 0; Index < Bodies.GetNumBodies(); ++Index)
	{
		const FBodyInstance* Body = Bodies.GetBodyInstanceByIndex(Index);
		if (!Body || !Body->IsValidBodyInstance())
		{
			return true;
		}
	}
	return false;
}
}

FOptimizationConfig::FOptimizationConfig()
{
	using OptimizationSettingsPrivate::MakeAnimationSettings;
	// The order of these five calls is the lookup key: ApplyAnimUpdateRatePreset uses the mode's
	// enum value as the index, so Off (0) must come first and Performance (4) last. A new mode
	// needs its entry at the matching position.
	AnimationOptimizationModeSettings.Add(MakeAnimationSettings(false, {}, 4.0f, false, EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones));
	AnimationOptimizationModeSettings.Add(MakeAnimationSettings(true, {0.12f, 0.06f}, 4.0f, false, EVisibilityBasedAnimTickOption::AlwaysTickPose));
	AnimationOptimizationModeSettings.Add(MakeAnimationSettings(true, {0.24f, 0.12f}, 8.0f, true, EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered));
	AnimationOptimizationModeSettings.Add(MakeAnimationSettings(true, {0.5f, 0.25f, 0.125f, 0.05f}, 12.0f, true, EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered));
	AnimationOptimizationModeSettings.Add(MakeAnimationSettings(true, {0.6f, 0.4f, 0.2f, 0.1f, 0.05f}, 16.0f, true, EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered));
}

UOptimizationSettings::UOptimizationSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UOptimizationSettings::Initialize(FOptimizationConfig* InConfig, UWorld* InWorld)
{
	// The config is neither copied nor owned, so it has to outlive this object or be replaced by
	// another Initialize call. The world is held weakly and reads as null once it is gone.
	Config = InConfig;
	World = InWorld;
}

UWorld* UOptimizationSettings::GetWorld() const
{
	return World.Get();
}

bool UOptimizationSettings::ShouldSpawnEffectAtLocation(const FVector& Location) const
{
	// Without a config nothing is restricted, so the effect spawns.
	return !Config || ShouldSpawnInMode(Config->HitEffectsSpawn, Location);
}

bool UOptimizationSettings::ShouldSpawnParticlesAtLocation(const FVector& Location) const
{
	return !Config || ShouldSpawnInMode(Config->ParticlesSpawn, Location);
}

bool UOptimizationSettings::ShouldSpawnProjectile(const FVector& Location, const AActor* /*Owner*/, const APawn* Instigator, bool bForce) const
{
	// Force is tested before the mode, so a forced projectile spawns even under NOWHERE.
	if (bForce || !Config)
	{
		return true;
	}
	const FProjectileOptimizationConfig& Projectiles = Config->ProjectileOptimization;
	switch (Projectiles.ProjectilesSpawn)
	{
	case EOptimizationMode::NOWHERE:
		return false;
	case EOptimizationMode::EVERYWHERE:
		return true;
	// ONLY_IN_VIEWPORT lands here and is decided by the viewport tests below.
	default:
		break;
	}
	// Without a viewport to judge by (headless, no player yet) nothing is held back.
	APlayerController* PlayerController = UGameplayStatics::GetPlayerController(World.Get(), 0);
	int32 Width = 0;
	int32 Height = 0;
	if (PlayerController)
	{
		PlayerController->GetViewportSize(Width, Height);
	}
	// The size must be tested before the location: with a 0 by 0 viewport IsLocationOnScreen is
	// false for every point, since no X is both above 0 and at most 0.
	if (Width <= 0 || Height <= 0 || IsLocationOnScreen(Location))
	{
		return true;
	}
	const FOutOfViewportSpecialisation& OutOfView = Projectiles.OutOfViewportSpecialization;
	if (!Instigator)
	{
		// Scripted shots (no shooter) are meant to be seen wherever they fly.
		return true;
	}
	// With bFPP off, a player's off-screen shot falls through to the last return, which is false
	// for a player-controlled instigator.
	if (OutOfView.bFPP && Instigator->IsPlayerControlled())
	{
		return true;
	}
	// A pawn that shoots has been seen by someone: only the player's own shots are told apart.
	return OutOfView.bSeenPawn && !Instigator->IsPlayerControlled();
}

bool UOptimizationSettings::ShouldSpawnInMode(EOptimizationMode Mode, const FVector& Location) const
{
	switch (Mode)
	{
	case EOptimizationMode::NOWHERE:
		return false;
	case EOptimizationMode::EVERYWHERE:
		return true;
	default:
		return IsLocationOnScreen(Location);
	}
}

bool UOptimizationSettings::IsLocationOnScreen(const FVector& Location) const
{
	// Only the projected point counts, not whether the projection reports success.
	APlayerController* PlayerController = UGameplayStatics::GetPlayerController(World.Get(), 0);
	if (!PlayerController)
	{
		// With no player view to project through, the point counts as visible, so ONLY_IN_VIEWPORT
		// does not hold spawns back.
		return true;
	}
	int32 Width = 0;
	int32 Height = 0;
	PlayerController->GetViewportSize(Width, Height);
	FVector2D ScreenLocation(0.0, 0.0);
	PlayerController->ProjectWorldLocationToScreen(Location, ScreenLocation);
	// The left and top edges are excluded, so a point still at its initial 0,0 counts as off
	// screen. In a 1920 by 1080 viewport, 1920,1080 is on screen and 0,500 is not.
	return ScreenLocation.X > 0.0 && ScreenLocation.X <= double(Width) && ScreenLocation.Y > 0.0 && ScreenLocation.Y <= double(Height);
}

void UOptimizationSettings::RegisterPhysicsActor(UPrimitiveComponent* Component)
{
	// The switch is read only on registration; entries already tracked are still processed by Tick
	// after it is turned off.
	if (Config && Config->PhysicsObjectsOptimization.bAutomaticallyPutPhysicsObjectsToSleep)
	{
		TrackedPhysicsActors.Add(FTrackedPhysicsActor{Component, 0.0f});
	}
}

void UOptimizationSettings::Tick(float DeltaSeconds)
{
	// Puts to sleep the tracked bodies that simulated past the minimum time and slowed down.
	if (!Config)
	{
		return;
	}
	const float Speed = Config->PhysicsObjectsOptimization.SpeedThatForcesObjectToSleep;
	const float MinTime = Config->PhysicsObjectsOptimization.MinimumPhysicsActivityTime;
	// Walking backwards lets RemoveAtSwap fill the gap with the last entry, which this pass has
	// already visited, so no entry is skipped.
	for (int32 Index = TrackedPhysicsActors.Num() - 1; Index >= 0; --Index)
	{
		FTrackedPhysicsActor& Entry = TrackedPhysicsActors[Index];
		UPrimitiveComponent* Component = Entry.Component.Get();
		if (Component && Component->IsSimulatingPhysics())
		{
			Entry.SimulatedSeconds += DeltaSeconds;
			// The time must be exceeded, not just reached: with the default of 5 seconds, an entry
			// at exactly 5.0 waits for another tick.
			if (Entry.SimulatedSeconds <= MinTime)
			{
				continue;
			}
			// Squared values avoid a square root. With the default speed of 10 the limit is 100: a
			// body at 9 (81) goes on to be stopped, one at exactly 10 stays tracked.
			if (Component->GetPhysicsLinearVelocity().SizeSquared() >= double(Speed) * double(Speed))
			{
				continue;
			}
			USkeletalMeshComponent* SkeletalMesh = Cast<USkeletalMeshComponent>(Component);
			AActor* Owner = Component->GetOwner();
			if (SkeletalMesh && OptimizationSettingsPrivate::HasBodyWithoutPhysics(SkeletalMesh) && OptimizationSettingsPrivate::MayDestroyOwnerForMissingBody(Owner))
			{
				Owner->Destroy();
			}
			else
			{
				Component->SetSimulatePhysics(false);
			}
		}
		// Reached when the component is gone, no longer simulates, or was just dealt with above.
		// One that starts simulating again has to be registered anew and counts from zero.
		TrackedPhysicsActors.RemoveAtSwap(Index);
	}
}

void UOptimizationSettings::ApplyReasonableGameplayOptimizations()
{
	if (!Config)
	{
		return;
	}
	// These writes change the caller's config in place, so the spawn queries follow the new modes
	// from the next call.
	Config->AIMovement = EOptimizationMode::ONLY_IN_VIEWPORT;
	Config->HitEffectsSpawn = EOptimizationMode::ONLY_IN_VIEWPORT;
	Config->ProjectileOptimization.ProjectilesSpawn = EOptimizationMode::ONLY_IN_VIEWPORT;
	Config->ProjectilesMovement = EOptimizationMode::ONLY_IN_VIEWPORT;
	Config->ParticlesSpawn = EOptimizationMode::ONLY_IN_VIEWPORT;
	Config->ProjectileOptimization.OutOfViewportSpecialization.bFPP = true;
	Config->ProjectileOptimization.OutOfViewportSpecialization.bSeenPawn = true;
	// Quality has the value 2 and so picks the third entry, which by default has thresholds 0.24
	// and 0.12 and a non-rendered rate of 8.
	SetAnimationOptimizationMode(EAnimationUpdateRatePramsEfficiencyMode::Quality);
	// Tracked bodies stopped here leave the list on the next Tick, because they no longer
	// simulate.
	StopAllPhysicsSimulation();
	Config->bUseEQSInTheGame = true;
	Config->PhysicsObjectsOptimization.bAutomaticallyPutPhysicsObjectsToSleep = true;
	AddGameplayActivationComponents();
}

void UOptimizationSettings::SetAnimationOptimizationMode(EAnimationUpdateRatePramsEfficiencyMode Mode)
{
	if (!Config)
	{
		return;
	}
	// Stored before the world is checked, so the choice is kept without a world and
	// ApplyPreferredAnimUpdateRatePreset can give it to meshes handled later.
	Config->PreferredAnimationUpdateRatePramsEfficiencyMode = Mode;
	UWorld* CurrentWorld = World.Get();
	if (!CurrentWorld)
	{
		return;
	}
	for (TActorIterator<AActor> It(CurrentWorld); It; ++It)
	{
		TArray<USkinnedMeshComponent*> Meshes;
		It->GetComponents(Meshes);
		for (USkinnedMeshComponent* Mesh : Meshes)
		{
			ApplyAnimUpdateRatePreset(Mode, Mesh);
		}
	}
}

void UOptimizationSettings::ApplyAnimUpdateRatePreset(EAnimationUpdateRatePramsEfficiencyMode Mode, USkinnedMeshComponent* Component) const
{
	// A configuration edited down to fewer entries leaves the mesh as it is.
	const int32 EntryIndex = int32(Mode);
	if (!Config || !Component || !Config->AnimationOptimizationModeSettings.IsValidIndex(EntryIndex))
	{
		return;
	}
	const FAnimationOptimizationSettings& Entry = Config->AnimationOptimizationModeSettings[EntryIndex];
	Component->VisibilityBasedAnimTickOption = Entry.VisibilityBasedAnimTickOption;
	Component->bEnableUpdateRateOptimizations = Entry.bEnableUpdateRateOptimizations;
	// The parameters are reached through a pointer that may be null; the mesh then gets only the
	// two settings above.
	if (FAnimUpdateRateParameters* Params = Component->AnimUpdateRateParams)
	{
		Params->BaseVisibleDistanceFactorThesholds = Entry.BaseVisibleDistanceFactorThesholds;
		Params->BaseNonRenderedUpdateRate = int32(Entry.BaseNonRenderedUpdateRate);
		Params->bInterpolateSkippedFrames = Entry.bInterpolateSkippedFrames;
	}
}

void UOptimizationSettings::ApplyPreferredAnimUpdateRatePreset(USkinnedMeshComponent* Component) const
{
	if (Config)
	{
		ApplyAnimUpdateRatePreset(Config->PreferredAnimationUpdateRatePramsEfficiencyMode, Component);
	}
}

void UOptimizationSettings::StopAllPhysicsSimulation()
{
	UWorld* CurrentWorld = World.Get();
	if (!CurrentWorld)
	{
		return;
	}
	for (TActorIterator<AActor> It(CurrentWorld); It; ++It)
	{
		TArray<UPrimitiveComponent*> Primitives;
		It->GetComponents(Primitives);
		for (UPrimitiveComponent* Primitive : Primitives)
		{
			// Bodies that do not simulate are left untouched.
			if (Primitive && Primitive->IsSimulatingPhysics())
			{
				Primitive->SetSimulatePhysics(false);
			}
		}
	}
}

void UOptimizationSettings::AddGameplayActivationComponents()
{
	// Every ticking gameplay actor gets an activation component so the activations manager can
	// switch it off; framework actors and the player are left alone.
	UWorld* CurrentWorld = World.Get();
	if (!CurrentWorld)
	{
		return;
	}
	// The actors are gathered first so that no component is created or registered while the world
	// iterator is running.
	TArray<AActor*> Candidates;
	for (TActorIterator<AActor> It(CurrentWorld); It; ++It)
	{
		Candidates.Add(*It);
	}
	for (AActor* Actor : Candidates)
	{
		// Validity is checked here because registering a component on an earlier candidate may run
		// code that destroys a later one.
		if (!IsValid(Actor) || Actor->IsA<AGameStateBase>() || Actor->IsA<AGameModeBase>() || Actor->IsA<AController>() || Actor->IsA<AFPPCharacter>())
		{
			continue;
		}
		// Skipping actors on which the lookup finds one keeps a repeated call from adding another.
		if (GetComponentByNameOrClass<UGameplayActivationComponent>(Actor))
		{
			continue;
		}
		bool bTicks = Actor->PrimaryActorTick.IsTickFunctionEnabled();
		// An actor whose own tick is off still qualifies if at least one of its components ticks.
		if (!bTicks)
		{
			TArray<UActorComponent*> Components;
			Actor->GetComponents(Components);
			for (const UActorComponent* Component : Components)
			{
				if (Component && Component->PrimaryComponentTick.IsTickFunctionEnabled())
				{
					bTicks = true;
					break;
				}
			}
		}
		if (!bTicks)
		{
			continue;
		}
		// The actor is passed as the outer, which is how the new component gets its owner; it
		// takes no part in the world until it is registered below.
		UGameplayActivationComponent* ActivationComponent = NewObject<UGameplayActivationComponent>(Actor, UGameplayActivationComponent::StaticClass(), TEXT("DynamicGameplayActivationCompontnent"));
		if (ActivationComponent)
		{
			ActivationComponent->RegisterComponent();
		}
	}
}
