/*
 * Freezes the owning actor and thaws it later, recording what it switches off so that it can be
 * put back. Requests with a reason are checked against the policy, then run at once through
 * PerformActivation or PerformDeactivation, or are queued with ActivationsManager, where the two
 * queued flags stop repeats. An owner that starts switched off waits in PendingInitialDeactivation
 * until a tick freezes it. Each freeze stores in bControllerDisabled how far it went, and the next
 * thaw reads it to undo the same parts, so that flag and the records must stay in step.
 */
#include "LevelFlow/GameplayActivationComponent.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/WaypointSystem.h"
#include "Animation/AnimInstance.h"
#include "Camera/PlayerCameraManager.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/MovementComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/ActorActivationsManager.h"

namespace
{
const FName CustomProfileName(TEXT("Custom"));

// An owner without a health component counts as alive.
bool IsOwnerDead(const AActor* Owner)
{
	const UHealthComponent* Health = Owner ? Owner->FindComponentByClass<UHealthComponent>() : nullptr;
	return Health && !Health->IsAlive();
}

// The components of an actor, copied: restoring or freezing one may add or remove others.
TArray<UActorComponent*> ComponentsOf(const AActor* Actor)
{
	TArray<UActorComponent*> Components;
	if (Actor)
	{
		Actor->GetComponents(Components);
	}
	return Components;
}
}

UGameplayActivationComponent::UGameplayActivationComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	// The tick only carries out the initial deactivation, so twice a second is enough.
	PrimaryComponentTick.TickInterval = 0.5f;
	bAutoActivate = true;
	// The engine calls InitializeComponent only when this is set, and that call resets the guard
	// BeginPlay tests.
	bWantsInitializeComponent = true;
}

void UGameplayActivationComponent::InitializeComponent()
{
	Super::InitializeComponent();
	bPerformedInitialDeactivation = false;
}

void UGameplayActivationComponent::BeginPlay()
{
	Super::BeginPlay();
	// A further BeginPlay without a new InitializeComponent must not register or adjust the state
	// twice.
	if (bPerformedInitialDeactivation)
	{
		return;
	}
	ActivationsManager = UGlobalFunctionLibrary::GetActorActivationsManager(this);
	if (ActivationsManager)
	{
		ActivationsManager->RegisterComponent(this);
	}
	PlayerController = UGameplayStatics::GetPlayerController(this, 0);
	if (APawn* Pawn = Cast<APawn>(GetOwner()))
	{
		MainMesh = UPawnFunctionLibrary::GetMainMesh(Pawn);
	}
	// Starting out activated counts as a manual activation, so OptimizeAfterManualActivation may
	// then freeze the owner automatically. Starting deactivated is only marked here, and the
	// freeze itself is left to the tick.
	if (!bWasManuallyActivated)
	{
		if (ActivationState == EActivationState::Activated)
		{
			bWasManuallyActivated = true;
		}
		else if (ActivationState == EActivationState::Deactivated)
		{
			ActivationState = EActivationState::PendingInitialDeactivation;
		}
	}
	bPerformedInitialDeactivation = true;
}

void UGameplayActivationComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (ActivationsManager)
	{
		ActivationsManager->UnregisterComponent(this);
	}
	bActivationQueued = false;
	bDeactivationQueued = false;
	Super::EndPlay(EndPlayReason);
}

void UGameplayActivationComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (ActivationState == EActivationState::PendingInitialDeactivation)
	{
		// Force passes the policy check in this state whatever the policy is. The freeze moves the
		// state to Deactivated, so later ticks do nothing.
		PerformDeactivation(EActivationReason::Force);
	}
}

// A loaded Deactivated state has not by itself switched off any component, so it goes back to
// pending and the next tick does the actual freeze.
void UGameplayActivationComponent::OnAfterLoad()
{
	if (ActivationState == EActivationState::Deactivated)
	{
		ActivationState = EActivationState::PendingInitialDeactivation;
	}
}

void UGameplayActivationComponent::ActivateOwner(bool bInstant)
{
	ActivateOwnerWithReason(EActivationReason::Manual, bInstant);
}

void UGameplayActivationComponent::DeactivateOwner(bool bInstant)
{
	DeactivateOwnerWithReason(EActivationReason::Manual, bInstant);
}

bool UGameplayActivationComponent::IsPendingManualActivation() const
{
	return ActivationState != EActivationState::Activated && !bWasManuallyActivated;
}

// Runs at once instead of queueing, and only then sets the flag that makes CanActivateWithReason
// refuse even Force. The flag is set even if the policy turned the deactivation down.
void UGameplayActivationComponent::DeactivateOwnerPermanently()
{
	DeactivateOwnerWithReason(EActivationReason::Manual, true);
	bPermanentlyDeactivated = true;
}

// The order ranks the rules: the permanent flag beats Force, and Force beats death, policy and
// current state.
bool UGameplayActivationComponent::CanActivateWithReason(EActivationReason Reason) const
{
	if (bPermanentlyDeactivated)
	{
		return false;
	}
	if (Reason == EActivationReason::Force)
	{
		return true;
	}
	if (IsOwnerDead(GetOwner()))
	{
		return false;
	}
	return IsSwitchAllowedByPolicy(Reason, ActivationState != EActivationState::Activated);
}

// Unlike activation, Force is special only for the initial freeze. On an owner already activated
// it goes through the policy, so OnlyManualActivation refuses it.
bool UGameplayActivationComponent::CanDeactivateWithReason(EActivationReason Reason) const
{
	if (Reason == EActivationReason::Force && ActivationState == EActivationState::PendingInitialDeactivation)
	{
		return true;
	}
	return IsSwitchAllowedByPolicy(Reason, ActivationState == EActivationState::Activated);
}

// bStateAllows tells whether the switch would change anything. Under OptimizeAfterManualActivation
// an Automatic request is refused while bWasManuallyActivated is false, whereas a Manual one
// passes.
bool UGameplayActivationComponent::IsSwitchAllowedByPolicy(EActivationReason Reason, bool bStateAllows) const
{
	switch (GetEffectivePolicy())
	{
	case EActivationPolicy::OptimizeAfterManualActivation:
		return bStateAllows && (bWasManuallyActivated || Reason == EActivationReason::Manual);
	case EActivationPolicy::OnlyManualActivation:
		return bStateAllows && Reason == EActivationReason::Manual;
	case EActivationPolicy::AlwaysOptimize:
		return bStateAllows;
	default:
		return false;
	}
}

void UGameplayActivationComponent::ActivateOwnerWithReason(EActivationReason Reason, bool bInstant)
{
	if (!CanActivateWithReason(Reason))
	{
		return;
	}
	// Without a manager there is no queue, so bInstant makes no difference.
	if (!ActivationsManager)
	{
		PerformActivation(Reason);
		return;
	}
	// The opposite request is withdrawn first, so the latest accepted request wins and a queued
	// deactivation cannot undo this activation.
	ActivationsManager->CancelPendingDeactivation(this);
	bDeactivationQueued = false;
	if (bInstant)
	{
		PerformActivation(Reason);
	}
	else if (!bActivationQueued)
	{
		// While one request is queued, further ones are dropped, and the queued one keeps its
		// first reason.
		ActivationsManager->RequestActivation(this, Reason);
		bActivationQueued = true;
	}
}

void UGameplayActivationComponent::DeactivateOwnerWithReason(EActivationReason Reason, bool bInstant)
{
	if (CanDeactivateWithReason(Reason))
	{
		if (!ActivationsManager)
		{
			PerformDeactivation(Reason);
		}
		else
		{
			ActivationsManager->CancelPendingActivation(this);
			bActivationQueued = false;
			if (bInstant)
			{
				PerformDeactivation(Reason);
			}
			else if (!bDeactivationQueued)
			{
				ActivationsManager->RequestDeactivation(this, Reason);
				bDeactivationQueued = true;
			}
		}
	}
	// Switched off by hand, an actor stays off until it is switched on by hand again.
	if (Reason == EActivationReason::Manual)
	{
		// This runs even when the deactivation was refused, for example because the owner was
		// already off. AlwaysOptimize would let an Automatic request switch the owner on again, so
		// it is overridden, and clearing bWasManuallyActivated then makes the policy refuse such
		// requests.
		if (ActivationPolicy == EActivationPolicy::AlwaysOptimize)
		{
			ActivationPolicyOverride = EActivationPolicy::OptimizeAfterManualActivation;
		}
		if (GetEffectivePolicy() == EActivationPolicy::OptimizeAfterManualActivation)
		{
			bWasManuallyActivated = false;
		}
	}
}

// The answer depends on bWasManuallyActivated, so PerformActivation and PerformDeactivation change
// that flag only after their visibility steps. Under OnlyManualActivation the owner is hidden even
// without the hide option; under AlwaysOptimize only with it.
bool UGameplayActivationComponent::ShouldChangeVisibility() const
{
	if (OptimizationParams.bShouldHideOwnerWhenOptimized)
	{
		return true;
	}
	const EActivationPolicy Policy = GetEffectivePolicy();
	const bool bOptimized = Policy == EActivationPolicy::AlwaysOptimize || (Policy == EActivationPolicy::OptimizeAfterManualActivation && bWasManuallyActivated);
	return !bOptimized;
}

void UGameplayActivationComponent::PerformActivation(EActivationReason Reason)
{
	AActor* Owner = GetOwner();
	if (ActivationState == EActivationState::PendingInitialDeactivation)
	{
		// Never frozen: nothing to restore and nothing to announce.
		ActivationState = EActivationState::Activated;
		if (Reason == EActivationReason::Manual)
		{
			bWasManuallyActivated = true;
		}
		bActivationQueued = false;
		return;
	}
	// Checked again because the owner may have died or changed state since the request was
	// accepted. Force skips this check but not the permanent flag below.
	if (Reason != EActivationReason::Force && !CanActivateWithReason(Reason))
	{
		return;
	}
	if (bPermanentlyDeactivated || !Owner)
	{
		return;
	}
	PruneStaleRecords();
	const TArray<UActorComponent*> Components = ComponentsOf(Owner);
	for (UActorComponent* Component : Components)
	{
		// Passing the value stored by the last freeze leaves alone the movement components which
		// that freeze left running.
		RestoreComponent(Component, bControllerDisabled);
	}
	if (ShouldChangeVisibility())
	{
		RestoreVisibility(Components);
	}
	if (ShouldChangeVisibility())
	{
		UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(Owner, false, false);
	}
	Owner->SetActorTickEnabled(bTickWasEnabled);
	// Collision and controller were switched off only under this flag; otherwise
	// bCollisionWasEnabled holds nothing from this freeze.
	if (bControllerDisabled)
	{
		Owner->SetActorEnableCollision(bCollisionWasEnabled);
		if (AController* Controller = Owner->GetInstigatorController())
		{
			Controller->SetActorTickEnabled(true);
			for (UActorComponent* Component : ComponentsOf(Controller))
			{
				RestoreComponent(Component, true);
			}
		}
	}
	ActivationState = EActivationState::Activated;
	if (Reason == EActivationReason::Manual)
	{
		bWasManuallyActivated = true;
	}
	bActivationQueued = false;
	LastReason = Reason;
	// Announced last, so listeners find the owner fully restored and the state already updated.
	OnActivatedOwner.Broadcast(Owner);
}

void UGameplayActivationComponent::PerformDeactivation(EActivationReason Reason)
{
	AActor* Owner = GetOwner();
	if (!Owner || !CanDeactivateWithReason(Reason))
	{
		return;
	}
	PruneStaleRecords();
	// Decided once and stored, because the camera or the waypoint state may give another answer by
	// the time of the thaw.
	bControllerDisabled = ShouldDisableController(Reason);
	const TArray<UActorComponent*> Components = ComponentsOf(Owner);
	if (ShouldChangeVisibility())
	{
		// Every flag is taken before any is changed: hiding a parent hides its children too.
		for (UActorComponent* Component : Components)
		{
			USceneComponent* Scene = Cast<USceneComponent>(Component);
			if (Scene && Component != this && (bControllerDisabled || !Component->IsA<UMovementComponent>()))
			{
				// The component's own flag: its hidden-in-game state is not ours to record.
				VisibilityStates.Add(TWeakObjectPtr<UActorComponent>(Component), Scene->GetVisibleFlag());
			}
		}
	}
	for (UActorComponent* Component : Components)
	{
		FreezeComponent(Component, bControllerDisabled);
	}
	if (ShouldChangeVisibility())
	{
		UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(Owner, true, false);
	}
	// Read before it is switched off, so an owner that did not tick beforehand does not start
	// ticking after the thaw.
	bTickWasEnabled = Owner->IsActorTickEnabled();
	Owner->SetActorTickEnabled(false);
	if (bControllerDisabled)
	{
		bCollisionWasEnabled = Owner->GetActorEnableCollision();
		Owner->SetActorEnableCollision(false);
		const APawn* Pawn = Cast<APawn>(Owner);
		if (AController* Controller = Pawn ? Pawn->GetController() : nullptr)
		{
			Controller->SetActorTickEnabled(false);
			for (UActorComponent* Component : ComponentsOf(Controller))
			{
				FreezeComponent(Component, true);
			}
		}
	}
	ActivationState = EActivationState::Deactivated;
	if (Reason == EActivationReason::Manual)
	{
		bWasManuallyActivated = false;
	}
	bDeactivationQueued = false;
	LastReason = Reason;
	// A dead owner is frozen like any other, but listeners are not told.
	if (!IsOwnerDead(Owner))
	{
		OnDeactivatedOwner.Broadcast(Owner);
	}
}

// Tells whether a freeze also takes the controller, the movement components and the owner's
// collision. Only an Automatic freeze of a pawn can spare them, and then only if the pawn is near
// enough and following a waypoint.
bool UGameplayActivationComponent::ShouldDisableController(EActivationReason Reason) const
{
	const APawn* Pawn = Cast<APawn>(GetOwner());
	if (!Pawn || Reason != EActivationReason::Automatic)
	{
		return true;
	}
	const float MaxDistance = OptimizationParams.ForceDisableControllerAfterDistance;
	const APlayerController* Player = PlayerController.Get();
	if (MaxDistance > 0.f && Player && Player->PlayerCameraManager)
	{
		const FVector Delta = Player->PlayerCameraManager->GetCameraLocation() - GetOwnerLocation();
		// Height is ignored and squares are compared to save a root. With a limit of 3000, an
		// offset of (1800, 2400) gives exactly 9000000, which is not less than the limit squared,
		// so the controller is disabled. A limit of zero or below turns the test off.
		const float DistanceSquared = float(Delta.X * Delta.X + Delta.Y * Delta.Y);
		if (!(DistanceSquared < MaxDistance * MaxDistance))
		{
			return true;
		}
	}
	if (OptimizationParams.ActivationControllerPolicy != EActivationControllerPolicy::DisableIfNotFollowingWaypoint)
	{
		return true;
	}
	const ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
	const UWaypointSystem* Waypoints = Controller ? Controller->WaypointSystem.Get() : nullptr;
	// A controller that is not an ABaseAIController, or has no waypoint system, ends up here too
	// and is disabled.
	if (!Waypoints || Waypoints->State == EWaypointSystemState::STOPPED || Waypoints->State == EWaypointSystemState::ABORTING
		|| !Waypoints->CurrentWaypoint.IsValid())
	{
		return true;
	}
	return false;
}

FVector UGameplayActivationComponent::GetOwnerLocation() const
{
	// The bone is preferred to the root because a skeletal body can move away from its actor's
	// root.
	if (const USkeletalMeshComponent* Mesh = MainMesh.Get())
	{
		return Mesh->GetSocketLocation(LocationBoneName);
	}
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

// Thawing leaves records in place and the next freeze overwrites them, so entries of destroyed
// components would otherwise pile up. RemoveCurrent keeps the iterator valid while entries are
// removed.
void UGameplayActivationComponent::PruneStaleRecords()
{
	const auto Prune = [](auto& Records)
	{
		for (auto It = Records.CreateIterator(); It; ++It)
		{
			if (!It.Key().IsValid())
			{
				It.RemoveCurrent();
			}
		}
	};
	Prune(PrimitiveStates);
	Prune(AnimClasses);
	Prune(VisibilityStates);
	Prune(ComponentStates);
}

void UGameplayActivationComponent::RestoreComponent(UActorComponent* Component, bool bWithController)
{
	if (!Component || Component == this)
	{
		return;
	}
	if (!bWithController && Component->IsA<UMovementComponent>())
	{
		return;
	}
	const TWeakObjectPtr<UActorComponent> Key(Component);
	if (USkeletalMeshComponent* Mesh = Cast<USkeletalMeshComponent>(Component))
	{
		if (const TWeakObjectPtr<UClass>* Recorded = AnimClasses.Find(Key))
		{
			// The class is held weakly and may be gone by now, in which case the mesh is left
			// without one. Setting a class makes a new animation instance, so animation starts
			// afresh instead of resuming.
			UClass* AnimClass = Recorded->Get();
			Mesh->SetAnimInstanceClass(AnimClass && AnimClass->IsChildOf(UAnimInstance::StaticClass()) ? AnimClass : nullptr);
		}
		Mesh->ResumeClothingSimulation();
	}
	if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
	{
		if (const FPrimitiveRecord* Record = PrimitiveStates.Find(Key))
		{
			Primitive->SetSimulatePhysics(Record->bSimulatedPhysics);
			// Custom means the settings match no named profile, so there is none to load; the
			// freeze changed only the enabled state, and putting that back is enough. A named
			// profile is applied again as a whole.
			if (Record->CollisionProfileName == CustomProfileName)
			{
				Primitive->SetCollisionEnabled(Record->CollisionEnabled);
			}
			else
			{
				Primitive->SetCollisionProfileName(Record->CollisionProfileName, true);
			}
			Primitive->SetGenerateOverlapEvents(Record->bGeneratedOverlapEvents);
		}
	}
	if (const FComponentRecord* Record = ComponentStates.Find(Key))
	{
		if (Record->bWasActive)
		{
			Component->Activate(true);
		}
		// Set after Activate, which turns ticking on by itself and would override a recorded
		// false.
		Component->SetComponentTickEnabled(Record->bTickWasEnabled);
	}
	else
	{
		// A component without a record, such as one added during the freeze, is simply started.
		Component->Activate(true);
	}
}

void UGameplayActivationComponent::RestoreVisibility(const TArray<UActorComponent*>& Components)
{
	// Components without a record are shown with their children first; every recorded one then
	// gets its own flag back, so a parent's propagation never overrides a child's record.
	TArray<TPair<USceneComponent*, bool>> Recorded;
	for (UActorComponent* Component : Components)
	{
		USceneComponent* Scene = Cast<USceneComponent>(Component);
		// This must match the filter that recorded the flags in PerformDeactivation, or a
		// component skipped there would count as unrecorded and be shown.
		if (!Scene || Component == this || (!bControllerDisabled && Component->IsA<UMovementComponent>()))
		{
			continue;
		}
		if (const bool* WasVisible = VisibilityStates.Find(TWeakObjectPtr<UActorComponent>(Component)))
		{
			Recorded.Add({Scene, *WasVisible});
		}
		else
		{
			Scene->SetVisibility(true, true);
		}
	}
	for (const TPair<USceneComponent*, bool>& Entry : Recorded)
	{
		Entry.Key->SetVisibility(Entry.Value, false);
	}
}

void UGameplayActivationComponent::FreezeComponent(UActorComponent* Component, bool bWithController)
{
	if (!Component || Component == this)
	{
		return;
	}
	if (!bWithController && Component->IsA<UMovementComponent>())
	{
		return;
	}
	const TWeakObjectPtr<UActorComponent> Key(Component);
	if (USkeletalMeshComponent* Mesh = Cast<USkeletalMeshComponent>(Component))
	{
		Mesh->SuspendClothingSimulation();
		// Only a mesh driven by an animation blueprint has a class to record and clear; in other
		// modes its animation setup is left alone.
		if (Mesh->GetAnimationMode() == EAnimationMode::AnimationBlueprint && Mesh->GetAnimClass())
		{
			AnimClasses.Add(Key, Mesh->GetAnimClass().Get());
			Mesh->SetAnimInstanceClass(nullptr);
		}
	}
	if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
	{
		FPrimitiveRecord& Record = PrimitiveStates.Add(Key);
		// Everything is read before anything is changed: SetCollisionEnabled turns the profile
		// name into Custom, so reading it afterwards would lose the real profile.
		Record.CollisionEnabled = Primitive->GetCollisionEnabled();
		Record.bSimulatedPhysics = Primitive->IsSimulatingPhysics();
		Record.CollisionProfileName = Primitive->GetCollisionProfileName();
		Record.bGeneratedOverlapEvents = Primitive->GetGenerateOverlapEvents();
		Primitive->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		Primitive->SetSimulatePhysics(false);
		Primitive->SetGenerateOverlapEvents(false);
	}
	if (ShouldChangeVisibility())
	{
		if (USceneComponent* Scene = Cast<USceneComponent>(Component))
		{
			Scene->SetVisibility(false, true);
		}
	}
	// Add replaces an earlier record for the component, so a second freeze without a thaw between
	// would store the frozen values as those to restore. CanDeactivateWithReason prevents this by
	// accepting only Activated or PendingInitialDeactivation.
	FComponentRecord& Record = ComponentStates.Add(Key);
	Record.bWasActive = Component->IsActive();
	Record.bTickWasEnabled = Component->IsComponentTickEnabled();
	Component->SetComponentTickEnabled(false);
	Component->Deactivate();
}
