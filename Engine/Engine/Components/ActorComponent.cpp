/*
 * Runs a component's life from construction to garbage: joining an owner, registering with a
 * world, activating, ticking, beginning and ending play, and being destroyed. Registration is the
 * hub: it sets the world, fires OnRegister, tells the navigation system and then catches up with
 * whatever the owner has already gone through. The state flags (registered, initialized, begun
 * play, being destroyed) guard each step, so teardown can start from DestroyComponent or from
 * garbage collection without repeating work. Overrides of the lifecycle methods have to call their
 * parent, because the base versions set and clear those flags.
 */
#include "Components/ActorComponent.h"

#include "AI/Navigation/NavigationSystemBase.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY(LogActorComponent);

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bAutoRegister(true)
	, bAutoActivate(false)
	, bWantsInitializeComponent(false)
	, bTickInEditor(false)
	, bIsActive(false)
	, bCanEverAffectNavigation(false)
	, bRegistered(false)
	, bHasBeenCreated(false)
	, bHasBeenInitialized(false)
	, bHasBegunPlay(false)
	, bIsBeingDestroyed(false)
{
	// Null when no actor is in the outer chain; PostInitProperties then looks once more.
	OwnerPrivate = GetTypedOuter<AActor>();
	// Primitive components shape the navigation unless their class opts out in its constructor.
	bCanEverAffectNavigation = GetClass() && GetClass()->IsChildOf(UPrimitiveComponent::StaticClass());
	PrimaryComponentTick.TickGroup = TG_DuringPhysics;
	PrimaryComponentTick.bTickEvenWhenPaused = false;
	// Ticking is opt-in. While this stays false, enabling the tick, adding prerequisites and
	// registering the tick function all do nothing.
	PrimaryComponentTick.bCanEverTick = false;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	if (!OwnerPrivate)
	{
		OwnerPrivate = GetTypedOuter<AActor>();
	}
	// Instance components join their owner when it adds them.
	if (OwnerPrivate && CreationMethod != EComponentCreationMethod::Instance)
	{
		OwnerPrivate->AddOwnedComponent(this);
	}
}

// Teardown for a component collected while still in use. After DestroyComponent the flags are
// already cleared, so these steps are skipped.
void UActorComponent::BeginDestroy()
{
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	if (bRegistered)
	{
		ExecuteUnregisterEvents();
	}
	WorldPrivate = nullptr;
	// Owner and component may be collected together; an unreachable owner's list is left alone.
	if (OwnerPrivate && !OwnerPrivate->IsUnreachable())
	{
		OwnerPrivate->RemoveOwnedComponent(this);
	}
	Super::BeginDestroy();
}

// The world given at registration wins. Before registration, or after it ends, the answer comes
// from the owner, then from the outer chain.
UWorld* UActorComponent::GetWorld() const
{
	if (WorldPrivate)
	{
		return WorldPrivate;
	}
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	if (AActor* Owner = GetOwner())
	{
		return Owner->GetWorld();
	}
	return Super::GetWorld();
}

ULevel* UActorComponent::GetComponentLevel() const
{
	AActor* Owner = GetOwner();
	return Owner ? Owner->GetLevel() : GetTypedOuter<ULevel>();
}

bool UActorComponent::ComponentHasTag(FName Tag) const
{
	// NAME_None never matches, even if the tag list contains it.
	return Tag != NAME_None && ComponentTags.Contains(Tag);
}

FString UActorComponent::GetReadableName() const
{
	const AActor* Owner = GetOwner();
	return Owner ? FString::Printf(TEXT("%s.%s"), *Owner->GetName(), *GetName()) : GetName();
}

bool UActorComponent::IsCreatedByConstructionScript() const
{
	return CreationMethod == EComponentCreationMethod::SimpleConstructionScript || CreationMethod == EComponentCreationMethod::UserConstructionScript;
}

// ---- Activation ----

void UActorComponent::Activate(bool bReset)
{
	// bReset passes even when the component is already active, so listeners of
	// OnComponentActivated can be called again without a deactivation in between.
	if (bReset || ShouldActivate())
	{
		SetComponentTickEnabled(true);
		SetActiveFlag(true);
		OnComponentActivated.Broadcast(this, bReset);
	}
}

void UActorComponent::Deactivate()
{
	if (!ShouldActivate())
	{
		SetComponentTickEnabled(false);
		SetActiveFlag(false);
		OnComponentDeactivated.Broadcast(this);
	}
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	// An unchanged state does nothing unless bReset is set: SetActive(true, true) on an active
	// component activates it again.
	if (bNewActive != IsActive() || bReset)
	{
		if (bNewActive)
		{
			Activate(bReset);
		}
		else
		{
			Deactivate();
		}
	}
}

void UActorComponent::ToggleActive()
{
	SetActive(!IsActive());
}

void UActorComponent::SetAutoActivate(bool bNewAutoActivate)
{
	// Only meaningful before registration; afterwards use Activate / Deactivate.
	if (!bRegistered)
	{
		bAutoActivate = bNewAutoActivate;
	}
	else
	{
		UE_LOG(LogActorComponent, Warning, TEXT("SetAutoActivate on registered component %s has no effect; use SetActive."), *GetReadableName());
	}
}

// ---- Tick ----

void UActorComponent::TickComponent(float DeltaTime, ELevelTick /*TickType*/, FActorComponentTickFunction* /*ThisTickFunction*/)
{
	// Only classes with a script side get the script event; a purely native class skips the call.
	if (GetClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint) || !GetClass()->HasAnyClassFlags(CLASS_Native))
	{
		ReceiveTick(DeltaTime);
	}
}

void UActorComponent::ConditionalTickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction& ThisTickFunction)
{
	// A tick may still arrive for a component that was destroyed or unregistered in the meantime.
	if (!IsValid(this) || IsUnreachable() || !bRegistered)
	{
		return;
	}
	if (TickType == LEVELTICK_ViewportsOnly && !bTickInEditor)
	{
		return;
	}
	const AActor* Owner = GetOwner();
	// The owner's dilation scales the component's time: a 0.02 s frame at dilation 0.5 ticks with
	// 0.01 s.
	const float TimeDilation = Owner ? Owner->CustomTimeDilation : 1.0f;
	TickComponent(DeltaTime * TimeDilation, TickType, &ThisTickFunction);
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	if (PrimaryComponentTick.bCanEverTick && !IsTemplate())
	{
		PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
	}
}

bool UActorComponent::IsComponentTickEnabled() const
{
	return PrimaryComponentTick.IsTickFunctionEnabled();
}

void UActorComponent::SetComponentTickInterval(float TickInterval)
{
	PrimaryComponentTick.UpdateTickIntervalAndCoolDown(TickInterval);
}

float UActorComponent::GetComponentTickInterval() const
{
	return PrimaryComponentTick.TickInterval;
}

void UActorComponent::SetTickGroup(ETickingGroup NewTickGroup)
{
	PrimaryComponentTick.TickGroup = NewTickGroup;
}

void UActorComponent::AddTickPrerequisiteActor(AActor* PrerequisiteActor)
{
	// Both sides must be able to tick, otherwise there is no order to establish.
	if (PrimaryComponentTick.bCanEverTick && PrerequisiteActor && PrerequisiteActor->PrimaryActorTick.bCanEverTick)
	{
		PrimaryComponentTick.AddPrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
	}
}

void UActorComponent::AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
	if (PrimaryComponentTick.bCanEverTick && PrerequisiteComponent && PrerequisiteComponent->PrimaryComponentTick.bCanEverTick)
	{
		PrimaryComponentTick.AddPrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
	}
}

void UActorComponent::RemoveTickPrerequisiteActor(AActor* PrerequisiteActor)
{
	if (PrerequisiteActor)
	{
		PrimaryComponentTick.RemovePrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
	}
}

void UActorComponent::RemoveTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
	if (PrerequisiteComponent)
	{
		PrimaryComponentTick.RemovePrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
	}
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
	if (bRegister)
	{
		if (PrimaryComponentTick.bCanEverTick && !IsTemplate() && !PrimaryComponentTick.IsTickFunctionRegistered())
		{
			ULevel* Level = GetComponentLevel();
			if (Level)
			{
				PrimaryComponentTick.Target = this;
				// Keeps an enable made before this point. With bStartWithTickEnabled false,
				// auto-activation in OnRegister has already switched the tick on, and it stays on
				// here.
				PrimaryComponentTick.SetTickFunctionEnable(PrimaryComponentTick.bStartWithTickEnabled || PrimaryComponentTick.IsTickFunctionEnabled());
				PrimaryComponentTick.RegisterTickFunction(Level);
			}
		}
	}
	else if (PrimaryComponentTick.IsTickFunctionRegistered())
	{
		PrimaryComponentTick.UnRegisterTickFunction();
	}
}

void UActorComponent::RegisterAllComponentTickFunctions(bool bRegister)
{
	RegisterComponentTickFunctions(bRegister);
}

// ---- Registration ----

void UActorComponent::RegisterComponent()
{
	AActor* Owner = GetOwner();
	// A component without an owner finds its world through its outer chain.
	UWorld* World = Owner ? Owner->GetWorld() : GetWorld();
	if (!World)
	{
		UE_LOG(LogActorComponent, Warning, TEXT("RegisterComponent: %s has no world to register with."), *GetReadableName());
		return;
	}
	RegisterComponentWithWorld(World);
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	// OnRegister, then whatever of the owner's lifecycle this component has missed.
	if (!IsValid(this) || bRegistered || !InWorld || IsTemplate())
	{
		return;
	}
	AActor* Owner = GetOwner();
	if (Owner && (Owner->IsActorBeingDestroyed() || !IsValid(Owner)))
	{
		return;
	}
	// Set before the events so that GetWorld inside OnRegister returns this world.
	WorldPrivate = InWorld;

	ExecuteRegisterEvents();

	// A component registered after its owner began play ticks from now on; before that the
	// owner's BeginPlay registers the tick functions.
	if (!Owner || Owner->HasActorBegunPlay() || Owner->IsActorBeginningPlay())
	{
		RegisterAllComponentTickFunctions(true);
	}

	// Catch up with the owner's lifecycle.
	if (Owner && Owner->IsActorInitialized() && !bHasBeenInitialized && bWantsInitializeComponent)
	{
		// Initialization comes before BeginPlay. Both flags survive unregistering, so
		// ReregisterComponent does not replay either call.
		InitializeComponent();
	}
	if (Owner && (Owner->HasActorBegunPlay() || Owner->IsActorBeginningPlay()) && !bHasBegunPlay)
	{
		BeginPlay();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	ExecuteUnregisterEvents();
	// Cleared after the events, so OnUnregister overrides can still reach the world.
	WorldPrivate = nullptr;
}

void UActorComponent::ReregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	// Read first, because UnregisterComponent clears WorldPrivate.
	UWorld* World = GetWorld();
	UnregisterComponent();
	RegisterComponentWithWorld(World);
}

void UActorComponent::ExecuteRegisterEvents()
{
	if (!bRegistered)
	{
		OnRegister();
		// OnRegister overrides must reach ours.
		ensureMsgf(bRegistered, "OnRegister override did not call its parent's");
		// Set even if the ensure above failed, so a later unregister still runs its half of the
		// pair.
		bRegistered = true;
		if (bCanEverAffectNavigation)
		{
			FNavigationSystem::OnComponentRegistered(*this);
		}
	}
}

void UActorComponent::ExecuteUnregisterEvents()
{
	if (bRegistered)
	{
		// Collected with its world: there is no navigation left to tell.
		if (bCanEverAffectNavigation && !IsUnreachable())
		{
			FNavigationSystem::OnComponentUnregistered(*this);
		}
		// Ticking stops before OnUnregister, so an override can release what its tick uses.
		RegisterAllComponentTickFunctions(false);
		OnUnregister();
		ensureMsgf(!bRegistered, "OnUnregister override did not call its parent's");
		bRegistered = false;
	}
}

void UActorComponent::OnRegister()
{
	// Set before activation, so code reached from Activate already sees a registered component.
	bRegistered = true;
	if (bAutoActivate)
	{
		// Components of an actor not yet initialised activate in InitializeComponents.
		AActor* Owner = GetOwner();
		UWorld* World = GetWorld();
		// Activation waits only in a game world with an owner that is not initialized; without a
		// world or an owner, or in an editor world, it happens now.
		if (!World || !World->IsGameWorld() || !Owner || Owner->IsActorInitialized())
		{
			Activate(true);
		}
	}
}

void UActorComponent::OnUnregister()
{
	bRegistered = false;
}

void UActorComponent::OnComponentCreated()
{
	bHasBeenCreated = true;
}

// ---- Lifecycle ----

void UActorComponent::InitializeComponent()
{
	bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
	bHasBeenInitialized = false;
}

void UActorComponent::BeginPlay()
{
	// The script event runs before the flag is set, so bHasBegunPlay is still false during it.
	ReceiveBeginPlay();
	bHasBegunPlay = true;
}

void UActorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	ReceiveEndPlay(EndPlayReason);
	bHasBegunPlay = false;
}

void UActorComponent::DestroyComponent(bool /*bPromoteChildren*/)
{
	// The component's end in the engine's order: end play, uninitialise, unregister, leave the owner.
	if (bIsBeingDestroyed)
	{
		return;
	}
	// Set before any callback, so a DestroyComponent call made from EndPlay returns at the check
	// above.
	bIsBeingDestroyed = true;

	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	UnregisterComponent();

	if (AActor* Owner = GetOwner())
	{
		// The owner drops the component from each of its lists and, below, as its root, so it
		// keeps no pointer to a destroyed component.
		Owner->RemoveInstanceComponent(this);
		Owner->RemoveOwnedComponent(this);
		Owner->BlueprintCreatedComponents.Remove(this);
		if (Owner->GetRootComponent() == this)
		{
			Owner->SetRootComponent(nullptr);
		}
	}

	OnComponentDestroyed(false);
	// Comes last, so the callbacks above still see a valid object. From here IsValid fails and
	// RegisterComponentWithWorld refuses the component.
	MarkAsGarbage();
}

void UActorComponent::OnComponentDestroyed(bool /*bDestroyingHierarchy*/)
{
	if (bIsActive)
	{
		// A component destroyed while active still broadcasts OnComponentDeactivated.
		Deactivate();
	}
}

void UActorComponent::SetCanEverAffectNavigation(bool bRelevant)
{
	if (bCanEverAffectNavigation != bRelevant)
	{
		// Stored before the handler runs, because the handler reads the flag to choose between
		// adding and removing.
		bCanEverAffectNavigation = bRelevant;
		HandleCanEverAffectNavigationChange();
	}
}

void UActorComponent::HandleCanEverAffectNavigationChange(bool /*bForceUpdate*/)
{
	// Only a registered component is known to the navigation system.
	if (!bRegistered)
	{
		return;
	}
	if (bCanEverAffectNavigation)
	{
		FNavigationSystem::OnComponentRegistered(*this);
	}
	else
	{
		FNavigationSystem::OnComponentUnregistered(*this);
	}
}

void UActorComponent::UpdateNavigationData()
{
	if (bRegistered && bCanEverAffectNavigation)
	{
		FNavigationSystem::UpdateComponentData(*this);
	}
}

// Script destroys: a component belongs to its owner unless it says otherwise.
void UActorComponent::K2_DestroyComponent(UObject* Object)
{
	// With bAllowAnyoneToDestroyMe false, a call from any object but the owner is silently
	// ignored.
	if (bAllowAnyoneToDestroyMe || Object == GetOwner())
	{
		DestroyComponent();
	}
}
