/*
 * Carries an actor from spawning through play to destruction, and gives it its components,
 * placement, input, overlaps and damage handling. Spawning runs from PostSpawnInitialize through
 * FinishSpawning and ExecuteConstruction to PostActorConstruction, which registers components and
 * then initialises them and begins play as far as the world itself has come. An actor has no
 * transform of its own: placement calls go to RootComponent, and without one the getters return
 * neutral values. Component queries read OwnedComponents, and changes to that set must be followed
 * by OnOwnedComponentsChanged, which throws away what was remembered about it. Hooks and events
 * may destroy the actor, so the start-up steps test IsValid(this) again before going on.
 */
#include "GameFramework/Actor.h"

#include "Components/ChildActorComponent.h"
#include "Components/PawnNoiseEmitterComponent.h"
#include "Components/InputComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/DamageEvents.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HAL/ThreadManager.h"
#include "Math/NumericLimits.h"
#include "TimerManager.h"
#include "UObject/UObjectHash.h"

#include <atomic>

DEFINE_LOG_CATEGORY(LogActor);

namespace ActorComponentsPrivate
{
// One count for every actor, so a stamp never comes back, not even on an actor made where a
// destroyed one lived.
uint64 NextComponentsStamp()
{
	static std::atomic<uint64> LastStamp{0};
	// fetch_add returns the value before the addition, so the first caller gets 0 + 1 = 1 and a
	// stamp of 0 is not handed out. Relaxed ordering is enough because only the uniqueness of the
	// number matters; no other memory is published through it.
	return LastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
}
}

// Collision and damage start switched on, while the lifecycle bits start cleared and are set as
// the matching step runs. bHasFinishedSpawning and bHasRoutedEndPlay act as one-way latches for
// FinishSpawning and RouteEndPlay.
AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bBlockInput(false)
	, bHidden(false)
	, bActorEnableCollision(true)
	, bCanBeDamaged(true)
	, bActorInitialized(false)
	, bActorIsBeingDestroyed(false)
	, bActorWantsDestroyDuringBeginPlay(false)
	, bHasFinishedSpawning(false)
	, bTickFunctionsRegistered(false)
	, bPendingAutoReceiveInput(false)
	, bHasRoutedEndPlay(false)
{
	// Taken even though there are no components yet, so a new actor can't be mistaken for an
	// earlier one at the same address.
	ComponentsStamp = ActorComponentsPrivate::NextComponentsStamp();
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	// Ticking is opt-in: until a subclass sets this to true, RegisterActorTickFunctions registers
	// nothing and SetActorTickEnabled has no effect. The start-enabled flag below matters only
	// after that.
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.bStartWithTickEnabled = true;
	PrimaryActorTick.bTickEvenWhenPaused = false;
}

void AActor::PostInitProperties()
{
	Super::PostInitProperties();
	// The class default object is a template that is not in play, so its component set is left as
	// construction made it.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		ResetOwnedComponents();
	}
}

void AActor::PostLoad()
{
	Super::PostLoad();
}

// Rebuilds the set in two passes: first the owned components found among the inner objects, then
// the owned ones the first pass did not find. Garbage is dropped in both. For an owned set of C, A
// and a garbage B, with inners listed as A, B, C, the result is A, C.
void AActor::ResetOwnedComponents()
{
	// Components are inner objects of their actor; the set keeps their creation order.
	TArray<UObject*> Inners;
	// The false asks for direct inners alone; objects nested inside a component are not wanted
	// here.
	GetObjectsWithOuter(this, Inners, false);
	TSet<UActorComponent*> Rebuilt;
	for (UObject* Inner : Inners)
	{
		UActorComponent* Component = Cast<UActorComponent>(Inner);
		// The Contains test means this pass reorders what is already owned and does not adopt
		// anything. An inner component taken out by RemoveOwnedComponent therefore stays out.
		if (Component && !Component->IsGarbage() && Component->GetOwner() == this && OwnedComponents.Contains(Component))
		{
			Rebuilt.Add(Component);
		}
	}
	// Picks up owned components that were not listed as direct inners, so that reordering doesn't
	// lose them. They go after the others, in their old order.
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && !Component->IsGarbage() && !Rebuilt.Contains(Component))
		{
			Rebuilt.Add(Component);
		}
	}
	// Those left out are told as well as those kept.
	OnOwnedComponentsChanged(nullptr);
	// The swap sits between two notifications because each walks OwnedComponents as it stands: the
	// first reaches the old members, the second the new ones. Both pass null since no single
	// component changed.
	OwnedComponents = MoveTemp(Rebuilt);
	OnOwnedComponentsChanged(nullptr);
}

// Must run after every change to OwnedComponents, or FindComponentByClass could return a component
// that has left. Changed is passed separately because a component just removed is no longer in the
// set the loop walks; null means that no single component is meant.
void AActor::OnOwnedComponentsChanged(UActorComponent* Changed)
{
	// A fresh number lets a holder of the old stamp see by one comparison that the set has changed
	// since.
	ComponentsStamp = ActorComponentsPrivate::NextComponentsStamp();
	// Clearing the classes is enough. FindComponentByClass turns a null class away before it looks
	// here, so an emptied slot can't match and its old component pointer is not read.
	for (const UClass*& Class : KeptAnswerClasses)
	{
		Class = nullptr;
	}
	// Each primitive keeps what its moves found among the others; none of that holds any more.
	if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Changed))
	{
		Primitive->ForgetOwnerPrimitives();
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
		{
			Primitive->ForgetOwnerPrimitives();
		}
	}
}

// ---- World, level, game ----

UWorld* AActor::GetWorld() const
{
	// A class default object belongs to no world, whatever its outer chain would lead to.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	UObject* Outer = GetOuter();
	// During teardown the outer may be going away before the actor, so it is not asked for a world
	// once its destruction has begun.
	if (!Outer || Outer->HasAnyFlags(RF_BeginDestroyed) || Outer->IsUnreachable())
	{
		return nullptr;
	}
	if (ULevel* Level = GetLevel())
	{
		// The world that owns the level comes first; the level's own answer is used only while
		// OwningWorld is null.
		return Level->OwningWorld ? Level->OwningWorld : Level->GetWorld();
	}
	return Super::GetWorld();
}

// Climbs the chain of outers to the nearest level, and gives null for an actor that is not inside
// one.
ULevel* AActor::GetLevel() const
{
	return GetTypedOuter<ULevel>();
}

AWorldSettings* AActor::GetWorldSettings() const
{
	UWorld* World = GetWorld();
	return World ? World->GetWorldSettings(false, false) : nullptr;
}

UGameInstance* AActor::GetGameInstance() const
{
	UWorld* World = GetWorld();
	return World ? World->GetGameInstance() : nullptr;
}

// Returns a reference, so a missing world can't be reported to the caller: being in a world is a
// precondition. Code that may run outside one, such as SetLifeSpan, tests GetWorld itself.
FTimerManager& AActor::GetWorldTimerManager() const
{
	UWorld* World = GetWorld();
	checkf(World, "GetWorldTimerManager called on an actor outside a world");
	return World->GetTimerManager();
}

FString AActor::GetActorLabel() const
{
	return GetName();
}

void AActor::SetActorLabel(const FString& NewActorLabel)
{
	// Labels are an editor notion; the object name stays the label here.
	UE_LOG(LogActor, Verbose, TEXT("SetActorLabel(%s) on %s: labels follow object names."), *NewActorLabel, *GetName());
}

// ---- Components ----

void AActor::ForEachComponentOfClass(UClass* ComponentClass, bool bIncludeFromChildActors, const TFunctionRef<void(UActorComponent*)>& Visit) const
{
	// A copy: visitors may add or destroy components.
	const TArray<UActorComponent*> Components = OwnedComponents.Array();
	for (UActorComponent* Component : Components)
	{
		// A null ComponentClass matches every component, which is how GetComponents asks for the
		// whole set. Since the loop runs over the copy, components added by a visitor are not
		// visited in this pass.
		if (Component && (!ComponentClass || Component->IsA(ComponentClass)))
		{
			Visit(Component);
		}
	}
	if (bIncludeFromChildActors)
	{
		TArray<AActor*> ChildActors;
		// The list already holds children of children, so each child is visited below with
		// bIncludeFromChildActors false. For an actor with child B, which has child D, the list is
		// B, D; passing true would visit D's components twice.
		GetAllChildActors(ChildActors, true);
		for (AActor* ChildActor : ChildActors)
		{
			if (ChildActor)
			{
				ChildActor->ForEachComponentOfClass(ComponentClass, false, Visit);
			}
		}
	}
}

void AActor::GetComponents(TArray<UActorComponent*>& OutComponents, bool bIncludeFromChildActors) const
{
	OutComponents.Reset();
	ForEachComponentOfClass(nullptr, bIncludeFromChildActors, [&OutComponents](UActorComponent* Component) { OutComponents.Add(Component); });
}

// Finds the first owned component of the class in set order and remembers recent answers in a
// small ring, because the same few classes tend to be asked for again. A miss is remembered too,
// so a returned null may also come from the ring. The answers hold only until
// OnOwnedComponentsChanged clears them.
UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
	UClass* Class = ComponentClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	// The kept answers are the game thread's; a question from elsewhere looks without them.
	const bool bKeep = IsInGameThread();
	if (bKeep)
	{
		// The ring is searched from end to end rather than hashed; a cleared slot holds a null
		// class and is passed over.
		for (int32 Index = 0; Index < NumKeptComponentAnswers; ++Index)
		{
			if (KeptAnswerClasses[Index] == Class)
			{
				return KeptAnswerComponents[Index];
			}
		}
	}
	UActorComponent* Found = nullptr;
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && Component->IsA(Class))
		{
			Found = Component;
			break;
		}
	}
	if (bKeep)
	{
		// Found may be null here, which saves the full walk the next time this absent class is
		// asked for.
		KeptAnswerClasses[NextKeptAnswer] = Class;
		KeptAnswerComponents[NextKeptAnswer] = Found;
		// Moves on to the oldest slot and wraps around. With four slots, say, the positions would
		// run 0, 1, 2, 3, 0, so the fifth class replaces the first.
		NextKeptAnswer = uint8((NextKeptAnswer + 1) % NumKeptComponentAnswers);
	}
	return Found;
}

TArray<UActorComponent*> AActor::GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	TArray<UActorComponent*> Result;
	// A null class gives an empty array here, unlike in the tag searches below, where it means any
	// component.
	if (UClass* Class = ComponentClass.Get())
	{
		ForEachComponentOfClass(Class, false, [&Result](UActorComponent* Component) { Result.Add(Component); });
	}
	return Result;
}

TArray<UActorComponent*> AActor::GetComponentsByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const
{
	TArray<UActorComponent*> Result;
	// Without a class the search widens to UActorComponent, leaving the tag as the only filter.
	UClass* Class = ComponentClass.Get() ? ComponentClass.Get() : UActorComponent::StaticClass();
	ForEachComponentOfClass(Class, false, [&Result, Tag](UActorComponent* Component) {
		if (Component->ComponentHasTag(Tag))
		{
			Result.Add(Component);
		}
	});
	return Result;
}

UActorComponent* AActor::FindComponentByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const
{
	UClass* Class = ComponentClass.Get() ? ComponentClass.Get() : UActorComponent::StaticClass();
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && Component->IsA(Class) && Component->ComponentHasTag(Tag))
		{
			return Component;
		}
	}
	return nullptr;
}

UActorComponent* AActor::FindComponentByName(FName ComponentName) const
{
	// NAME_None stands for no name, so it is answered with null without a search.
	if (ComponentName == NAME_None)
	{
		return nullptr;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && Component->GetFName() == ComponentName)
		{
			return Component;
		}
	}
	return nullptr;
}

// A component with another owner is ignored without a message. Adding one that is already in the
// set leaves a single entry, though the remembered answers are still dropped.
void AActor::AddOwnedComponent(UActorComponent* Component)
{
	if (Component && Component->GetOwner() == this)
	{
		OwnedComponents.Add(Component);
		OnOwnedComponentsChanged(Component);
	}
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	// Remove returns how many entries went, so taking out a component that was not there leaves
	// the stamp and the remembered answers alone.
	if (OwnedComponents.Remove(Component) > 0)
	{
		OnOwnedComponentsChanged(Component);
	}
}

// Marks the component as added to this one instance and lists it in InstanceComponents whoever
// owns it. It joins OwnedComponents only if this actor is its owner, the same rule as in
// AddOwnedComponent.
void AActor::AddInstanceComponent(UActorComponent* Component)
{
	if (!Component)
	{
		return;
	}
	Component->CreationMethod = EComponentCreationMethod::Instance;
	InstanceComponents.AddUnique(Component);
	if (Component->GetOwner() == this)
	{
		OwnedComponents.Add(Component);
		OnOwnedComponentsChanged(Component);
	}
}

// Takes the component off the instance list and nothing more: it stays owned, registered and
// alive.
void AActor::RemoveInstanceComponent(UActorComponent* Component)
{
	InstanceComponents.Remove(Component);
}

void AActor::ClearInstanceComponents(bool bDestroyComponents)
{
	// The list is copied and emptied before anything is destroyed, so whatever DestroyComponent
	// does to InstanceComponents can't disturb the loop.
	const TArray<UActorComponent*> Components = InstanceComponents;
	InstanceComponents.Reset();
	if (bDestroyComponents)
	{
		for (UActorComponent* Component : Components)
		{
			// Tested at each turn, because destroying an earlier component may have taken this one
			// with it.
			if (IsValid(Component))
			{
				Component->DestroyComponent();
			}
		}
	}
}

// Null is accepted and leaves the actor without a root, after which the placement getters return
// their neutral values. A component of another actor is refused and the old root stays.
bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		UE_LOG(LogActor, Warning, TEXT("SetRootComponent: %s belongs to another actor and cannot be the root of %s."), *NewRootComponent->GetReadableName(), *GetName());
		return false;
	}
	// Just the pointer changes: components attached to the old root are not moved over to the new
	// one.
	RootComponent = NewRootComponent;
	return true;
}

void AActor::RegisterAllComponents()
{
	// Registers the components not registered yet, parents before their children.
	UWorld* World = GetWorld();
	// Without a world there is nothing to register with, and neither the pre nor the post hook
	// runs.
	if (!World)
	{
		return;
	}
	PreRegisterAllComponents();

	// The root first, then each scene component after its parent, then the rest in creation order.
	TArray<UActorComponent*> Ordered;
	// The root goes in first whatever its place in the set, since the other scene components
	// normally hang from it.
	if (RootComponent && RootComponent->GetOwner() == this)
	{
		Ordered.Add(RootComponent);
	}
	const TArray<UActorComponent*> Components = OwnedComponents.Array();
	// Adds a component after the chain of parents above it, calling itself for each parent; it is
	// a TFunction so that it can refer to itself. For a set of C (child of B), B (child of the
	// root) and the root, the order becomes root, B, C. The Contains test keeps a parent shared by
	// several children from being listed twice.
	TFunction<void(UActorComponent*)> AddWithParents = [&](UActorComponent* Component) {
		if (!Component || Ordered.Contains(Component))
		{
			return;
		}
		if (USceneComponent* Scene = Cast<USceneComponent>(Component))
		{
			USceneComponent* Parent = Scene->GetAttachParent();
			// Parents in other actors are not this actor's to register. The IsAttachedTo test
			// stops the recursion from running around an attachment loop without end.
			if (Parent && Parent->GetOwner() == this && !Parent->IsAttachedTo(Scene))
			{
				AddWithParents(Parent);
			}
		}
		Ordered.Add(Component);
	};
	for (UActorComponent* Component : Components)
	{
		AddWithParents(Component);
	}

	for (UActorComponent* Component : Ordered)
	{
		// Checked at the moment of registration rather than when the list was built, because
		// registering one component can run code that registers or destroys a later one.
		// Components with bAutoRegister off are left for their creator to register.
		if (IsValid(Component) && !Component->IsRegistered() && Component->bAutoRegister && !Component->IsBeingDestroyed())
		{
			Component->RegisterComponentWithWorld(World);
		}
	}
	PostRegisterAllComponents();
}

void AActor::UnregisterAllComponents(bool bForReregister)
{
	const TArray<UActorComponent*> Components = OwnedComponents.Array();
	// Children first, so nothing is left attached to an unregistered parent.
	for (int32 Index = Components.Num() - 1; Index >= 0; --Index)
	{
		UActorComponent* Component = Components[Index];
		if (Component && Component->IsRegistered())
		{
			Component->UnregisterComponent();
		}
	}
	// When registration follows at once, the post-unregister hook is skipped, since the components
	// are not really leaving the world.
	if (!bForReregister)
	{
		PostUnregisterAllComponents();
	}
}

// Takes every registered component out and then registers by the rules of RegisterAllComponents,
// so one with bAutoRegister off is not brought back by this call.
void AActor::ReregisterAllComponents()
{
	UnregisterAllComponents(true);
	RegisterAllComponents();
}

void AActor::MarkComponentsAsGarbage()
{
	const TArray<UActorComponent*> Components = OwnedComponents.Array();
	for (UActorComponent* Component : Components)
	{
		if (Component && !Component->IsGarbage())
		{
			// The component hears of its destruction before it is marked, so its handler still
			// runs on an object that counts as valid.
			Component->OnComponentDestroyed(true);
			Component->MarkAsGarbage();
		}
	}
}

void AActor::InitializeComponents()
{
	const TArray<UActorComponent*> Components = OwnedComponents.Array();
	for (UActorComponent* Component : Components)
	{
		// Needs RegisterAllComponents to have run first: an unregistered component is neither
		// activated nor initialised.
		if (!Component || !Component->IsRegistered())
		{
			continue;
		}
		// Activation comes before initialisation, so InitializeComponent already sees an
		// auto-activating component as active.
		if (Component->bAutoActivate && !Component->IsActive())
		{
			Component->Activate(true);
		}
		// Initialisation is opt-in through bWantsInitializeComponent, and the second test keeps a
		// repeated call from initialising a component twice.
		if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
}

void AActor::UninitializeComponents()
{
	const TArray<UActorComponent*> Components = OwnedComponents.Array();
	for (UActorComponent* Component : Components)
	{
		// Asks only whether the component was initialised, not whether it is still registered, so
		// one unregistered in the meantime still gets its closing call.
		if (Component && Component->HasBeenInitialized())
		{
			Component->UninitializeComponent();
		}
	}
}

// ---- Child actors ----

UChildActorComponent* AActor::GetParentComponent() const
{
	return ParentComponent.Get();
}

AActor* AActor::GetParentActor() const
{
	UChildActorComponent* Parent = GetParentComponent();
	return Parent ? Parent->GetOwner() : nullptr;
}

// Appends to ChildActors without clearing it. Descendants come depth first: with children B and C,
// and D under B, the order is B, D, C. The Contains test keeps entries unique and also ends the
// recursion if actors should lead back to each other.
void AActor::GetAllChildActors(TArray<AActor*>& ChildActors, bool bIncludeDescendants) const
{
	for (UActorComponent* Component : OwnedComponents)
	{
		const UChildActorComponent* ChildComponent = Cast<UChildActorComponent>(Component);
		AActor* Child = ChildComponent ? ChildComponent->GetChildActor() : nullptr;
		if (Child && !ChildActors.Contains(Child))
		{
			ChildActors.Add(Child);
			if (bIncludeDescendants)
			{
				Child->GetAllChildActors(ChildActors, true);
			}
		}
	}
}

// ---- Attachment ----

bool AActor::AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (!RootComponent || !ParentActor)
	{
		return false;
	}
	// Attaching to an actor really means attaching root to component; the parent chooses which one
	// through GetDefaultAttachComponent, and if it has none the call fails.
	USceneComponent* ParentComponentToUse = ParentActor->GetDefaultAttachComponent();
	return ParentComponentToUse ? RootComponent->AttachToComponent(ParentComponentToUse, AttachmentRules, SocketName) : false;
}

bool AActor::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (!RootComponent || !Parent)
	{
		return false;
	}
	return RootComponent->AttachToComponent(Parent, AttachmentRules, SocketName);
}

void AActor::DetachFromActor(const FDetachmentTransformRules& DetachmentRules)
{
	if (RootComponent)
	{
		RootComponent->DetachFromComponent(DetachmentRules);
	}
}

void AActor::DetachAllSceneComponents(USceneComponent* InParentComponent, const FDetachmentTransformRules& DetachmentRules)
{
	if (!InParentComponent)
	{
		return;
	}
	TArray<USceneComponent*> Components;
	// The list is an array of its own, so detaching components inside the loop does not change
	// what is being walked.
	GetComponents(Components);
	for (USceneComponent* Component : Components)
	{
		// Covers this actor's components whose direct parent is the given one. Deeper descendants
		// stay with their own parents, and components of other actors are not touched.
		if (Component->GetAttachParent() == InParentComponent)
		{
			Component->DetachFromComponent(DetachmentRules);
		}
	}
}

AActor* AActor::GetAttachParentActor() const
{
	USceneComponent* Parent = RootComponent ? RootComponent->GetAttachParent() : nullptr;
	return Parent ? Parent->GetOwner() : nullptr;
}

FName AActor::GetAttachParentSocketName() const
{
	return RootComponent ? RootComponent->GetAttachSocketName() : NAME_None;
}

void AActor::GetAttachedActors(TArray<AActor*>& OutActors, bool bResetArray, bool bRecursivelyIncludeAttachedActors) const
{
	// Other actors whose components hang in this actor's component tree.
	if (bResetArray)
	{
		OutActors.Reset();
	}
	if (!RootComponent)
	{
		return;
	}
	// Walk this actor's component tree; a component of another actor means that actor is attached.
	TArray<USceneComponent*> ToCheck;
	// Remembers visited components, so that a loop in the attachments can't keep the walk going
	// forever.
	TSet<USceneComponent*> Checked;
	ToCheck.Add(RootComponent);
	while (ToCheck.Num() > 0)
	{
		// Takes the newest entry, so the walk goes depth first from the last child. If actors X
		// and then Y are attached to the root, Y is listed before X; callers should not rely on
		// attachment order.
		USceneComponent* Component = ToCheck.Pop();
		if (!Component || Checked.Contains(Component))
		{
			continue;
		}
		Checked.Add(Component);
		AActor* ComponentOwner = Component->GetOwner();
		if (!ComponentOwner)
		{
			continue;
		}
		if (ComponentOwner != this)
		{
			if (!OutActors.Contains(ComponentOwner))
			{
				OutActors.Add(ComponentOwner);
				if (bRecursivelyIncludeAttachedActors)
				{
					// Passes false for bResetArray so that the actors gathered so far are kept. An
					// actor already in the list is not entered again, which also ends the
					// recursion.
					ComponentOwner->GetAttachedActors(OutActors, false, true);
				}
			}
			// The walk stops at another actor's component. What hangs below it belongs to that
			// actor's tree and is reached only through the recursive call above.
			continue;
		}
		for (USceneComponent* Child : Component->GetAttachChildren())
		{
			if (Child && !Checked.Contains(Child))
			{
				ToCheck.Add(Child);
			}
		}
	}
}

bool AActor::IsAttachedTo(const AActor* Other) const
{
	if (!Other || !RootComponent || !Other->RootComponent)
	{
		return false;
	}
	// Starts at the root's parent rather than at the root, so an actor is not attached to itself.
	// The climb passes through any number of actors, which makes indirect attachment count as
	// well.
	for (const USceneComponent* Parent = RootComponent->GetAttachParent(); Parent; Parent = Parent->GetAttachParent())
	{
		if (Parent->GetOwner() == Other)
		{
			return true;
		}
	}
	return false;
}

// ---- Transform ----

const FTransform& AActor::ActorToWorld() const
{
	// The result is a reference, so the fallback has to be the static Identity; a temporary would
	// be gone before the caller could read it.
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

// Falls back to one rather than zero, because a scale is multiplied in and zero would collapse
// whatever uses it.
FVector AActor::GetActorScale3D() const
{
	return RootComponent ? RootComponent->GetComponentScale() : FVector::OneVector;
}

FVector AActor::GetActorRelativeScale3D() const
{
	return RootComponent ? RootComponent->GetRelativeScale3D() : FVector::OneVector;
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

// MoveComponent wants a distance and not a destination: an actor at X = 100 sent to X = 130 is
// moved by 30. The current rotation is handed over so that it stays unchanged.
bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		const FVector Delta = NewLocation - GetActorLocation();
		return RootComponent->MoveComponent(Delta, GetActorQuat(), bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
	}
	// With no root nothing was swept, so the caller's hit result is reset rather than left with an
	// older hit.
	if (OutSweepHitResult)
	{
		*OutSweepHitResult = FHitResult();
	}
	return false;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	// For an unattached root the relative rotation is also the world rotation, so it can be set
	// directly without going through a quaternion.
	if (!RootComponent->GetAttachParent())
	{
		// Unattached: the rotator is kept as given.
		RootComponent->SetRelativeRotation(NewRotation, false, nullptr, Teleport);
		return true;
	}
	// An attached root needs a world rotation turned into a relative one, which MoveComponent
	// does. The zero delta keeps the location, and the result is MoveComponent's own.
	return RootComponent->MoveComponent(FVector::ZeroVector, NewRotation, true, nullptr, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	return RootComponent->MoveComponent(FVector::ZeroVector, NewRotation, true, nullptr, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// The direct route needs an unattached root, where relative and world placement agree, and no
	// sweep. Other cases, a missing root included, go to the quaternion overload below, which also
	// resets the hit result when there is no root.
	if (RootComponent && !RootComponent->GetAttachParent() && !bSweep)
	{
		RootComponent->SetRelativeLocationAndRotation(NewLocation, NewRotation, false, OutSweepHitResult, Teleport);
		return true;
	}
	return SetActorLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		const FVector Delta = NewLocation - GetActorLocation();
		return RootComponent->MoveComponent(Delta, NewRotation, bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
	}
	if (OutSweepHitResult)
	{
		*OutSweepHitResult = FHitResult();
	}
	return false;
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	// One value that is not a number would spread to every attached component and to the bounds,
	// so the whole transform is refused before it reaches the root.
	if (NewTransform.ContainsNaN())
	{
		UE_LOG(LogActor, Warning, TEXT("SetActorTransform on %s: the transform is not a number (%s); the actor stays where it is."), *GetName(), *NewTransform.ToString());
		return false;
	}
	RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	return true;
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

// This and the relative, world and local calls that follow hand over to the root's function of the
// same kind. Without a root they do nothing and leave OutSweepHitResult as it was. Relative values
// are measured from the attach parent, or from the world when there is none.
void AActor::SetActorRelativeLocation(FVector NewRelativeLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeLocation(NewRelativeLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeRotation(FRotator NewRelativeRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeRotation(NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeRotation(const FQuat& NewRelativeRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeRotation(NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeTransform(const FTransform& NewRelativeTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeTransform(NewRelativeTransform, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeScale3D(FVector NewRelativeScale)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeScale3D(NewRelativeScale);
	}
}

void AActor::AddActorWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorWorldTransform(const FTransform& DeltaTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldTransform(DeltaTransform, bSweep, OutSweepHitResult, Teleport);
	}
}

// Local offsets follow the actor's own axes, world offsets those of the world. For an actor turned
// to a yaw of 90 degrees, an offset of (10, 0, 0) moves it along world Y here but along world X in
// AddActorWorldOffset.
void AActor::AddActorLocalOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddLocalOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorLocalRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddLocalRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorLocalRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddLocalRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorLocalTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddLocalTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	}
}

bool AActor::TeleportTo(const FVector& DestLocation, const FRotator& DestRotation, bool bIsATest, bool bNoCheck)
{
	// Unless told not to check, a destination inside blocking geometry is moved out a little, or refused.
	if (!RootComponent)
	{
		return false;
	}
	UWorld* World = GetWorld();
	// A static root may still be placed while the world is being set up, but not once its actors
	// are initialised.
	if (RootComponent->GetMobility() == EComponentMobility::Static && World && World->AreActorsInitialized())
	{
		return false;
	}
	FVector NewLocation = DestLocation;
	// FindTeleportSpot works on NewLocation itself, so the move below uses the spot it settled on
	// and not DestLocation. With bNoCheck, or outside a world, the destination is taken as given.
	if (!bNoCheck && World && !World->FindTeleportSpot(this, NewLocation, DestRotation))
	{
		return false;
	}
	// A test run answers whether the teleport would be allowed; the adjusted spot is not passed
	// back to the caller.
	if (bIsATest)
	{
		return true;
	}
	// No sweep is made, since a teleport must not be stopped by what lies between the two places.
	SetActorLocationAndRotation(NewLocation, DestRotation, false, nullptr, ETeleportType::TeleportPhysics);
	return true;
}

namespace ActorNoisePrivate
{
// Function-local so a module that installs its handler while statics are built finds it made.
FMakeNoiseDelegate& MakeNoiseDelegate()
{
	// Starts out bound to MakeNoiseImpl, so noises work without a handler ever being installed.
	static FMakeNoiseDelegate Delegate = FMakeNoiseDelegate::CreateStatic(&AActor::MakeNoiseImpl);
	return Delegate;
}
}

// A noise needs a pawn to blame: the one given, or else this actor's instigator. With neither, the
// noise is dropped without a message.
void AActor::MakeNoise(float Loudness, APawn* NoiseInstigator, FVector NoiseLocation, float MaxRange, FName Tag)
{
	APawn* const Blamed = NoiseInstigator != nullptr ? NoiseInstigator : GetInstigator();
	if (Blamed == nullptr)
	{
		return;
	}
	// A zero NoiseLocation means that none was given and is replaced by the actor's own location,
	// so a noise exactly at the world origin can't be asked for this way.
	ActorNoisePrivate::MakeNoiseDelegate().ExecuteIfBound(this, Loudness, Blamed, NoiseLocation.IsZero() ? GetActorLocation() : NoiseLocation, MaxRange, Tag);
}

// Installs one handler shared by every actor. An unbound delegate brings the default back, so the
// handler in use is not left empty.
void AActor::SetMakeNoiseDelegate(const FMakeNoiseDelegate& NewDelegate)
{
	ActorNoisePrivate::MakeNoiseDelegate() = NewDelegate.IsBound() ? NewDelegate : FMakeNoiseDelegate::CreateStatic(&AActor::MakeNoiseImpl);
}

void AActor::MakeNoiseImpl(AActor* NoiseMaker, float Loudness, APawn* NoiseInstigator, const FVector& NoiseLocation, float /*MaxRange*/, FName /*Tag*/)
{
	// The emitter keeps only loudness, place and time; range and tag are for AI hearing.
	if (NoiseMaker == nullptr || NoiseInstigator == nullptr)
	{
		return;
	}
	// A pawn without a noise emitter has nowhere to record the noise, so it ends here.
	if (UPawnNoiseEmitterComponent* Emitter = NoiseInstigator->GetPawnNoiseEmitterComponent())
	{
		Emitter->MakeNoise(NoiseMaker, Loudness, NoiseLocation);
	}
}

void AActor::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetActorLocation();
	OutRotation = GetActorRotation();
}

FVector AActor::GetVelocity() const
{
	return RootComponent ? RootComponent->GetComponentVelocity() : FVector::ZeroVector;
}

// This and the distance calls below return 0 for a null actor, which looks the same as standing on
// the same spot. Between (0, 0, 0) and (3, 4, 12) the distance is 13, the horizontal distance 5
// and the vertical distance 12.
float AActor::GetDistanceTo(const AActor* OtherActor) const
{
	return OtherActor ? float(FVector::Dist(GetActorLocation(), OtherActor->GetActorLocation())) : 0.0f;
}

float AActor::GetSquaredDistanceTo(const AActor* OtherActor) const
{
	return OtherActor ? float(FVector::DistSquared(GetActorLocation(), OtherActor->GetActorLocation())) : 0.0f;
}

float AActor::GetHorizontalDistanceTo(const AActor* OtherActor) const
{
	return OtherActor ? float(FVector::DistXY(GetActorLocation(), OtherActor->GetActorLocation())) : 0.0f;
}

float AActor::GetSquaredHorizontalDistanceTo(const AActor* OtherActor) const
{
	return OtherActor ? float(FVector::DistSquaredXY(GetActorLocation(), OtherActor->GetActorLocation())) : 0.0f;
}

float AActor::GetVerticalDistanceTo(const AActor* OtherActor) const
{
	return OtherActor ? float(FMath::Abs(OtherActor->GetActorLocation().Z - GetActorLocation().Z)) : 0.0f;
}

float AActor::GetDotProductTo(const AActor* OtherActor) const
{
	if (!OtherActor)
	{
		// A dot product of two unit vectors lies between -1 and 1, so -2 can't be mistaken for a
		// real answer.
		return -2.0f;
	}
	// When both actors share a location the safe normal is the zero vector, and the result is 0
	// rather than a division by zero.
	const FVector Dir = (OtherActor->GetActorLocation() - GetActorLocation()).GetSafeNormal();
	return float(FVector::DotProduct(GetActorForwardVector(), Dir));
}

float AActor::GetHorizontalDotProductTo(const AActor* OtherActor) const
{
	if (!OtherActor)
	{
		return -2.0f;
	}
	const FVector Dir = (OtherActor->GetActorLocation() - GetActorLocation()).GetSafeNormal2D();
	// Both directions are flattened and brought back to unit length, so an actor looking up or
	// down does not get a smaller value for a target straight ahead.
	return float(FVector::DotProduct(GetActorForwardVector().GetSafeNormal2D(), Dir));
}

void AActor::GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent, bool bIncludeFromChildActors) const
{
	// The two flags have opposite senses: asking for colliding components only means bNonColliding
	// is false.
	const FBox Box = GetComponentsBoundingBox(!bOnlyCollidingComponents, bIncludeFromChildActors);
	Box.GetCenterAndExtents(Origin, BoxExtent);
}

FBox AActor::GetComponentsBoundingBox(bool bNonColliding, bool bIncludeFromChildActors) const
{
	// ForceInit makes an empty box that is not yet valid, so the first primitive's box is taken as
	// it is instead of being stretched to the world origin.
	FBox Box(ForceInit);
	ForEachComponentOfClass(UPrimitiveComponent::StaticClass(), bIncludeFromChildActors, [&Box, bNonColliding](UActorComponent* Component) {
		const UPrimitiveComponent* Primitive = static_cast<UPrimitiveComponent*>(Component);
		// Unregistered primitives are left out because their bounds are not kept up with the
		// actor's placement.
		if (Primitive->IsRegistered() && (bNonColliding || Primitive->IsCollisionEnabled()))
		{
			Box += Primitive->Bounds.GetBox();
		}
	});
	return Box;
}

float AActor::GetLastRenderTime() const
{
	// Comes back unchanged when the actor has no primitives. Otherwise the latest time among them
	// wins; UWorld::UpdatePrimitiveRenderTimes writes those stamps.
	float LastRenderTime = -1000.0f;
	ForEachComponentOfClass(UPrimitiveComponent::StaticClass(), false, [&LastRenderTime](UActorComponent* Component) {
		LastRenderTime = FMath::Max(LastRenderTime, static_cast<UPrimitiveComponent*>(Component)->GetLastRenderTime());
	});
	return LastRenderTime;
}

bool AActor::WasRecentlyRendered(float Tolerance) const
{
	const UWorld* World = GetWorld();
	return World && World->IsRecentRenderTime(GetLastRenderTime(), Tolerance);
}

void AActor::GetSimpleCollisionCylinder(float& CollisionRadius, float& CollisionHalfHeight) const
{
	if (const UPrimitiveComponent* RootPrimitive = Cast<UPrimitiveComponent>(RootComponent))
	{
		// A primitive root describes the actor's shape by itself, so the other components are not
		// looked at.
		RootPrimitive->CalcBoundingCylinder(CollisionRadius, CollisionHalfHeight);
		return;
	}
	FVector Origin;
	FVector Extent;
	GetActorBounds(true, Origin, Extent);
	// The radius is half the diagonal of the box seen from above, so the cylinder takes in its
	// corners. An extent of (30, 40, 90) gives a radius of 50 and a half height of 90.
	CollisionRadius = float(FMath::Sqrt(Extent.X * Extent.X + Extent.Y * Extent.Y));
	CollisionHalfHeight = float(Extent.Z);
}

// ---- State flags ----

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
	if (bool(bHidden) != bNewHidden)
	{
		bHidden = bNewHidden;
	}
}

void AActor::SetActorEnableCollision(bool bNewActorEnableCollision)
{
	if (bool(bActorEnableCollision) == bNewActorEnableCollision)
	{
		return;
	}
	// Set before the components are told, so that one which asks its owner during the callback
	// reads the new value.
	bActorEnableCollision = bNewActorEnableCollision;
	ForEachComponentOfClass(UPrimitiveComponent::StaticClass(), false, [](UActorComponent* Component) {
		static_cast<UPrimitiveComponent*>(Component)->OnActorEnableCollisionChanged();
	});
	if (!bNewActorEnableCollision)
	{
		// Switching collision off ends the actor's overlaps.
		ClearComponentOverlaps();
	}
}

bool AActor::ActorHasTag(FName Tag) const
{
	// NAME_None does not count as a tag, even if an empty entry is present in Tags.
	return Tag != NAME_None && Tags.Contains(Tag);
}

// ---- Owner and instigator ----

void AActor::SetOwner(AActor* NewOwner)
{
	// An actor that is no longer valid takes no new owner, which keeps it out of another actor's
	// Children.
	if (Owner == NewOwner || !IsValid(this))
	{
		return;
	}
	// IsOwnedBy counts an actor as owned by itself, so making an actor its own owner is refused as
	// well. If A owns B, setting B as A's owner stops here; a loop would keep IsOwnedBy walking
	// forever.
	if (NewOwner && NewOwner->IsOwnedBy(this))
	{
		UE_LOG(LogActor, Error, TEXT("SetOwner: %s cannot own %s, which already owns it (an ownership loop)."), *NewOwner->GetName(), *GetName());
		return;
	}
	if (Owner)
	{
		// Owner and the owner's Children mirror each other, so the actor leaves the old list
		// before it enters the new one. A null NewOwner does only the leaving.
		Owner->Children.Remove(this);
	}
	Owner = NewOwner;
	if (Owner)
	{
		Owner->Children.AddUnique(this);
	}
}

bool AActor::IsOwnedBy(const AActor* TestOwner) const
{
	// Starts with this actor, so the answer for itself is true. The walk ends because SetOwner
	// refuses ownership loops.
	for (const AActor* Arg = this; Arg; Arg = Arg->Owner)
	{
		if (Arg == TestOwner)
		{
			return true;
		}
	}
	return false;
}

AController* AActor::GetInstigatorController() const
{
	return Instigator ? Instigator->GetController() : nullptr;
}

// ---- Lifecycle ----

// The first step after the world made the actor: owner, placement, creation notice.
void AActor::PostSpawnInitialize(const FTransform& UserSpawnTransform, AActor* InOwner, APawn* InInstigator, bool /*bRemoteOwned*/, bool /*bNoFail*/, bool bDeferConstruction, ESpawnActorScaleMethod TransformScaleMethod)
{
	// The spawn parameters decide the owner, whatever a template actor had.
	Owner = nullptr;
	// Owner has just been cleared for this call as well: had a template left the same owner in
	// place, SetOwner would see no change and return without adding this actor to the owner's
	// Children.
	SetOwner(InOwner);
	SetInstigator(InInstigator);

	// The root keeps its own relative placement on top of the spawn transform.
	if (RootComponent)
	{
		const FTransform RootTransform(RootComponent->GetRelativeRotation(), RootComponent->GetRelativeLocation(), RootComponent->GetRelativeScale3D());
		// The left transform applies first, so the root's own offset sits inside the spawn
		// transform. With no rotation and unit scale, a root at X = 10 spawned at X = 100 ends up
		// at X = 110.
		FTransform FinalRootTransform = RootTransform * UserSpawnTransform;
		if (TransformScaleMethod == ESpawnActorScaleMethod::OverrideRootScale)
		{
			// The product multiplies the scales: a root scale of 2 spawned at scale 3 would give
			// 6. OverrideRootScale puts the spawn's 3 in its place.
			FinalRootTransform.SetScale3D(UserSpawnTransform.GetScale3D());
		}
		RootComponent->SetWorldTransform(FinalRootTransform, false, nullptr, ETeleportType::ResetPhysics);
	}

	// Actors built from a map file are loaded ones, the rest are created.
	if (HasAnyFlags(RF_WasLoaded))
	{
		PostLoad();
	}
	else
	{
		PostActorCreated();
	}

	if (bDeferConstruction)
	{
		// Kept so that FinishSpawning can take it back out of the root's placement if the caller
		// finishes at a different transform.
		DeferredSpawnTransform = UserSpawnTransform;
		bHasDeferredSpawnTransform = true;
	}
	else if (IsValid(this))
	{
		// PostLoad or PostActorCreated may have destroyed the actor, hence the check before this.
		// The true says that the root already stands where this transform puts it.
		FinishSpawning(UserSpawnTransform, true, TransformScaleMethod);
	}
}

// Construction and the start-up steps the world is already past.
void AActor::FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform, ESpawnActorScaleMethod /*TransformScaleMethod*/)
{
	if (bHasFinishedSpawning)
	{
		return;
	}
	// Set before any hook runs, so a second call made from within construction returns at once.
	bHasFinishedSpawning = true;

	FTransform FinalRootTransform = RootComponent ? RootComponent->GetComponentTransform() : UserTransform;
	if (RootComponent && !bIsDefaultTransform && bHasDeferredSpawnTransform && !DeferredSpawnTransform.Equals(UserTransform))
	{
		// A deferred spawn finished at another transform: undo the spawn transform to get the
		// root's own placement back, then apply the new one.
		const FTransform TemplateTransform = RootComponent->GetComponentTransform() * DeferredSpawnTransform.Inverse();
		// With a root offset of 10 and a spawn at X = 100 the root stands at 110. Finishing at 300
		// gives 110 - 100 = 10 for the offset, and then 10 + 300 = 310.
		FinalRootTransform = TemplateTransform * UserTransform;
		RootComponent->SetWorldTransform(FinalRootTransform, false, nullptr, ETeleportType::ResetPhysics);
	}
	bHasDeferredSpawnTransform = false;

	ExecuteConstruction(FinalRootTransform, bIsDefaultTransform);
	// OnConstruction may have destroyed the actor, so components are not registered for one that
	// is already gone.
	if (IsValid(this))
	{
		PostActorConstruction();
	}
	UWorld* World = GetWorld();
	if (World != nullptr && IsValid(this))
	{
		// The notice goes out last: in a world already in play, listeners hear of the actor after
		// its BeginPlay.
		World->NotifyActorSpawned(this);
	}
}

bool AActor::ExecuteConstruction(const FTransform& Transform, bool /*bIsDefaultTransform*/)
{
	// Remembered so that a root created by the component templates can be told from one that
	// PostSpawnInitialize has already placed.
	USceneComponent* const RootBefore = RootComponent;
	FBlueprintConstruction::RunComponentTemplates(this);
	if (!IsValid(this))
	{
		return false;
	}
	// A root made by the class's added components was not there when the spawn placed the actor.
	if (RootComponent && RootComponent != RootBefore)
	{
		// Only a new root is placed here. An earlier one already has its position, including its
		// own offset.
		RootComponent->SetWorldTransform(Transform);
	}
	OnConstruction(Transform);
	return IsValid(this);
}

void AActor::PostActorConstruction()
{
	// Registration always; initialisation and begin play only once the world has reached them.
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// Comes first because InitializeComponents passes over components that are not registered.
	RegisterAllComponents();
	// In a world that has not initialised its actors yet, this is as far as a new actor goes for
	// now. An actor already initialised is not taken through the steps again.
	if (!IsValid(this) || !World->AreActorsInitialized() || bActorInitialized)
	{
		return;
	}
	PreInitializeComponents();
	// Each of the three initialisation steps runs code that may destroy the actor, so validity is
	// tested after each one before the next.
	if (!IsValid(this))
	{
		return;
	}
	InitializeComponents();
	if (!IsValid(this))
	{
		return;
	}
	PostInitializeComponents();
	if (!IsValid(this))
	{
		return;
	}
	// AActor::PostInitializeComponents sets this flag, so finding it clear means an override did
	// not call its parent. It is set here anyway, because RouteEndPlay skips EndPlay for an actor
	// without it.
	if (!bActorInitialized)
	{
		UE_LOG(LogActor, Error, TEXT("%s did not call its parent's PostInitializeComponents."), *GetName());
		bActorInitialized = true;
	}
	if (World->HasBegunPlay())
	{
		DispatchBeginPlay();
	}
}

void AActor::PreInitializeComponents()
{
	if (AutoReceiveInput != EAutoReceiveInput::Disabled)
	{
		// Stays set until a matching player is found. If that player has no controller yet,
		// BeginPlay tries once more.
		bPendingAutoReceiveInput = true;
		TryAutoReceiveInput();
	}
}

void AActor::PostInitializeComponents()
{
	if (IsValid(this))
	{
		bActorInitialized = true;
	}
}

void AActor::TryAutoReceiveInput()
{
	if (!bPendingAutoReceiveInput || AutoReceiveInput == EAutoReceiveInput::Disabled)
	{
		return;
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The setting counts players from 1, as 0 means disabled, while the loop counts from 0: a
	// setting of 1 gives player index 0.
	const int32 PlayerIndex = int32(AutoReceiveInput.GetValue()) - 1;
	int32 Index = 0;
	for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
	{
		APlayerController* PlayerController = It->Get();
		if (!PlayerController)
		{
			continue;
		}
		if (Index == PlayerIndex)
		{
			bPendingAutoReceiveInput = false;
			EnableInput(PlayerController);
			return;
		}
		// Counts live controllers only, so an empty entry in the world's list does not shift the
		// player numbers.
		++Index;
	}
}

void AActor::DispatchBeginPlay(bool /*bFromLevelStreaming*/)
{
	// World stays null unless the actor is valid and has neither begun nor started beginning play,
	// so one test below covers every reason to stop.
	UWorld* World = (!HasActorBegunPlay() && !IsActorBeginningPlay() && IsValid(this)) ? GetWorld() : nullptr;
	if (!World)
	{
		return;
	}
	// Set before the call so that Destroy can tell it is running inside BeginPlay and put the work
	// off.
	ActorHasBegunPlay = EActorBeginPlayState::BeginningPlay;
	BeginPlay();
	// AActor::BeginPlay ends by moving the state on. If it has not moved, an override left out its
	// parent's call, and the state is corrected so that EndPlay will still run later.
	if (ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay)
	{
		UE_LOG(LogActor, Error, TEXT("%s did not call its parent's BeginPlay."), *GetName());
		ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
	}
	// A destroy asked for during BeginPlay happens now that it is over.
	if (bActorWantsDestroyDuringBeginPlay)
	{
		// Cleared before the actor is destroyed, so the request is carried out once.
		bActorWantsDestroyDuringBeginPlay = false;
		World->DestroyActor(this, true);
	}
}

void AActor::BeginPlay()
{
	// Players that logged in after initialisation get their auto-received input now.
	TryAutoReceiveInput();

	// Starts the timer for a life span set before play began; a span of zero leaves the actor
	// without one.
	SetLifeSpan(InitialLifeSpan);
	// Components are left out here because the loop below registers each one's ticks just before
	// its own BeginPlay.
	RegisterAllActorTickFunctions(true, false);

	const TArray<UActorComponent*> Components = OwnedComponents.Array();
	for (UActorComponent* Component : Components)
	{
		// A component added during an earlier one's BeginPlay may have begun play already, and the
		// copy does not include it in any case; the last test also keeps a listed component from
		// starting twice.
		if (Component && Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->RegisterAllComponentTickFunctions(true);
			Component->BeginPlay();
		}
	}

	ReceiveBeginPlay();
	// Changed last, so that a Destroy called by a component or by the event above is still put off
	// until BeginPlay has returned.
	ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
}

// Closes down play once, whatever the reason and however many callers ask; Destroyed is one way
// in. The latch is set before any handler runs, so a handler that ends up here again does nothing.
void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (bHasRoutedEndPlay)
	{
		return;
	}
	bHasRoutedEndPlay = true;
	if (bActorInitialized)
	{
		// An actor caught in the middle of BeginPlay also gets its EndPlay, since part of its
		// start-up has already happened.
		if (HasActorBegunPlay() || IsActorBeginningPlay())
		{
			EndPlay(EndPlayReason);
		}
		if (TimerHandle_LifeSpanExpired.IsValid())
		{
			if (UWorld* World = GetWorld())
			{
				// Otherwise the life span timer could still fire for an actor that is already out
				// of play.
				World->GetTimerManager().ClearTimer(TimerHandle_LifeSpanExpired);
			}
		}
		RegisterAllActorTickFunctions(false, true);
	}
	// Stands outside the condition because components keep their own record of being initialised,
	// and UninitializeComponents goes by that.
	UninitializeComponents();
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (ActorHasBegunPlay != EActorBeginPlayState::HasNotBegunPlay)
	{
		// Reset before the events go out, so a handler that calls EndPlay again finds nothing left
		// to end.
		ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
		ReceiveEndPlay(EndPlayReason);
		OnEndPlay.Broadcast(this, EndPlayReason);

		const TArray<UActorComponent*> Components = OwnedComponents.Array();
		for (UActorComponent* Component : Components)
		{
			if (Component && Component->HasBegunPlay())
			{
				// Components end after the actor's own event, the mirror of BeginPlay, where they
				// start before it. Handlers can therefore still use components that are in play.
				Component->EndPlay(EndPlayReason);
			}
		}
	}
}

bool AActor::IsPendingKillPending() const
{
	return bActorIsBeingDestroyed || !IsValid(this);
}

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	if (IsActorBeginningPlay())
	{
		// Tearing the actor down inside its own BeginPlay would leave that call on a dead actor.
		bActorWantsDestroyDuringBeginPlay = true;
		// True here means the request was accepted: the actor lives on until DispatchBeginPlay
		// destroys it after BeginPlay returns.
		return true;
	}
	if (!IsPendingKillPending())
	{
		if (UWorld* World = GetWorld())
		{
			World->DestroyActor(this, bNetForce, bShouldModifyLevel);
		}
		else
		{
			UE_LOG(LogActor, Warning, TEXT("Destroying %s, which is not in a world."), *GetPathName());
		}
	}
	// Read after the attempt, so the answer is false when the actor is outside a world or the
	// world did not take it.
	return IsPendingKillPending();
}

void AActor::Reset()
{
	K2_OnReset();
}

void AActor::Destroyed()
{
	// Play ends before the destroyed events go out, so their handlers see an actor that has
	// already left play. If the end was routed earlier, this call passes straight through.
	RouteEndPlay(EEndPlayReason::Destroyed);
	ReceiveDestroyed();
	OnDestroyed.Broadcast(this);
}

// ---- Life span ----

void AActor::SetLifeSpan(float InLifespan)
{
	// Stored even when there is no world or the actor is invalid, so a span set before play is
	// picked up by BeginPlay.
	InitialLifeSpan = InLifespan;
	UWorld* World = GetWorld();
	if (!IsValid(this) || !World)
	{
		return;
	}
	if (InLifespan > 0.0f)
	{
		// Uses the same handle each time, so a new span replaces the running one. A call with 5
		// followed by one with 0 cancels the timer and the actor stays.
		World->GetTimerManager().SetTimer(TimerHandle_LifeSpanExpired, this, &AActor::LifeSpanExpired, InLifespan);
	}
	else
	{
		World->GetTimerManager().ClearTimer(TimerHandle_LifeSpanExpired);
	}
}

float AActor::GetLifeSpan() const
{
	UWorld* World = GetWorld();
	if (!World || !TimerHandle_LifeSpanExpired.IsValid())
	{
		return 0.0f;
	}
	const float Remaining = World->GetTimerManager().GetTimerRemaining(TimerHandle_LifeSpanExpired);
	// The timer manager answers -1 for a timer it does not know, which is reported as 0, the same
	// as having no life span.
	return Remaining != -1.0f ? Remaining : 0.0f;
}

void AActor::LifeSpanExpired()
{
	Destroy();
}

void AActor::FellOutOfWorld(const UDamageType& /*DmgType*/)
{
	// Hidden and without collision first, so an actor whose destruction is put off to the end of
	// BeginPlay is already out of sight and out of the way.
	SetActorHiddenInGame(true);
	SetActorEnableCollision(false);
	Destroy();
}

void AActor::OutsideWorldBounds()
{
	Destroy();
}

// ---- Tick ----

void AActor::Tick(float DeltaSeconds)
{
	// Blueprint classes get their tick event; native classes override Tick.
	if (GetClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint) || !GetClass()->HasAnyClassFlags(CLASS_Native))
	{
		ReceiveTick(DeltaSeconds);
	}
}

void AActor::TickActor(float DeltaTime, ELevelTick /*TickType*/, FActorTickFunction& /*ThisTickFunction*/)
{
	// A tick may still come up in the same frame for an actor that an earlier tick destroyed.
	if (IsValid(this) && GetWorld())
	{
		Tick(DeltaTime);
	}
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
	// An actor that did not opt in to ticking can't be switched on this way, and templates do not
	// tick.
	if (!IsTemplate() && PrimaryActorTick.bCanEverTick)
	{
		PrimaryActorTick.SetTickFunctionEnable(bEnabled);
	}
}

bool AActor::IsActorTickEnabled() const
{
	return PrimaryActorTick.IsTickFunctionEnabled();
}

void AActor::SetActorTickInterval(float TickInterval)
{
	PrimaryActorTick.UpdateTickIntervalAndCoolDown(TickInterval);
}

float AActor::GetActorTickInterval() const
{
	return PrimaryActorTick.TickInterval;
}

void AActor::SetTickGroup(ETickingGroup NewTickGroup)
{
	PrimaryActorTick.TickGroup = NewTickGroup;
}

void AActor::AddTickPrerequisiteActor(AActor* PrerequisiteActor)
{
	// A prerequisite that can't tick would give this actor nothing to wait for, so both sides must
	// be able to tick.
	if (PrimaryActorTick.bCanEverTick && PrerequisiteActor && PrerequisiteActor->PrimaryActorTick.bCanEverTick)
	{
		PrimaryActorTick.AddPrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
	}
}

void AActor::AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
	if (PrimaryActorTick.bCanEverTick && PrerequisiteComponent && PrerequisiteComponent->PrimaryComponentTick.bCanEverTick)
	{
		PrimaryActorTick.AddPrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
	}
}

void AActor::RemoveTickPrerequisiteActor(AActor* PrerequisiteActor)
{
	// Asks less than the adding call does, so a dependency can still be removed after either side
	// has had bCanEverTick switched off.
	if (PrerequisiteActor)
	{
		PrimaryActorTick.RemovePrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
	}
}

void AActor::RemoveTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
	if (PrerequisiteComponent)
	{
		PrimaryActorTick.RemovePrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
	}
}

void AActor::RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents)
{
	if (IsTemplate())
	{
		return;
	}
	// Keeps the actor's own tick from being registered or removed twice. Components are passed the
	// request each time bDoComponents is set, whatever this flag says.
	if (bool(bTickFunctionsRegistered) != bRegister)
	{
		RegisterActorTickFunctions(bRegister);
		bTickFunctionsRegistered = bRegister;
	}
	if (bDoComponents)
	{
		const TArray<UActorComponent*> Components = OwnedComponents.Array();
		for (UActorComponent* Component : Components)
		{
			if (Component)
			{
				Component->RegisterAllComponentTickFunctions(bRegister);
			}
		}
	}
}

void AActor::RegisterActorTickFunctions(bool bRegister)
{
	if (bRegister)
	{
		if (PrimaryActorTick.bCanEverTick)
		{
			if (ULevel* Level = GetLevel())
			{
				PrimaryActorTick.Target = this;
				// Ticking that SetActorTickEnabled switched on before play survives here, even in
				// a class that does not start with its tick enabled.
				PrimaryActorTick.SetTickFunctionEnable(PrimaryActorTick.bStartWithTickEnabled || PrimaryActorTick.IsTickFunctionEnabled());
				// Ticks are registered with the level, so an actor outside one gets none.
				PrimaryActorTick.RegisterTickFunction(Level);
			}
		}
	}
	else if (PrimaryActorTick.IsTickFunctionRegistered())
	{
		PrimaryActorTick.UnRegisterTickFunction();
	}
}

void AActor::SetTickableWhenPaused(bool bTickableWhenPaused)
{
	PrimaryActorTick.bTickEvenWhenPaused = bTickableWhenPaused;
}

// ---- Input ----

void AActor::EnableInput(APlayerController* PlayerController)
{
	if (!PlayerController)
	{
		return;
	}
	if (!InputComponent)
	{
		// The project's settings may name their own input class; the plain UInputComponent stands
		// in when they name none.
		UClass* InputClass = UInputSettings::GetDefaultInputComponentClass().Get();
		InputComponent = NewObject<UInputComponent>(this, InputClass ? InputClass : UInputComponent::StaticClass());
		if (!InputComponent)
		{
			return;
		}
		InputComponent->RegisterComponent();
		// Blocking and priority are copied before the component goes on the stack, so the player
		// controller sees the final values when it is pushed.
		InputComponent->bBlockInput = bBlockInput;
		InputComponent->Priority = InputPriority;
	}
	else
	{
		// One entry per component on the stack.
		PlayerController->PopInputComponent(InputComponent);
	}
	// Since an existing entry was popped first, enabling input again moves the component to the
	// newest place instead of listing it twice.
	PlayerController->PushInputComponent(InputComponent);
}

void AActor::DisableInput(APlayerController* PlayerController)
{
	if (!InputComponent)
	{
		return;
	}
	// A given controller loses just this actor's component. With null, every player controller in
	// the world drops it. The component itself is kept, so its bindings are still there if input
	// is enabled again.
	if (PlayerController)
	{
		PlayerController->PopInputComponent(InputComponent);
		return;
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
	{
		if (APlayerController* Controller = It->Get())
		{
			Controller->PopInputComponent(InputComponent);
		}
	}
}

void AActor::CreateInputComponent(TSubclassOf<UInputComponent> InputComponentToCreate)
{
	// An input component that is already there stays, whatever its class. A new one is only
	// created and given its settings here; EnableInput is what puts it on a player's stack.
	if (InputComponentToCreate.Get() && !InputComponent)
	{
		InputComponent = NewObject<UInputComponent>(this, InputComponentToCreate.Get());
		if (InputComponent)
		{
			InputComponent->bBlockInput = bBlockInput;
			InputComponent->Priority = InputPriority;
		}
	}
}

// ---- Overlaps and hits ----

void AActor::NotifyActorBeginOverlap(AActor* OtherActor)
{
	ReceiveActorBeginOverlap(OtherActor);
}

void AActor::NotifyActorEndOverlap(AActor* OtherActor)
{
	ReceiveActorEndOverlap(OtherActor);
}

void AActor::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit)
{
	ReceiveHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
}

void AActor::DispatchBlockingHit(UPrimitiveComponent* MyComp, UPrimitiveComponent* OtherComp, bool bSelfMoved, const FHitResult& Hit)
{
	AActor* OtherActor = OtherComp ? OtherComp->GetOwner() : nullptr;
	// The hit goes to the actor's own hook, then to listeners on the actor, then to those on the
	// component. Each may destroy something, so validity is tested before each step.
	if (IsValid(this))
	{
		NotifyHit(MyComp, OtherActor, OtherComp, bSelfMoved, Hit.ImpactPoint, Hit.ImpactNormal, FVector::ZeroVector, Hit);
	}
	if (IsValid(this))
	{
		OnActorHit.Broadcast(this, OtherActor, FVector::ZeroVector, Hit);
	}
	// The component is tested on its own account, because it may have been destroyed while the
	// actor was not.
	if (IsValid(MyComp))
	{
		MyComp->OnComponentHit.Broadcast(MyComp, OtherActor, OtherComp, FVector::ZeroVector, Hit);
	}
}

void AActor::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	TArray<AActor*> ComponentActors;
	ForEachComponentOfClass(UPrimitiveComponent::StaticClass(), false, [&](UActorComponent* Component) {
		static_cast<UPrimitiveComponent*>(Component)->GetOverlappingActors(ComponentActors, ClassFilter);
		for (AActor* Actor : ComponentActors)
		{
			// Components of one actor can overlap each other, and the actor is not reported as
			// overlapping itself.
			if (Actor != this)
			{
				// Two components may touch the same actor; AddUnique still lists it once.
				OverlappingActors.AddUnique(Actor);
			}
		}
	});
}

void AActor::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	TArray<UPrimitiveComponent*> ComponentOverlaps;
	ForEachComponentOfClass(UPrimitiveComponent::StaticClass(), false, [&](UActorComponent* Component) {
		static_cast<UPrimitiveComponent*>(Component)->GetOverlappingComponents(ComponentOverlaps);
		for (UPrimitiveComponent* Other : ComponentOverlaps)
		{
			// Unlike in GetOverlappingActors, there is no filter for this actor, so its own
			// components are listed too when they overlap one another.
			OutOverlappingComponents.AddUnique(Other);
		}
	});
}

bool AActor::IsOverlappingActor(const AActor* Other) const
{
	for (UActorComponent* Component : OwnedComponents)
	{
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		if (Primitive && Primitive->IsOverlappingActor(Other))
		{
			return true;
		}
	}
	return false;
}

void AActor::UpdateOverlaps(bool bDoNotifyOverlaps)
{
	TArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		// Tested at each turn, since the overlap events of an earlier primitive can destroy or
		// unregister a later one.
		if (IsValid(Primitive) && Primitive->IsRegistered())
		{
			Primitive->UpdateOverlaps(nullptr, bDoNotifyOverlaps);
		}
	}
}

void AActor::ClearComponentOverlaps()
{
	ForEachComponentOfClass(UPrimitiveComponent::StaticClass(), false, [](UActorComponent* Component) {
		static_cast<UPrimitiveComponent*>(Component)->ClearComponentOverlaps(true, false);
	});
}

// ---- Damage ----

bool AActor::ShouldTakeDamage(float /*DamageAmount*/, const FDamageEvent& /*DamageEvent*/, AController* /*EventInstigator*/, AActor* /*DamageCauser*/) const
{
	return CanBeDamaged();
}

float AActor::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// A refusal returns 0 before any event is sent, so callers can't tell it from damage that was
	// reduced to nothing.
	if (!ShouldTakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser))
	{
		return 0.0f;
	}
	// The kind's own event first (point or radial), then the generic one.
	float ActualDamage = DamageAmount;
	UClass* DamageTypeClass = DamageEvent.DamageTypeClass.Get();
	// Damage without a type uses the defaults of the base class, so handlers are given a damage
	// type object to read either way.
	const UDamageType* DamageTypeCDO = DamageTypeClass ? GetDefault<UDamageType>(DamageTypeClass) : GetDefault<UDamageType>();

	if (DamageEvent.IsOfType(FPointDamageEvent::ClassID))
	{
		// IsOfType has just confirmed the kind, which is what makes this downcast valid.
		const FPointDamageEvent& PointDamageEvent = static_cast<const FPointDamageEvent&>(DamageEvent);
		ActualDamage = InternalTakePointDamage(ActualDamage, PointDamageEvent, EventInstigator, DamageCauser);
		// An override of the internal step can bring the damage down to 0, and then neither these
		// events nor the generic ones below are sent.
		if (ActualDamage != 0.0f)
		{
			const FHitResult& Hit = PointDamageEvent.HitInfo;
			UPrimitiveComponent* HitComponent = Hit.Component.Get();
			ReceivePointDamage(ActualDamage, DamageTypeCDO, Hit.ImpactPoint, Hit.ImpactNormal, HitComponent, Hit.BoneName, PointDamageEvent.ShotDirection, EventInstigator, DamageCauser, Hit);
			OnTakePointDamage.Broadcast(this, ActualDamage, EventInstigator, Hit.ImpactPoint, HitComponent, Hit.BoneName, PointDamageEvent.ShotDirection, DamageTypeCDO, DamageCauser);
			// The events just sent may have destroyed the component, and the hit may not have
			// named one at all.
			if (IsValid(HitComponent))
			{
				HitComponent->ReceiveComponentDamage(ActualDamage, DamageEvent, EventInstigator, DamageCauser);
			}
		}
	}
	else if (DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
	{
		const FRadialDamageEvent& RadialDamageEvent = static_cast<const FRadialDamageEvent&>(DamageEvent);
		ActualDamage = InternalTakeRadialDamage(ActualDamage, RadialDamageEvent, EventInstigator, DamageCauser);
		if (ActualDamage != 0.0f)
		{
			// The actor's radial events carry one hit, the first in the list, or an empty one when
			// there are none; the loop below goes through every hit.
			const FHitResult Hit = RadialDamageEvent.ComponentHits.Num() > 0 ? RadialDamageEvent.ComponentHits[0] : FHitResult();
			ReceiveRadialDamage(ActualDamage, DamageTypeCDO, RadialDamageEvent.Origin, Hit, EventInstigator, DamageCauser);
			OnTakeRadialDamage.Broadcast(this, ActualDamage, DamageTypeCDO, RadialDamageEvent.Origin, Hit, EventInstigator, DamageCauser);
			for (const FHitResult& ComponentHit : RadialDamageEvent.ComponentHits)
			{
				UPrimitiveComponent* HitComponent = ComponentHit.Component.Get();
				// One blast can list components of several actors, so only those owned by this
				// actor take the damage here.
				if (IsValid(HitComponent) && HitComponent->GetOwner() == this)
				{
					HitComponent->ReceiveComponentDamage(ActualDamage, DamageEvent, EventInstigator, DamageCauser);
				}
			}
		}
	}

	// Every kind of damage, negative included, reaches the generic event.
	if (ActualDamage != 0.0f)
	{
		ReceiveAnyDamage(ActualDamage, DamageTypeCDO, EventInstigator, DamageCauser);
		OnTakeAnyDamage.Broadcast(this, ActualDamage, DamageTypeCDO, EventInstigator, DamageCauser);
	}
	// The amount after the point or radial step, which can differ from the DamageAmount passed in.
	return ActualDamage;
}

float AActor::InternalTakePointDamage(float Damage, const FPointDamageEvent& /*PointDamageEvent*/, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	return Damage;
}

float AActor::InternalTakeRadialDamage(float Damage, const FRadialDamageEvent& RadialDamageEvent, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	// The nearest component hit decides the falloff; with none, only the minimum damage is left.
	double ClosestHitDistSq = TNumericLimits<float>::Max();
	for (const FHitResult& Hit : RadialDamageEvent.ComponentHits)
	{
		// Squared distances are enough to find the nearest hit, which leaves a single square root
		// for after the loop.
		const double DistSq = (Hit.ImpactPoint - RadialDamageEvent.Origin).SizeSquared();
		ClosestHitDistSq = FMath::Min(ClosestHitDistSq, DistSq);
	}
	const float RadialDamageScale = RadialDamageEvent.Params.GetDamageScale(float(FMath::Sqrt(ClosestHitDistSq)));
	// The scale slides the result from the minimum damage up to the full amount. With a minimum of
	// 10, damage of 100 and a scale of 0.25, the result is 10 + 0.25 * 90 = 32.5. The lower limit
	// of 0 keeps a negative scale from taking it past the minimum.
	return FMath::Lerp(RadialDamageEvent.Params.MinimumDamage, Damage, FMath::Max(0.0f, RadialDamageScale));
}
