/*
 * Keeps the list of fight areas a pawn may use and answers location queries against it. Overlaps,
 * finished patrols and explicit links each set a reason flag on an area's entry, and an entry
 * lives as long as one flag is set. UpdateActiveFightAreas turns the entries into
 * ActiveFightAreas, which the queries at the end read. Death empties both lists.
 */
#include "AI/FightAreaUserComponent.h"

#include "AI/AIFightAreaBoundsVolume.h"
#include "AI/AIWaypoint.h"
#include "AI/BaseAIController.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GenericTeamAgentInterface.h"
#include "LevelFlow/GameplayActivationComponent.h"

UFightAreaUserComponent::UFightAreaUserComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	// Without this flag the engine does not call InitializeComponent, and the controller listener
	// would never be bound.
	bWantsInitializeComponent = true;
}

void UFightAreaUserComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (APawn* Pawn = Cast<APawn>(GetOwner()))
	{
		// Bound here and not in BeginPlay, so that a controller gained between the two is not
		// missed.
		Pawn->ReceiveControllerChangedDelegate.AddUniqueDynamic(this, &UFightAreaUserComponent::OnControllerChanged);
	}
}

void UFightAreaUserComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(Owner))
	{
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UFightAreaUserComponent::OnOwnerDeactivated);
	}
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Owner))
	{
		Health->OnDeath.AddUniqueDynamic(this, &UFightAreaUserComponent::OnDeath);
	}
	// The entries are all added first and the active list is rebuilt once after the loop.
	for (const TWeakObjectPtr<AAIFightAreaBoundsVolume>& Weak : LinkedFightAreas)
	{
		if (AAIFightAreaBoundsVolume* Area = Weak.Get())
		{
			AddFightAreaReason(Area, EReason::Linked);
		}
	}
	if (!LinkedFightAreas.IsEmpty())
	{
		UpdateActiveFightAreas();
	}
	if (bModifyFightingStyleBasedOnMovementMode)
	{
		// Remembered before listening starts, because OnMovementModeChanged overwrites
		// FightingStyle and needs this value to restore it.
		ConfiguredFightingStyle = FightingStyle;
		if (ACharacter* Character = Cast<ACharacter>(Owner))
		{
			Character->MovementModeChangedDelegate.AddUniqueDynamic(this, &UFightAreaUserComponent::OnMovementModeChanged);
		}
	}
}

// Moves the patrol listeners from the old controller's waypoint system to the new one's. Areas
// already recorded stay.
void UFightAreaUserComponent::OnControllerChanged(APawn* /*Pawn*/, AController* OldController, AController* NewController)
{
	if (const ABaseAIController* New = Cast<ABaseAIController>(NewController); New && New->WaypointSystem)
	{
		New->WaypointSystem->OnPathFinished.AddUniqueDynamic(this, &UFightAreaUserComponent::OnWaypointSystemPathFinished);
		New->WaypointSystem->OnStateChanged.AddUniqueDynamic(this, &UFightAreaUserComponent::OnWaypointSystemStateChanged);
	}
	if (const ABaseAIController* Old = Cast<ABaseAIController>(OldController); Old && Old->WaypointSystem)
	{
		Old->WaypointSystem->OnPathFinished.RemoveDynamic(this, &UFightAreaUserComponent::OnWaypointSystemPathFinished);
		Old->WaypointSystem->OnStateChanged.RemoveDynamic(this, &UFightAreaUserComponent::OnWaypointSystemStateChanged);
	}
}

FFightAreaEntry* UFightAreaUserComponent::FindEntry(const AAIFightAreaBoundsVolume* Area)
{
	return FightAreaEntries.FindByPredicate([Area](const FFightAreaEntry& Entry) { return Entry.Area.Get() == Area; });
}

// Returns true only if a new entry was made, not if a reason joined an existing one. Reasons are
// flags and not counts, so setting one twice still takes a single removal to clear.
bool UFightAreaUserComponent::AddFightAreaReason(AAIFightAreaBoundsVolume* Area, EReason Reason)
{
	FFightAreaEntry* Entry = FindEntry(Area);
	const bool bAppended = Entry == nullptr;
	if (bAppended)
	{
		Entry = &FightAreaEntries.AddDefaulted_GetRef();
		Entry->Area = Area;
	}
	switch (Reason)
	{
	case EReason::Overlap:
		Entry->bFromOverlap = 1;
		break;
	case EReason::Waypoint:
		Entry->bFromWaypoint = 1;
		break;
	case EReason::Linked:
		Entry->bLinked = 1;
		break;
	}
	return bAppended;
}

void UFightAreaUserComponent::RemoveFightAreaReason(AAIFightAreaBoundsVolume* Area, EReason Reason, bool bRecompute)
{
	const int32 Index = FightAreaEntries.IndexOfByPredicate([Area](const FFightAreaEntry& Entry) { return Entry.Area.Get() == Area; });
	if (Index == INDEX_NONE)
	{
		return;
	}
	FFightAreaEntry& Entry = FightAreaEntries[Index];
	switch (Reason)
	{
	case EReason::Overlap:
		Entry.bFromOverlap = 0;
		break;
	case EReason::Waypoint:
		Entry.bFromWaypoint = 0;
		break;
	case EReason::Linked:
		Entry.bLinked = 0;
		break;
	}
	// An area that is both overlapped and linked loses only its overlap flag when the pawn leaves,
	// and the entry stays.
	if (Entry.HasReason())
	{
		return;
	}
	// The last entry takes the freed place, so the order of entries can change, and with it the
	// order of the active areas after a rebuild.
	FightAreaEntries.RemoveAtSwap(Index);
	if (bRecompute)
	{
		UpdateActiveFightAreas();
	}
}

// Callers clear one flag on all entries first; this then drops those left without a reason and
// rebuilds at most once.
void UFightAreaUserComponent::PurgeFightAreaEntries()
{
	if (FightAreaEntries.RemoveAll([](const FFightAreaEntry& Entry) { return !Entry.HasReason(); }) > 0)
	{
		UpdateActiveFightAreas();
	}
}

// Rebuilds the list from nothing. With A only overlapped and B linked, and C among B's linked
// volumes, the result is B and C, without A. AddUnique keeps an area reached by two routes from
// appearing twice.
void UFightAreaUserComponent::UpdateActiveFightAreas()
{
	const int32 OldCount = ActiveFightAreas.Num();
	ActiveFightAreas.Reset();
	// Areas of a finished patrol or linked ones take precedence over mere overlaps.
	const bool bPreferred = FightAreaEntries.ContainsByPredicate([](const FFightAreaEntry& Entry) { return Entry.bFromWaypoint || Entry.bLinked; });
	for (const FFightAreaEntry& Entry : FightAreaEntries)
	{
		AAIFightAreaBoundsVolume* Area = Entry.Area.Get();
		if (!Area || (bPreferred && !Entry.bFromWaypoint && !Entry.bLinked))
		{
			continue;
		}
		ActiveFightAreas.AddUnique(Area);
		// One level deep, without the linked areas' own filters.
		for (ALinkableBoundsVolume* Linked : Area->LinkedVolumes)
		{
			if (AAIFightAreaBoundsVolume* LinkedArea = Cast<AAIFightAreaBoundsVolume>(Linked))
			{
				ActiveFightAreas.AddUnique(LinkedArea);
			}
		}
	}
	// Listeners are told when the count differs; the argument is true if the list was empty
	// before.
	if (ActiveFightAreas.Num() != OldCount)
	{
		OnActiveFightAreasChanged.Broadcast(OldCount == 0);
	}
}

void UFightAreaUserComponent::OnFightAreaEntered(AAIFightAreaBoundsVolume* Area)
{
	if (!Area || !bUseFightAreas || !bFightAreaOverlapsEnabled || !Area->CanBeUsedBy(this))
	{
		return;
	}
	if (AddFightAreaReason(Area, EReason::Overlap))
	{
		UpdateActiveFightAreas();
	}
}

void UFightAreaUserComponent::OnFightAreaLeft(AAIFightAreaBoundsVolume* Area)
{
	if (!Area || !bUseFightAreas || !bFightAreaOverlapsEnabled || bOwnerDead || !Area->CanBeUsedBy(this))
	{
		return;
	}
	RemoveFightAreaReason(Area, EReason::Overlap, true);
}

// Rebuilds after each new area, so listeners can hear several changes from one finished path: the
// first growth from an empty list passes true, the next one false.
void UFightAreaUserComponent::OnWaypointSystemPathFinished(AAIWaypoint* LastWaypoint)
{
	if (!LastWaypoint)
	{
		return;
	}
	for (const TWeakObjectPtr<AAIFightAreaBoundsVolume>& Weak : LastWaypoint->LinkedFightAreas)
	{
		AAIFightAreaBoundsVolume* Area = Weak.Get();
		if (Area && AddFightAreaReason(Area, EReason::Waypoint))
		{
			UpdateActiveFightAreas();
		}
	}
}

// A patrol that becomes active again gives up the areas its finished path granted; overlapped or
// linked ones keep their entries.
void UFightAreaUserComponent::OnWaypointSystemStateChanged(EWaypointSystemState NewState)
{
	if (NewState != EWaypointSystemState::ACTIVE)
	{
		return;
	}
	for (FFightAreaEntry& Entry : FightAreaEntries)
	{
		Entry.bFromWaypoint = 0;
	}
	PurgeFightAreaEntries();
}

// Only overlap reasons end with deactivation; patrol and linked areas remain.
void UFightAreaUserComponent::OnOwnerDeactivated(AActor* /*Actor*/)
{
	if (!bFightAreaOverlapsEnabled)
	{
		return;
	}
	for (FFightAreaEntry& Entry : FightAreaEntries)
	{
		Entry.bFromOverlap = 0;
	}
	PurgeFightAreaEntries();
}

void UFightAreaUserComponent::AddLinkedFightArea(AAIFightAreaBoundsVolume* FightArea)
{
	if (FightArea && AddFightAreaReason(FightArea, EReason::Linked))
	{
		UpdateActiveFightAreas();
	}
}

void UFightAreaUserComponent::RemoveLinkedFightArea(AAIFightAreaBoundsVolume* FightArea)
{
	RemoveFightAreaReason(FightArea, EReason::Linked, true);
}

void UFightAreaUserComponent::OnDeath(APawn* /*Pawn*/)
{
	// The flag makes OnFightAreaLeft ignore later exits. The lists are emptied directly, so no
	// change is broadcast.
	bOwnerDead = true;
	ActiveFightAreas.Reset();
	FightAreaEntries.Reset();
}

void UFightAreaUserComponent::OnMovementModeChanged(ACharacter* Character, EMovementMode /*PrevMovementMode*/, uint8 /*PreviousCustomMode*/)
{
	const UCharacterMovementComponent* Movement = Character ? Character->GetCharacterMovement() : nullptr;
	const EMovementMode Mode = Movement ? EMovementMode(Movement->MovementMode) : MOVE_None;
	// A walking pawn that falls turns FLOATING and gets its configured style back on landing. A
	// missing movement component counts as MOVE_None and gives the configured style.
	FightingStyle = Mode == MOVE_Falling || Mode == MOVE_Flying ? EAIFightingStyle::FLOATING : ConfiguredFightingStyle;
}

EAITeamIdByType UFightAreaUserComponent::GetOwnerTeamId() const
{
	const AActor* Owner = GetOwner();
	const IGenericTeamAgentInterface* Agent = Owner ? Cast<IGenericTeamAgentInterface>(Owner->GetInstigatorController()) : nullptr;
	// Without a team agent the result is 255, the engine's id for no team.
	return EAITeamIdByType(Agent ? uint8(Agent->GetGenericTeamId()) : uint8(255));
}

bool UFightAreaUserComponent::LocationInFightArea(FVector Location) const
{
	// Having no active area means no restriction, so every location passes.
	if (!bUseFightAreas || ActiveFightAreas.IsEmpty())
	{
		return true;
	}
	for (const TWeakObjectPtr<AAIFightAreaBoundsVolume>& Weak : ActiveFightAreas)
	{
		// Destroyed areas are skipped; if none of the listed ones is left, the answer is false.
		if (const AAIFightAreaBoundsVolume* Area = Weak.Get(); Area && Area->EncompassesPoint(Location, 0.f))
		{
			return true;
		}
	}
	return false;
}

// This is the axis-aligned bounding box, which for a rotated or irregular volume is larger than
// the shape LocationInFightArea tests. For a floating pawn the floor is raised: a bottom at 100
// with a minimum distance of 300 becomes 400.
FBox UFightAreaUserComponent::GetAreaBox(const AAIFightAreaBoundsVolume& Area) const
{
	FBox Box = Area.GetComponentsBoundingBox(true, false);
	if (FightingStyle == EAIFightingStyle::FLOATING)
	{
		Box.Min.Z += MinDistanceFromGroundFlying;
	}
	return Box;
}

FVector UFightAreaUserComponent::GetRandomLocationInFightArea() const
{
	if (ActiveFightAreas.IsEmpty())
	{
		// The zero vector stands for no location here and below, so callers cannot tell it from a
		// real point at the origin.
		return FVector::ZeroVector;
	}
	// FRand can return exactly 1, hence the clamp: with 4 areas, 0.6 gives index 2, while 1 would
	// give 4 and is cut to 3.
	const int32 Index = FMath::Min(int32(FMath::FRand() * float(ActiveFightAreas.Num())), ActiveFightAreas.Num() - 1);
	const AAIFightAreaBoundsVolume* Area = ActiveFightAreas[Index].Get();
	return Area ? FMath::RandPointInBox(GetAreaBox(*Area)) : FVector::ZeroVector;
}

// Takes the first active area that meets the box, in list order, and does not choose among
// several.
FVector UFightAreaUserComponent::RandomLocationInFightAreaContainedInBox(FBox Box, bool bCloseToOwner, float HorizontalFromOwner, float VerticalFromOwner) const
{
	for (const TWeakObjectPtr<AAIFightAreaBoundsVolume>& Weak : ActiveFightAreas)
	{
		const AAIFightAreaBoundsVolume* Area = Weak.Get();
		if (!Area)
		{
			continue;
		}
		const FBox AreaBox = GetAreaBox(*Area);
		if (!AreaBox.Intersect(Box))
		{
			continue;
		}
		// On one axis, a box of 0 to 100 and an area of 60 to 200 leave 60 to 100; an owner at 50
		// with a reach of 20 narrows that to 60 to 70.
		FBox Inside = Box.Overlap(AreaBox);
		if (bCloseToOwner)
		{
			const FVector Origin = GetOwner() ? GetOwner()->GetActorLocation() : FVector::ZeroVector;
			const FVector Extent(HorizontalFromOwner, HorizontalFromOwner, VerticalFromOwner);
			// Nothing in common gives the zeroed box, so the zero vector.
			Inside = Inside.Overlap(FBox(Origin - Extent, Origin + Extent));
		}
		// Returns even if the owner's reach left nothing, so later areas are not tried.
		return FMath::RandPointInBox(Inside);
	}
	return FVector::ZeroVector;
}
