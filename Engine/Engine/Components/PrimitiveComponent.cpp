/*
 * Keeps a component's collision body, its overlap list and its waiting physics requests in step
 * with its transform and registration. Collision setters write to BodyInstance and then pass
 * through OnCollisionSettingsChanged to UpdateOverlaps, which starts and ends pairs with
 * BeginComponentOverlap and EndComponentOverlap. A swept move first finds its hits, then moves,
 * then updates overlaps and last reports the blocking hit. Impulses and velocities go to the body
 * when it is valid; otherwise they are kept until OnCreatePhysicsState hands them over. Event
 * handlers may destroy or move components, so validity is tested again after broadcasts.
 */
#include "Components/PrimitiveComponent.h"

#include "Engine/CollisionProfile.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"
#include "Math/RadialFalloff.h"
#include "PhysScene.h"
#include "PhysicsEngine/BodySetup.h"

namespace PrimitiveComponentPrivate
{
int32 IndexOfOverlap(const TArray<FOverlapInfo>& Overlaps, const FOverlapInfo& Overlap)
{
	for (int32 Index = 0; Index < Overlaps.Num(); ++Index)
	{
		if (Overlaps[Index] == Overlap)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// Keeps the list free of duplicates, so that one RemoveAt is enough to drop an entry.
void AddUniqueOverlap(TArray<FOverlapInfo>& Overlaps, const FOverlapInfo& Overlap)
{
	if (IndexOfOverlap(Overlaps, Overlap) == INDEX_NONE)
	{
		Overlaps.Add(Overlap);
	}
}

// The moment of the call matters: BeginComponentOverlap asks before it adds its pair and
// EndComponentOverlap after it has removed it, so both learn whether another pair links the
// actors.
bool AreActorsOverlapping(const AActor& A, const AActor& B)
{
	return A.IsOverlappingActor(&B);
}

}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bGenerateOverlapEvents(true)
	, bApplyImpulseOnDamage(true)
	, bIgnoreRadialImpulse(false)
	, bIgnoreRadialForce(false)
	, bTraceComplexOnMove(false)
	, bReturnMaterialOnMove(false)
	, bRenderCustomDepth(false)
	, bRenderInMainPass(true)
	, CastShadow(false)
	, bReceivesDecals(true)
	, bOnlyOwnerSee(false)
	, bOwnerNoSee(false)
{
	// Ticks before the physics step, so that moves made in the tick are in place when bodies are
	// simulated.
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

// ---- Collision settings ----

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	// Compares with the body's own setting, not with GetCollisionEnabled(), which reads
	// NoCollision while the owner's collision is off and would make a real change look like none.
	if (BodyInstance.GetCollisionEnabled() == NewType)
	{
		return;
	}
	BodyInstance.SetCollisionEnabled(NewType);
	OnCollisionSettingsChanged();
}

// The owner's switch overrides the component's setting without altering it, so turning the actor's
// collision back on brings the old setting back.
ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	const AActor* Owner = GetOwner();
	if (Owner && !Owner->GetActorEnableCollision())
	{
		return ECollisionEnabled::NoCollision;
	}
	return BodyInstance.GetCollisionEnabled();
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps)
{
	BodyInstance.SetCollisionProfileName(InCollisionProfileName);
	// With bUpdateOverlaps false the present overlaps stay until a later update, unless the new
	// profile turns queries off; then they are ended at once.
	if (bUpdateOverlaps || !IsQueryCollisionEnabled())
	{
		OnCollisionSettingsChanged();
	}
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	// The body takes the new channel before the overlaps are decided again, because the overlap
	// query is made with the component's current channel. The response setters below keep the same
	// order.
	BodyInstance.SetObjectType(Channel);
	OnCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	BodyInstance.SetResponseToChannel(Channel, NewResponse);
	OnCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	BodyInstance.SetResponseToAllChannels(NewResponse);
	OnCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	BodyInstance.SetResponseToChannels(NewResponses);
	OnCollisionSettingsChanged();
}

void UPrimitiveComponent::OnCollisionSettingsChanged()
{
	// Without queries there are no overlaps; otherwise the new rules decide them again.
	if (!IsQueryCollisionEnabled())
	{
		ClearComponentOverlaps(true, false);
		return;
	}
	// An unregistered component waits: OnRegister makes its first overlap update.
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::OnActorEnableCollisionChanged()
{
	// The body's stored setting has not changed, but what GetCollisionEnabled() answers has, so
	// both the body's filter and the overlaps must be brought up to date.
	BodyInstance.UpdateBodyFilter();
	OnCollisionSettingsChanged();
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToComponent(const UPrimitiveComponent* OtherComponent) const
{
	if (!OtherComponent || !IsQueryCollisionEnabled() || !OtherComponent->IsQueryCollisionEnabled())
	{
		return ECR_Ignore;
	}
	// Each side is asked about the other's channel and the weaker answer wins, as the enum runs
	// Ignore, Overlap, Block. If this component blocks the other's channel but the other merely
	// overlaps ours, the result is Overlap.
	const ECollisionResponse MyResponse = GetCollisionResponseToChannel(OtherComponent->GetCollisionObjectType());
	const ECollisionResponse OtherResponse = OtherComponent->GetCollisionResponseToChannel(GetCollisionObjectType());
	return FMath::Min(MyResponse, OtherResponse);
}

bool UPrimitiveComponent::CanCharacterStepUp(APawn* /*Pawn*/) const
{
	return CanCharacterStepUpOn != ECB_No;
}

// ---- Overlaps ----

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	// An unchanged value does nothing, so setting it again cannot repeat events.
	if (bool(bGenerateOverlapEvents) != bInGenerateOverlapEvents)
	{
		bGenerateOverlapEvents = bInGenerateOverlapEvents;
		if (!bInGenerateOverlapEvents)
		{
			// The flag is already off here; that does not hinder the ending, since
			// EndComponentOverlap does not look at it.
			ClearComponentOverlaps(true, false);
		}
		else if (IsRegistered())
		{
			UpdateOverlaps();
		}
	}
}

// Both components must have overlap events on, and their combined response must be exactly
// Overlap: a blocking pair does not count. Null on either side, or the same component twice, gives
// false.
bool UPrimitiveComponent::CanComponentsGenerateOverlap(const UPrimitiveComponent* MyComponent, const UPrimitiveComponent* OtherComp)
{
	return MyComponent && OtherComp && MyComponent != OtherComp && MyComponent->GetGenerateOverlapEvents() && OtherComp->GetGenerateOverlapEvents()
		&& MyComponent->GetCollisionResponseToComponent(OtherComp) == ECR_Overlap;
}

// Calling it again for a recorded pair has no effect, which lets UpdateOverlaps offer sweep
// overlaps and end overlaps without sorting out repeats first.
void UPrimitiveComponent::BeginComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies)
{
	// Records the pair on both sides; component events, then actor events on the actors' first touch.
	// Nothing new starts on a component that is going away.
	if (!IsValid(this) || IsBeingDestroyed())
	{
		return;
	}
	if (PrimitiveComponentPrivate::IndexOfOverlap(OverlappingComponents, OtherOverlap) != INDEX_NONE)
	{
		return;
	}
	UPrimitiveComponent* OtherComp = OtherOverlap.OverlapInfo.Component.Get();
	if (!CanComponentsGenerateOverlap(this, OtherComp))
	{
		return;
	}
	AActor* const OtherActor = OtherComp->GetOwner();
	AActor* const MyActor = GetOwner();
	const bool bSameActor = MyActor == OtherActor;
	// Decided before the overlap is added: is this the first touch between the two actors?
	const bool bNotifyActorTouch = bDoNotifies && !bSameActor && MyActor && OtherActor && !PrimitiveComponentPrivate::AreActorsOverlapping(*MyActor, *OtherActor);

	OverlappingComponents.Add(OtherOverlap);
	// The mirror entry is written with INDEX_NONE, the same key EndComponentOverlap builds to find
	// it again.
	PrimitiveComponentPrivate::AddUniqueOverlap(OtherComp->OverlappingComponents, FOverlapInfo(this, INDEX_NONE));

	if (!bDoNotifies)
	{
		return;
	}
	// Both lists are complete before the first handler runs, so a handler that asks about overlaps
	// sees the finished state. Validity is tested anew before each broadcast because an earlier
	// handler may have destroyed one side.
	if (IsValid(this))
	{
		OnComponentBeginOverlap.Broadcast(this, OtherActor, OtherComp, OtherOverlap.GetBodyIndex(), OtherOverlap.bFromSweep, OtherOverlap.OverlapInfo);
	}
	if (IsValid(OtherComp))
	{
		// A sweep was our move: the other side sees it reversed.
		const FHitResult OtherSideHit = OtherOverlap.bFromSweep ? FHitResult::GetReversedHit(OtherOverlap.OverlapInfo) : OtherOverlap.OverlapInfo;
		OtherComp->OnComponentBeginOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE, OtherOverlap.bFromSweep, OtherSideHit);
	}
	// Uses the answer taken before the pair was added; asked now, the actors would already count
	// as touching. Both actors are notified before either actor's delegate is broadcast.
	if (bNotifyActorTouch)
	{
		if (IsValid(MyActor))
		{
			MyActor->NotifyActorBeginOverlap(OtherActor);
		}
		if (IsValid(OtherActor))
		{
			OtherActor->NotifyActorBeginOverlap(MyActor);
		}
		if (IsValid(MyActor))
		{
			MyActor->OnActorBeginOverlap.Broadcast(MyActor, OtherActor);
		}
		if (IsValid(OtherActor))
		{
			OtherActor->OnActorBeginOverlap.Broadcast(OtherActor, MyActor);
		}
	}
}

// bSkipNotifySelf silences this component's own end event alone; the other component and the two
// actors still hear theirs.
void UPrimitiveComponent::EndComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies, bool bSkipNotifySelf)
{
	// Drops the pair on both sides; component events, then actor events when it was their last pair.
	UPrimitiveComponent* OtherComp = OtherOverlap.OverlapInfo.Component.Get(true);
	// Get(true) also returns a component already marked for destruction, so such a pair is still
	// ended on both sides. Null means the object itself can no longer be reached.
	if (!OtherComp)
	{
		// The other component is gone: drop our side quietly.
		const int32 StaleIndex = PrimitiveComponentPrivate::IndexOfOverlap(OverlappingComponents, OtherOverlap);
		if (StaleIndex != INDEX_NONE)
		{
			OverlappingComponents.RemoveAt(StaleIndex);
		}
		return;
	}
	// The mirror entry goes first and regardless of our own, so the other side is not left with a
	// one-sided overlap.
	const int32 OtherIndex = PrimitiveComponentPrivate::IndexOfOverlap(OtherComp->OverlappingComponents, FOverlapInfo(this, INDEX_NONE));
	if (OtherIndex != INDEX_NONE)
	{
		OtherComp->OverlappingComponents.RemoveAt(OtherIndex);
	}
	const int32 MyIndex = PrimitiveComponentPrivate::IndexOfOverlap(OverlappingComponents, OtherOverlap);
	// The pair was already ended on this side, for example by a handler of an earlier event, so
	// nothing is announced twice.
	if (MyIndex == INDEX_NONE)
	{
		return;
	}
	OverlappingComponents.RemoveAt(MyIndex);
	if (!bDoNotifies)
	{
		return;
	}
	AActor* const MyActor = GetOwner();
	AActor* const OtherActor = OtherComp->GetOwner();
	// With no actor on the other side the entries are dropped and no event is sent, not even the
	// components' own.
	if (!OtherActor)
	{
		return;
	}
	if (!bSkipNotifySelf && IsValid(this))
	{
		OnComponentEndOverlap.Broadcast(this, OtherActor, OtherComp, OtherOverlap.GetBodyIndex());
	}
	if (IsValid(OtherComp))
	{
		OtherComp->OnComponentEndOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE);
	}
	// The actors stop touching when this was their last overlapping pair.
	if (MyActor && MyActor != OtherActor && !PrimitiveComponentPrivate::AreActorsOverlapping(*MyActor, *OtherActor))
	{
		// Reached once per parting: if two pairs link the actors, ending the first leaves them
		// touching and ending the second leads here.
		if (IsValid(MyActor))
		{
			MyActor->NotifyActorEndOverlap(OtherActor);
		}
		if (IsValid(OtherActor))
		{
			OtherActor->NotifyActorEndOverlap(MyActor);
		}
		if (IsValid(MyActor))
		{
			MyActor->OnActorEndOverlap.Broadcast(MyActor, OtherActor);
		}
		if (IsValid(OtherActor))
		{
			OtherActor->OnActorEndOverlap.Broadcast(OtherActor, MyActor);
		}
	}
}

void UPrimitiveComponent::ClearComponentOverlaps(bool bDoNotifies, bool bSkipNotifySelf)
{
	// A copy: each end removes entries (and handlers may change more).
	const TArray<FOverlapInfo> Overlaps = OverlappingComponents;
	for (const FOverlapInfo& Overlap : Overlaps)
	{
		// A pair that an earlier handler has already ended is no longer in the list and passes
		// without events.
		EndComponentOverlap(Overlap, bDoNotifies, bSkipNotifySelf);
	}
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	UClass* Filter = ClassFilter.Get();
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		const UPrimitiveComponent* OtherComp = Overlap.GetComponent();
		AActor* OtherActor = OtherComp ? OtherComp->GetOwner() : nullptr;
		// A null filter lets every valid actor through.
		if (IsValid(OtherActor) && (!Filter || OtherActor->IsA(Filter)))
		{
			// An actor that touches with several components has several entries but is listed
			// once.
			OverlappingActors.AddUnique(OtherActor);
		}
	}
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		UPrimitiveComponent* OtherComp = Overlap.GetComponent();
		if (IsValid(OtherComp))
		{
			// One component can stand in the list under several body indices, hence the unique
			// add.
			OutOverlappingComponents.AddUnique(OtherComp);
		}
	}
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	if (!Other)
	{
		return false;
	}
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		const UPrimitiveComponent* OtherComp = Overlap.GetComponent();
		if (OtherComp && OtherComp->GetOwner() == Other)
		{
			return true;
		}
	}
	return false;
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		// The null test keeps a null argument from matching an entry whose component is gone, as
		// that reads as null too.
		if (OtherComp && Overlap.GetComponent() == OtherComp)
		{
			return true;
		}
	}
	return false;
}

void UPrimitiveComponent::DispatchBlockingHit(AActor& Owner, const FHitResult& BlockingHit)
{
	UPrimitiveComponent* const BlockingHitComponent = BlockingHit.Component.Get();
	if (!BlockingHitComponent)
	{
		return;
	}
	// Our owner hears first, with the hit as it was swept; the struck actor then gets it reversed,
	// as seen from its own component.
	Owner.DispatchBlockingHit(this, BlockingHitComponent, true, BlockingHit);
	// The first dispatch may have destroyed the other side.
	if (IsValid(BlockingHitComponent))
	{
		if (AActor* const BlockingHitActor = BlockingHit.GetActor())
		{
			BlockingHitActor->DispatchBlockingHit(BlockingHitComponent, this, false, FHitResult::GetReversedHit(BlockingHit));
		}
	}
}

// Ignored actors are left out of both the movement sweep and the overlap query in
// ComputeCurrentOverlaps. A change here does not touch present overlaps; the next update takes it
// into account.
void UPrimitiveComponent::IgnoreActorWhenMoving(AActor* Actor, bool bShouldIgnore)
{
	if (!Actor)
	{
		return;
	}
	if (bShouldIgnore)
	{
		MoveIgnoreActors.AddUnique(Actor);
	}
	else
	{
		MoveIgnoreActors.Remove(Actor);
	}
}

// Affects sweeps alone: ComputeCurrentOverlaps does not read this list, so an ignored component
// can still be overlapped. MoveComponentImpl therefore runs its end query whenever the list has
// entries.
void UPrimitiveComponent::IgnoreComponentWhenMoving(UPrimitiveComponent* Component, bool bShouldIgnore)
{
	if (!Component)
	{
		return;
	}
	if (bShouldIgnore)
	{
		MoveIgnoreComponents.AddUnique(Component);
	}
	else
	{
		MoveIgnoreComponents.Remove(Component);
	}
}

// ---- Body ----

bool UPrimitiveComponent::ShouldCreatePhysicsState() const
{
	const UWorld* World = GetWorld();
	if (!IsRegistered() || IsBeingDestroyed() || !World || !World->GetPhysicsScene())
	{
		return false;
	}
	const UBodySetup* Setup = const_cast<UPrimitiveComponent*>(this)->GetBodySetup();
	// A setup without shapes counts as no setup. Without a body the component's moves do not sweep
	// and UpdateOverlaps clears its overlaps.
	return Setup && (Setup->HasSimpleCollision() || Setup->HasComplexCollision());
}

void UPrimitiveComponent::OnCreatePhysicsState()
{
	// Keeps a second call from initialising the body again.
	if (bPhysicsStateCreated)
	{
		return;
	}
	UWorld* World = GetWorld();
	FPhysScene* Scene = World ? World->GetPhysicsScene() : nullptr;
	// InitBody's answer becomes the flag, so a refused body leaves the component in the bodiless
	// state and the waiting requests stay queued.
	bPhysicsStateCreated = BodyInstance.InitBody(GetBodySetup(), GetComponentTransform(), this, Scene);
	if (bPhysicsStateCreated)
	{
		ApplyPendingPhysicsRequests();
	}
}

// Runs from OnUnregister and again from OnComponentDestroyed, so it does not presume that a body
// exists.
void UPrimitiveComponent::OnDestroyPhysicsState()
{
	if (UWorld* World = GetWorld())
	{
		World->RemoveSimulatingComponent(this);
	}
	BodyInstance.TermBody();
	bPhysicsStateCreated = false;
}

// If the conditions for a body no longer hold, the component ends up without one. Overlaps are not
// updated here.
void UPrimitiveComponent::RecreatePhysicsState()
{
	OnDestroyPhysicsState();
	if (ShouldCreatePhysicsState())
	{
		OnCreatePhysicsState();
	}
}

// This class has a single body, so bone, welding and index are ignored and the result is not null.
FBodyInstance* UPrimitiveComponent::GetBodyInstance(FName /*BoneName*/, bool /*bGetWelded*/, int32 /*BodyIndex*/) const
{
	return const_cast<FBodyInstance*>(&BodyInstance);
}

FCollisionShape UPrimitiveComponent::GetCollisionShape(float Inflation) const
{
	// Shapes and meshes know better; the base has only its bounds.
	const FVector Extent = Bounds.BoxExtent + FVector(Inflation);
	// A box needs thickness on all axes. Extents of (50, 50, 1) with an Inflation of -2 give a Z
	// of -1, and the empty default shape is returned instead.
	if (Extent.X <= 0.0 || Extent.Y <= 0.0 || Extent.Z <= 0.0)
	{
		return FCollisionShape();
	}
	return FCollisionShape::MakeBox(Extent);
}

void UPrimitiveComponent::SetPhysMaterialOverride(UPhysicalMaterial* NewPhysMaterial)
{
	BodyInstance.SetPhysMaterialOverride(NewPhysMaterial);
}

// ---- Overlap bookkeeping ----

void UPrimitiveComponent::ComputeCurrentOverlaps(TArray<FOverlapInfo>& OutOverlaps) const
{
	// The component's own channel and responses decide; blocking contacts are not overlaps.
	OutOverlaps.Reset();
	const UWorld* World = GetWorld();
	if (!World || !World->GetPhysicsScene())
	{
		return;
	}
	FComponentQueryParams Params(SCENE_QUERY_STAT(UpdateOverlaps));
	Params.AddIgnoredActors(MoveIgnoreActors);
	TArray<FOverlapResult> Results;
	World->ComponentOverlapMultiByChannel(Results, this, GetComponentLocation(), GetComponentQuat(), GetCollisionObjectType(), Params);
	for (const FOverlapResult& Result : Results)
	{
		UPrimitiveComponent* Other = Result.GetComponent();
		// A result has to pass both tests: the query did not call it blocking, and the two
		// components agree to overlap with events on.
		if (!Result.bBlockingHit && CanComponentsGenerateOverlap(this, Other))
		{
			const FOverlapInfo Info(Other, Result.ItemIndex);
			// Bodies of one component with different item indices can each have an entry; exact
			// repeats are dropped.
			if (PrimitiveComponentPrivate::IndexOfOverlap(OutOverlaps, Info) == INDEX_NONE)
			{
				OutOverlaps.Add(Info);
			}
		}
	}
}

// PendingOverlaps are those met by a sweep. OverlapsAtEndLocation, when given, replaces the world
// query, so a pointer to an empty array means that nothing overlaps here, while null means look.
// The result is true on every path.
bool UPrimitiveComponent::UpdateOverlaps(const TArray<FOverlapInfo>* PendingOverlaps, bool bDoNotifies, const TArray<FOverlapInfo>* OverlapsAtEndLocation)
{
	// Sweep overlaps begin first, then the set at the current place replaces the old one.
	if (!IsRegistered() || IsBeingDestroyed() || !IsValid(this))
	{
		return true;
	}
	// Without a collision world there is nothing to decide overlaps by: they stay as they are.
	const UWorld* World = GetWorld();
	if (!World || !World->GetPhysicsScene())
	{
		return true;
	}
	// Without a body there is nothing to overlap with (an arrow, an empty mesh).
	if (!GetGenerateOverlapEvents() || !IsQueryCollisionEnabled() || !bPhysicsStateCreated)
	{
		ClearComponentOverlaps(bDoNotifies, false);
		return true;
	}
	if (PendingOverlaps)
	{
		// These begin even if the end position no longer touches them: a move straight through a
		// trigger begins its overlap here and ends it in the loop below.
		for (const FOverlapInfo& Pending : *PendingOverlaps)
		{
			BeginComponentOverlap(Pending, bDoNotifies);
		}
	}
	TArray<FOverlapInfo> NewOverlaps;
	if (OverlapsAtEndLocation)
	{
		NewOverlaps = *OverlapsAtEndLocation;
	}
	else
	{
		ComputeCurrentOverlaps(NewOverlaps);
	}
	// Handlers may move or destroy things: work on copies and re-check as we go.
	const TArray<FOverlapInfo> OldOverlaps = OverlappingComponents;
	// Old pairs end before new ones begin. An entry present in both sets is left alone and sends
	// no events.
	for (const FOverlapInfo& Old : OldOverlaps)
	{
		if (PrimitiveComponentPrivate::IndexOfOverlap(NewOverlaps, Old) == INDEX_NONE)
		{
			EndComponentOverlap(Old, bDoNotifies, false);
		}
	}
	for (const FOverlapInfo& New : NewOverlaps)
	{
		// A handler of the previous overlap may have destroyed this component; the remaining ones
		// then must not start.
		if (!IsValid(this) || IsBeingDestroyed())
		{
			break;
		}
		// Checked against the live list, not the copy, because a handler may have begun this pair
		// meanwhile.
		if (PrimitiveComponentPrivate::IndexOfOverlap(OverlappingComponents, New) == INDEX_NONE)
		{
			BeginComponentOverlap(New, bDoNotifies);
		}
	}
	return true;
}

// ---- Moving ----

void UPrimitiveComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	// The body follows the component, except when the transform came from the body itself
	// (bSyncingFromPhysics) or the caller asked to leave physics alone.
	if (bPhysicsStateCreated && !bSyncingFromPhysics && !(int32(UpdateTransformFlags) & int32(EUpdateTransformFlags::SkipPhysicsUpdate)))
	{
		BodyInstance.SetBodyTransform(GetComponentTransform(), Teleport);
	}
	// MoveComponentImpl sets the skip flag because it updates overlaps itself with what its sweep
	// found. With events off the update is still needed while old entries remain to be cleared.
	if (bSkipOverlapUpdateOnTransform || !IsRegistered() || (!bGenerateOverlapEvents && OverlappingComponents.IsEmpty()))
	{
		return;
	}
	const UWorld* World = GetWorld();
	// Map actors get their first overlaps once the world initialises them.
	if (World && World->GetPhysicsScene() && World->AreActorsInitialized())
	{
		UpdateOverlaps();
	}
}

// Adds the owner's other primitives to the query's ignore list and tells whether one of them
// generates overlap events. What is cached is which primitives there are; their event flags are
// read anew on each call, since they can change without the owner's components changing.
bool UPrimitiveComponent::IgnoreOwnerPrimitives(const AActor& Owner, FCollisionQueryParams& Params)
{
	// The owner's components change far less often than its primitives move: they are walked
	// again only after the owner reported a change (or for another owner).
	if (!bOwnerPrimitivesFound || OwnerPrimitivesFoundFor != &Owner)
	{
		OwnerOtherPrimitives.Reset();
		// Read in place: nothing here adds or removes components.
		for (UActorComponent* Component : Owner.GetComponents())
		{
			UPrimitiveComponent* Primitive = Component != this ? Cast<UPrimitiveComponent>(Component) : nullptr;
			if (Primitive)
			{
				OwnerOtherPrimitives.Add(Primitive);
			}
		}
		// The list is reused until ForgetOwnerPrimitives runs or the owner differs, so a change in
		// the owner's components has to be reported before the next sweep.
		OwnerPrimitivesFoundFor = &Owner;
		bOwnerPrimitivesFound = true;
	}
	// The component itself needs no entry: the sweep of a component always leaves it out.
	bool bOtherOverlaps = false;
	for (const UPrimitiveComponent* Primitive : OwnerOtherPrimitives)
	{
		Params.AddIgnoredComponent(Primitive);
		bOtherOverlaps = bOtherOverlaps || Primitive->GetGenerateOverlapEvents();
	}
	return bOtherOverlaps;
}

// Clearing the flag forces a fresh walk on the next sweep; emptying the list as well leaves no
// pointers to components that may be going away.
void UPrimitiveComponent::ForgetOwnerPrimitives()
{
	bOwnerPrimitivesFound = false;
	OwnerPrimitivesFoundFor = nullptr;
	OwnerOtherPrimitives.Reset();
}

// Returns true for a move of nothing and for an unswept move; after a sweep it tells whether the
// transform changed. OutHit may be null, and a Time of 1 without a blocking hit means the full
// distance was covered.
bool UPrimitiveComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	// A sweep stops just before the first blocking hit; overlaps met on the way begin.
	const FVector TraceStart = GetComponentLocation();
	const FVector TraceEnd = TraceStart + Delta;
	// A swept move writes its hit once, when it is done; the moves that do not sweep write it first.
	FHitResult BlockingHit(TraceStart, TraceEnd);
	BlockingHit.Time = 1.0f;
	// Most moves keep the very rotation they had; the tolerant test is for the rest.
	const FQuat CurrentRotation = GetComponentQuat();
	const bool bRotationChanged = CurrentRotation != NewRotation && !CurrentRotation.Equals(NewRotation, 1.e-8);
	if (Delta.IsNearlyZero(1.e-6) && !bRotationChanged)
	{
		if (OutHit)
		{
			*OutHit = BlockingHit;
		}
		return true;
	}
	UWorld* World = GetWorld();
	// A pure rotation is not swept: it is applied directly below, and OnUpdateTransform then
	// refreshes the overlaps.
	const bool bCanSweep = bSweep && World && World->GetPhysicsScene() && bPhysicsStateCreated && IsQueryCollisionEnabled() && !Delta.IsNearlyZero(1.e-6);
	if (!bCanSweep)
	{
		if (OutHit)
		{
			*OutHit = BlockingHit;
		}
		InternalSetWorldLocationAndRotation(TraceEnd, NewRotation, false, Teleport);
		return true;
	}

	AActor* const Owner = GetOwner();
	// Scratch kept between moves, like the hits below: the query's settings are read only by the
	// sweeps, before anything here can call out (events may move other components, and so come
	// back here). Only this function sets them, so the settings it leaves alone keep their
	// defaults; the ignore lists keep their memory.
	static thread_local FComponentQueryParams Params(SCENE_QUERY_STAT(MoveComponent));
	// The scratch still holds what the last move ignored, on whichever component, including bodies
	// added by its retries.
	Params.ClearIgnoredSourceObjects();
	const bool bOwnerHasOtherOverlaps = Owner && IgnoreOwnerPrimitives(*Owner, Params);
	if (!MoveIgnoreActors.IsEmpty())
	{
		Params.AddIgnoredActors(MoveIgnoreActors);
	}
	if (!MoveIgnoreComponents.IsEmpty())
	{
		Params.AddIgnoredComponents(MoveIgnoreComponents);
	}
	Params.bTraceComplex = bTraceComplexOnMove;
	Params.bReturnPhysicalMaterial = bReturnMaterialOnMove;
	// What the sweep touches on the way only matters for the overlaps it begins.
	Params.bIgnoreTouches = !bGenerateOverlapEvents;

	bool bHasBlock = false;
	bool bRetried = false;
	TArray<FOverlapInfo> PendingOverlaps;
	// Scratch kept between moves: it is read only before anything here can call out (events
	// may move other components, and so come back here).
	static thread_local TArray<FHitResult> Hits;
	// A body we start inside of and move away from does not hold us back: sweep again without it.
	constexpr int32 MaxAttempts = 4;
	for (int32 Attempt = 0; Attempt < MaxAttempts; ++Attempt)
	{
		World->ComponentSweepMulti(Hits, this, TraceStart, TraceEnd, NewRotation, Params);
		bool bRetry = false;
		// Every attempt sweeps the whole path again, so overlaps gathered by an abandoned attempt
		// must not be carried over.
		PendingOverlaps.Reset();
		for (const FHitResult& Hit : Hits)
		{
			if (Hit.bBlockingHit)
			{
				// The dot product tells whether the move goes along the surface normal. From
				// inside a floor with normal (0, 0, 1), a Delta of (0, 0, 5) gives 5 and moves
				// out; (0, 0, -5) gives -5 and is blocked.
				const bool bMovingOut = Hit.bStartPenetrating && (Delta | Hit.ImpactNormal) > 1.e-3;
				// The fourth attempt accepts its block, so at most three bodies are left out this
				// way. A hit without a component cannot be ignored and blocks too.
				if (bMovingOut && !(MoveFlags & MOVECOMP_NeverIgnoreBlockingOverlaps) && Hit.GetComponent() && Attempt + 1 < MaxAttempts)
				{
					Params.AddIgnoredComponent(Hit.GetComponent());
					bRetry = true;
					break;
				}
				BlockingHit = Hit;
				bHasBlock = true;
				// The loop ends at the first blocking hit, so touches listed after it are not
				// collected.
				break;
			}
			if (bGenerateOverlapEvents && CanComponentsGenerateOverlap(this, Hit.GetComponent()))
			{
				// Built from the hit, so the overlap keeps its sweep time, which is needed below
				// to drop those beyond the stopping point.
				const FOverlapInfo Info(Hit);
				if (PrimitiveComponentPrivate::IndexOfOverlap(PendingOverlaps, Info) == INDEX_NONE)
				{
					PendingOverlaps.Add(Info);
				}
			}
		}
		if (!bRetry)
		{
			break;
		}
		// A retried sweep ignored a body that the overlap query would still see, so the end query
		// may not be skipped.
		bRetried = true;
	}
	// Whatever overlaps the shape at the end of the sweep was met by the sweep (started in or
	// touched on the way), as long as the shape kept its rotation and the sweep saw what the
	// overlap query sees. When it met nothing to overlap, nothing overlaps at the end either, and
	// the query there can be skipped.
	const bool bNoOverlapsAtEnd = bGenerateOverlapEvents && PendingOverlaps.IsEmpty() && !bRetried && !bRotationChanged && !bTraceComplexOnMove
		&& MoveIgnoreComponents.IsEmpty() && !bOwnerHasOtherOverlaps;

	FVector NewLocation = TraceEnd;
	if (bHasBlock)
	{
		// Stop a little short of the surface, so the next move does not start inside it.
		const double Distance = Delta.Size();
		// Backs off 0.1 units, expressed as a share of the move. A Delta 10 long that hits at time
		// 0.5 goes back by 0.01 to 0.49 and stops at 4.9 units. A Delta 0.05 long would go back by
		// 2, and the clamp holds it at 0.
		const double TimeBack = Distance > 0.0 ? 0.1 / Distance : 0.0;
		BlockingHit.Time = BlockingHit.bStartPenetrating ? 0.0f : float(FMath::Clamp(double(BlockingHit.Time) - TimeBack, 0.0, 1.0));
		NewLocation = TraceStart + Delta * BlockingHit.Time;
		// The hit is rewritten to match the shortened move, so OutHit and the hit events report
		// where the component really stands.
		BlockingHit.Location = NewLocation;
		const float BlockTime = BlockingHit.Time;
		// The stop was pulled back, so overlaps met later than it were not reached; the small
		// tolerance keeps those at practically the same time.
		PendingOverlaps.RemoveAll([BlockTime](const FOverlapInfo& Info) { return Info.OverlapInfo.Time > BlockTime + UE_KINDA_SMALL_NUMBER; });
	}

	// Held back during the transform change so that overlaps are updated once, below, with the
	// sweep's findings. Otherwise OnUpdateTransform would run its own query first and lose what
	// was merely passed through.
	bSkipOverlapUpdateOnTransform = true;
	const bool bMoved = InternalSetWorldLocationAndRotation(NewLocation, NewRotation, false, Teleport);
	bSkipOverlapUpdateOnTransform = false;
	// Nothing met, nothing at the end and nothing before: the overlaps cannot change.
	const bool bOverlapsUnchanged = PendingOverlaps.IsEmpty() && bNoOverlapsAtEnd && OverlappingComponents.IsEmpty();
	// Overlaps found by the sweep are begun even when the component could not move.
	if ((bMoved || !PendingOverlaps.IsEmpty()) && !bOverlapsUnchanged)
	{
		const TArray<FOverlapInfo> NoOverlaps;
		// The empty array spares the world query; null makes UpdateOverlaps run it.
		UpdateOverlaps(&PendingOverlaps, true, bNoOverlapsAtEnd ? &NoOverlaps : nullptr);
	}
	// Comes after the overlap events, whose handlers may have destroyed this component.
	if (bHasBlock && IsValid(this) && Owner)
	{
		// Muting applies to blocks the move started inside of, and then only with the flag set; an
		// ordinary hit is dispatched.
		const bool bDispatch = !(BlockingHit.bStartPenetrating && (MoveFlags & MOVECOMP_DisableBlockingOverlapDispatch) != 0);
		if (bDispatch)
		{
			DispatchBlockingHit(*Owner, BlockingHit);
		}
	}
	// Written from the local copy: the shared Hits may have been overwritten by moves that the
	// events set off.
	if (OutHit)
	{
		*OutHit = BlockingHit;
	}
	return bMoved;
}

// ---- Registration ----

void UPrimitiveComponent::OnRegister()
{
	Super::OnRegister();
	// A profile named by content (only the name was written) brings its settings now.
	const FName ProfileName = BodyInstance.GetCollisionProfileName();
	// A custom profile has no named settings to load, so what was set by hand stands.
	if (ProfileName != FBodyInstance::CustomProfileName && !ProfileName.IsNone())
	{
		// Must come before the body is created, so that the body starts with the profile's
		// settings.
		UCollisionProfile::Get()->ReadConfig(ProfileName, BodyInstance);
	}
	if (ShouldCreatePhysicsState())
	{
		OnCreatePhysicsState();
	}
	UWorld* World = GetWorld();
	if (World)
	{
		World->AddRenderedPrimitive(this);
	}
	CreateRenderState();
	// Before the world has initialised its actors the update is left out, as in OnUpdateTransform.
	if (bGenerateOverlapEvents && World && World->GetPhysicsScene() && World->AreActorsInitialized())
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::OnUnregister()
{
	// An unregistered component overlaps nothing; during collection the others may be gone too.
	const bool bNotify = !IsUnreachable() && !HasAnyFlags(RF_BeginDestroyed);
	// Done first, while the body and the base registration still exist. When bNotify is false the
	// entries go without events.
	ClearComponentOverlaps(bNotify, false);
	OnDestroyPhysicsState();
	DestroyRenderState();
	// Only a component still listed reaches its world (one that outlived its world's clean-up is not).
	UWorld* World = RenderListIndex != INDEX_NONE ? GetWorld() : nullptr;
	if (World)
	{
		World->RemoveRenderedPrimitive(this);
	}
	Super::OnUnregister();
}

bool UPrimitiveComponent::WasRecentlyRendered(float Tolerance) const
{
	const UWorld* World = GetWorld();
	return World && World->IsRecentRenderTime(LastRenderTime, Tolerance);
}

void UPrimitiveComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	OnDestroyPhysicsState();
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}

void UPrimitiveComponent::SetMobility(EComponentMobility::Type NewMobility)
{
	Super::SetMobility(NewMobility);
	BodyInstance.UpdateBodyFilter();
}

// ---- Physics ----

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
	// A simulated body answers to nothing but the simulation: it leaves its parent where it is.
	if (bSimulate && GetAttachParent() && BodyInstance.IsValidBodyInstance())
	{
		DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	BodyInstance.SetInstanceSimulatePhysics(bSimulate);
	if (!bSimulate)
	{
		// Clears the kept velocities, so that a body created later does not start with an outdated
		// speed.
		PhysicsLinearVelocity = FVector::ZeroVector;
		PhysicsAngularVelocityInDegrees = FVector::ZeroVector;
		if (UWorld* World = GetWorld())
		{
			World->RemoveSimulatingComponent(this);
		}
	}
}

bool UPrimitiveComponent::IsSimulatingPhysics(FName BoneName) const
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	return Body && Body->IsInstanceSimulatingPhysics();
}

void UPrimitiveComponent::SetEnableGravity(bool bGravityEnabled)
{
	BodyInstance.SetEnableGravity(bGravityEnabled);
}

void UPrimitiveComponent::SetMassOverrideInKg(FName BoneName, float MassInKg, bool bOverrideMass)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->SetMassOverride(MassInKg, bOverrideMass);
	}
}

float UPrimitiveComponent::GetMass() const
{
	return BodyInstance.GetBodyMass();
}

float UPrimitiveComponent::CalculateMass(FName BoneName)
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	return Body ? Body->GetBodyMass() : 0.0f;
}

void UPrimitiveComponent::SetLinearDamping(float InDamping)
{
	BodyInstance.SetLinearDamping(InDamping);
}

void UPrimitiveComponent::SetAngularDamping(float InDamping)
{
	BodyInstance.SetAngularDamping(InDamping);
}

// Queues a request made while there is no valid body; ApplyPendingPhysicsRequests empties the
// queue once there is one.
void UPrimitiveComponent::RecordPhysicsRequest(const FPrimitivePhysicsRequest& Request)
{
	PendingPhysicsRequests.Add(Request);
}

void UPrimitiveComponent::ApplyPendingPhysicsRequests()
{
	// The kept velocity already holds the impulses; forces act from the next step.
	if (!BodyInstance.IsValidBodyInstance())
	{
		return;
	}
	if (BodyInstance.IsInstanceSimulatingPhysics())
	{
		// A zero velocity counts as nothing kept and is not written, so the body's own value
		// stands. A nonzero one replaces the body's velocity instead of adding to it.
		if (!PhysicsLinearVelocity.IsZero())
		{
			BodyInstance.SetLinearVelocity(PhysicsLinearVelocity, false);
		}
		if (!PhysicsAngularVelocityInDegrees.IsZero())
		{
			BodyInstance.SetAngularVelocityInRadians(PhysicsAngularVelocityInDegrees * (UE_DOUBLE_PI / 180.0), false);
		}
		for (const FPrimitivePhysicsRequest& Request : PendingPhysicsRequests)
		{
			switch (Request.Kind)
			{
			case FPrimitivePhysicsRequest::EKind::Force:
				// For forces and torques bVelChange holds the caller's bAccelChange.
				BodyInstance.AddForce(Request.Vector, true, Request.bVelChange);
				break;
			case FPrimitivePhysicsRequest::EKind::ForceAtLocation:
				BodyInstance.AddForceAtPosition(Request.Vector, Request.Location);
				break;
			case FPrimitivePhysicsRequest::EKind::Torque:
				BodyInstance.AddTorqueInRadians(Request.Vector, true, Request.bVelChange);
				break;
			// Impulse kinds land here on purpose: their push is already in the velocity set above,
			// and applying them would count it twice.
			default:
				break;
			}
		}
	}
	// Runs for a body that is not simulating as well: its requests are dropped, not saved for
	// later.
	PendingPhysicsRequests.Reset();
	PhysicsLinearVelocity = FVector::ZeroVector;
	PhysicsAngularVelocityInDegrees = FVector::ZeroVector;
}

void UPrimitiveComponent::AddImpulse(FVector Impulse, FName BoneName, bool bVelChange)
{
	FBodyInstance* Body = GetBodyInstance(BoneName);
	if (Body && Body->IsValidBodyInstance())
	{
		Body->AddImpulse(Impulse, bVelChange);
		return;
	}
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::Impulse;
	Request.Vector = Impulse;
	Request.BoneName = BoneName;
	Request.bVelChange = bVelChange;
	RecordPhysicsRequest(Request);
	if (IsSimulatingPhysics())
	{
		// Without a body the speed change is worked out here. An impulse of 1000 on a mass of 50
		// adds 20; with bVelChange it adds the full 1000 whatever the mass. The minimum keeps a
		// zero mass from dividing by zero.
		PhysicsLinearVelocity += bVelChange ? Impulse : Impulse / FMath::Max(GetMass(), UE_KINDA_SMALL_NUMBER);
	}
}

void UPrimitiveComponent::AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName)
{
	FBodyInstance* Body = GetBodyInstance(BoneName);
	if (Body && Body->IsValidBodyInstance())
	{
		Body->AddImpulseAtPosition(Impulse, Location);
		return;
	}
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::ImpulseAtLocation;
	Request.Vector = Impulse;
	Request.Location = Location;
	Request.BoneName = BoneName;
	RecordPhysicsRequest(Request);
	if (IsSimulatingPhysics())
	{
		// The kept velocity takes the linear push alone; Location is stored in the request but
		// adds no spin here.
		PhysicsLinearVelocity += Impulse / FMath::Max(GetMass(), UE_KINDA_SMALL_NUMBER);
	}
}

void UPrimitiveComponent::AddRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange)
{
	if (bIgnoreRadialImpulse)
	{
		return;
	}
	if (BodyInstance.IsValidBodyInstance())
	{
		BodyInstance.AddRadialImpulseToBody(Origin, Radius, Strength, uint8(Falloff), bVelChange);
		return;
	}
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::RadialImpulse;
	Request.Location = Origin;
	Request.Radius = Radius;
	Request.Strength = Strength;
	Request.bVelChange = bVelChange;
	RecordPhysicsRequest(Request);
	if (!IsSimulatingPhysics())
	{
		return;
	}
	const FVector Delta = GetComponentLocation() - Origin;
	const double Distance = Delta.Size();
	// The request is recorded even when out of reach; just the velocity change is left out.
	if (Distance > Radius)
	{
		return;
	}
	const double Scale = FRadialFalloff::ImpulseScale(Distance, Radius, Falloff == RIF_Linear);
	// Exactly at Origin there is no direction: the safe normal is zero and so is the impulse.
	const FVector Impulse = Delta.GetSafeNormal() * (Strength * Scale);
	PhysicsLinearVelocity += bVelChange ? Impulse : Impulse / FMath::Max(GetMass(), UE_KINDA_SMALL_NUMBER);
}

void UPrimitiveComponent::AddForce(FVector Force, FName BoneName, bool bAccelChange)
{
	FBodyInstance* Body = GetBodyInstance(BoneName);
	if (Body && Body->IsValidBodyInstance())
	{
		Body->AddForce(Force, true, bAccelChange);
		return;
	}
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::Force;
	Request.Vector = Force;
	Request.BoneName = BoneName;
	Request.bVelChange = bAccelChange;
	// Unlike an impulse, a force does not change the kept velocity: its effect depends on the
	// length of the step, so it waits for the body.
	RecordPhysicsRequest(Request);
}

void UPrimitiveComponent::AddForceAtLocation(FVector Force, FVector Location, FName BoneName)
{
	FBodyInstance* Body = GetBodyInstance(BoneName);
	if (Body && Body->IsValidBodyInstance())
	{
		Body->AddForceAtPosition(Force, Location);
		return;
	}
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::ForceAtLocation;
	Request.Vector = Force;
	Request.Location = Location;
	Request.BoneName = BoneName;
	RecordPhysicsRequest(Request);
}

void UPrimitiveComponent::AddRadialForce(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bAccelChange)
{
	// A force away from Origin, weaker with distance for RIF_Linear.
	if (bIgnoreRadialForce || !BodyInstance.IsValidBodyInstance())
	{
		return;
	}
	const FVector Delta = GetComponentLocation() - Origin;
	const double Distance = Delta.Size();
	// Next to Origin there is no usable direction, and the division below would be by nearly zero.
	if (Distance > Radius || Distance < UE_KINDA_SMALL_NUMBER)
	{
		return;
	}
	const double Scale = FRadialFalloff::ImpulseScale(Distance, Radius, Falloff == RIF_Linear);
	BodyInstance.AddForce(Delta / Distance * (Strength * Scale), true, bAccelChange);
}

void UPrimitiveComponent::AddTorqueInRadians(FVector Torque, FName BoneName, bool bAccelChange)
{
	FBodyInstance* Body = GetBodyInstance(BoneName);
	if (Body && Body->IsValidBodyInstance())
	{
		Body->AddTorqueInRadians(Torque, true, bAccelChange);
		return;
	}
	FPrimitivePhysicsRequest Request;
	Request.Kind = FPrimitivePhysicsRequest::EKind::Torque;
	Request.Vector = Torque;
	Request.BoneName = BoneName;
	Request.bVelChange = bAccelChange;
	RecordPhysicsRequest(Request);
}

void UPrimitiveComponent::SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent, FName BoneName)
{
	FBodyInstance* Body = GetBodyInstance(BoneName);
	if (Body && Body->IsValidBodyInstance())
	{
		Body->SetLinearVelocity(NewVel, bAddToCurrent);
		return;
	}
	// The kept velocity stands in until a body exists; GetPhysicsLinearVelocity reads it under the
	// same condition, so a value set here can be read back.
	PhysicsLinearVelocity = bAddToCurrent ? PhysicsLinearVelocity + NewVel : NewVel;
}

FVector UPrimitiveComponent::GetPhysicsLinearVelocity(FName BoneName) const
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	return Body && Body->IsValidBodyInstance() ? Body->GetUnrealWorldVelocity() : PhysicsLinearVelocity;
}

void UPrimitiveComponent::SetPhysicsAngularVelocityInDegrees(FVector NewAngVel, bool bAddToCurrent, FName BoneName)
{
	FBodyInstance* Body = GetBodyInstance(BoneName);
	if (Body && Body->IsValidBodyInstance())
	{
		// The body works in radians, the kept value in degrees: 180 degrees per second is passed
		// on as about 3.1416.
		Body->SetAngularVelocityInRadians(NewAngVel * (UE_DOUBLE_PI / 180.0), bAddToCurrent);
		return;
	}
	PhysicsAngularVelocityInDegrees = bAddToCurrent ? PhysicsAngularVelocityInDegrees + NewAngVel : NewAngVel;
}

FVector UPrimitiveComponent::GetPhysicsAngularVelocityInDegrees(FName BoneName) const
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	return Body && Body->IsValidBodyInstance() ? Body->GetUnrealWorldAngularVelocityInRadians() * (180.0 / UE_DOUBLE_PI) : PhysicsAngularVelocityInDegrees;
}

void UPrimitiveComponent::SetPhysicsAngularVelocityInRadians(FVector NewAngVel, bool bAddToCurrent, FName BoneName)
{
	// Goes through the degrees version so that the choice between body and kept value is made in
	// one place.
	SetPhysicsAngularVelocityInDegrees(NewAngVel * (180.0 / UE_DOUBLE_PI), bAddToCurrent, BoneName);
}

FVector UPrimitiveComponent::GetPhysicsAngularVelocityInRadians(FName BoneName) const
{
	return GetPhysicsAngularVelocityInDegrees(BoneName) * (UE_DOUBLE_PI / 180.0);
}

void UPrimitiveComponent::WakeRigidBody(FName BoneName)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->WakeInstance();
	}
}

void UPrimitiveComponent::PutRigidBodyToSleep(FName BoneName)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->PutInstanceToSleep();
	}
}

bool UPrimitiveComponent::RigidBodyIsAwake(FName BoneName) const
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	return Body && Body->IsInstanceAwake();
}

FVector UPrimitiveComponent::GetComponentVelocity() const
{
	return IsSimulatingPhysics() ? GetPhysicsLinearVelocity() : Super::GetComponentVelocity();
}

void UPrimitiveComponent::DispatchRigidBodyHits()
{
	// A contact is a blocking body within a centimetre of the shape; only new ones are hits.
	UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	if (!BodyInstance.bNotifyRigidBodyCollision || !World || !Owner || !IsPhysicsCollisionEnabled())
	{
		// Forgetting the contacts means that bodies still touching when notifications come back
		// are reported as new hits.
		RigidBodyContacts.Reset();
		return;
	}
	const FCollisionShape Shape = GetCollisionShape(1.0f);
	if (Shape.IsNearlyZero())
	{
		return;
	}
	FCollisionQueryParams Params(SCENE_QUERY_STAT(RigidBodyContacts), false, Owner);
	TArray<FOverlapResult> Overlaps;
	// Uses the shape grown by 1 unit, so that bodies resting against the surface are found, and
	// leaves out the owner's own components.
	World->OverlapMultiByChannel(Overlaps, GetComponentLocation(), GetComponentQuat(), GetCollisionObjectType(), Shape, Params, FCollisionResponseParams(GetCollisionResponseToChannels()));
	TArray<TWeakObjectPtr<UPrimitiveComponent>> Touching;
	TArray<UPrimitiveComponent*> NewContacts;
	for (const FOverlapResult& Overlap : Overlaps)
	{
		UPrimitiveComponent* Other = Overlap.GetComponent();
		if (!Overlap.bBlockingHit || !Other || !Other->IsPhysicsCollisionEnabled())
		{
			continue;
		}
		// Touching collects the present contacts, whereas NewContacts takes just those missing
		// from the last pass.
		Touching.AddUnique(Other);
		if (!RigidBodyContacts.Contains(Other))
		{
			NewContacts.AddUnique(Other);
		}
	}
	// Stored before any hit is dispatched, so handlers already see the new set. A body that leaves
	// and later returns is reported again.
	RigidBodyContacts = Touching;
	const FVector Location = GetComponentLocation();
	for (UPrimitiveComponent* Other : NewContacts)
	{
		// The impact from a short sweep towards the other body, along the motion where there is one.
		FVector Direction = GetPhysicsLinearVelocity().GetSafeNormal();
		if (Direction.IsNearlyZero())
		{
			Direction = (Other->GetComponentLocation() - Location).GetSafeNormal();
		}
		FHitResult Hit;
		const FCollisionShape Exact = GetCollisionShape();
		// Sweeps from 2 units behind to 2 ahead, 4 in total, against the other component alone. If
		// that misses, a hit is made up at our location with its normal facing against the
		// direction.
		if (!Other->SweepComponent(Hit, Location - Direction * 2.0, Location + Direction * 2.0, GetComponentQuat(), Exact))
		{
			Hit = FHitResult(Other->GetOwner(), Other, Location, -Direction);
			Hit.ImpactNormal = -Direction;
		}
		Hit.bBlockingHit = true;
		// DispatchBlockingHit finds the other side through the hit's component and actor, so both
		// are filled in for swept and made-up hits alike.
		Hit.Component = Other;
		Hit.SetActor(Other->GetOwner());
		DispatchBlockingHit(*Owner, Hit);
		// The handlers may have destroyed this component, and the next round would read its
		// members.
		if (!IsValid(this))
		{
			return;
		}
	}
}

void UPrimitiveComponent::SyncComponentToRBPhysics()
{
	// The simulated transform moves the component (and what is attached); the body stays put.
	if (!bPhysicsStateCreated || !BodyInstance.IsInstanceAwake())
	{
		return;
	}
	const FTransform BodyTransform = BodyInstance.GetUnrealWorldTransform();
	ComponentVelocity = BodyInstance.GetUnrealWorldVelocity();
	// Tells OnUpdateTransform not to write the transform straight back to the body; it must be
	// cleared right after, or later moves would leave the body behind.
	bSyncingFromPhysics = true;
	InternalSetWorldLocationAndRotation(BodyTransform.GetLocation(), BodyTransform.GetRotation(), true, ETeleportType::None);
	bSyncingFromPhysics = false;
	BodyInstance.SyncFollowerBodies();
}

void UPrimitiveComponent::ReceiveComponentDamage(float /*DamageAmount*/, const FDamageEvent& DamageEvent, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	if (!bApplyImpulseOnDamage)
	{
		return;
	}
	UClass* DamageTypeClass = DamageEvent.DamageTypeClass.Get();
	// Damage without a type uses the defaults of UDamageType itself.
	const UDamageType* DamageTypeCDO = DamageTypeClass ? GetDefault<UDamageType>(DamageTypeClass) : GetDefault<UDamageType>();
	if (!DamageTypeCDO || DamageTypeCDO->DamageImpulse <= 0.0f)
	{
		return;
	}
	if (DamageEvent.IsOfType(FPointDamageEvent::ClassID))
	{
		const FPointDamageEvent& PointDamageEvent = static_cast<const FPointDamageEvent&>(DamageEvent);
		if (!PointDamageEvent.ShotDirection.IsNearlyZero() && IsSimulatingPhysics(PointDamageEvent.HitInfo.BoneName))
		{
			// The direction is normalised, so the damage type alone sets the strength.
			const FVector ImpulseToApply = PointDamageEvent.ShotDirection.GetSafeNormal() * DamageTypeCDO->DamageImpulse;
			AddImpulseAtLocation(ImpulseToApply, PointDamageEvent.HitInfo.ImpactPoint, PointDamageEvent.HitInfo.BoneName);
		}
	}
	else if (DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
	{
		const FRadialDamageEvent& RadialDamageEvent = static_cast<const FRadialDamageEvent&>(DamageEvent);
		// There is no simulation test here as in the point case; AddRadialImpulse makes its own
		// checks, including bIgnoreRadialImpulse.
		AddRadialImpulse(RadialDamageEvent.Origin, RadialDamageEvent.Params.OuterRadius, DamageTypeCDO->DamageImpulse, RIF_Linear, DamageTypeCDO->bRadialDamageVelChange);
	}
}



void UPrimitiveComponent::SetBoundsScale(float NewBoundsScale)
{
	BoundsScale = NewBoundsScale;
	UpdateBounds();
}

void UPrimitiveComponent::UpdateBounds()
{
	Super::UpdateBounds();
	if (BoundsScale != 1.0f)
	{
		// Applied to the bounds the base has just worked out, so repeated updates do not add up:
		// an extent of 50 with a scale of 2 comes to 100 each time. The origin stays where it is.
		Bounds.BoxExtent *= BoundsScale;
		Bounds.SphereRadius *= BoundsScale;
	}
}


void UPrimitiveComponent::CreateRenderState()
{
	// The new proxy is created before the old one is let go.
	SceneProxy.Reset(CreateSceneProxy());
}

void UPrimitiveComponent::DestroyRenderState()
{
	SceneProxy.Reset();
}

void UPrimitiveComponent::MarkRenderStateDirty()
{
	// An unregistered component is left alone, as OnRegister creates its render state.
	if (IsRegistered())
	{
		CreateRenderState();
	}
}
