/*
 * Decides for each AI weapon component of a pawn whether it may fire at the current target, and
 * starts or stops it accordingly. ConnectToPawn builds one entry per weapon component,
 * SetShootingEnabled picks the target, and UpdateShooting then runs a pass over the entries. A
 * pass goes through state, range, cone and eye checks before tracing from the weapon, and
 * ProcessLineOfSightHit turns that trace into a verdict. Traces run at once or asynchronously; in
 * the second case the verdict stored in the entry stands until the completion replaces it. Lookups
 * shared by the weapons are cached only between BeginPass and EndPass.
 */
#include "AI/AIShootingControlComponent.h"

#include "AI/BaseAIController.h"
#include "AI/Navigation/MyPathFollowingComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/DodgeComponent.h"
#include "Characters/Components/AI/LookAtWithWeaponComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "LevelFlow/GameplayComponent.h"
#include "Math/UnrealMathUtility.h"
#include "Weapons/Firearms/Rifle.h"
#include "GameFramework/Pawn.h"
#include "Weapons/Firearms/AIRifle.h"
#include "Weapons/Weapon.h"

namespace AIShootingControlPrivate
{
const FName LineOfSightTag(TEXT("AIShootingControl_LineOfSight"));
const FName ShootingLineTag(TEXT("AIShootingControl_CanShoot"));
const FName ShootActionStateActiveKey(TEXT("ShootActionStateActive"));
// A pawn that wants to sprint holds fire only once it runs this much faster than its running speed.
constexpr float SprintingSpeedFactor = 1.1f;
} // namespace AIShootingControlPrivate

UAIShootingControlComponent::UAIShootingControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoActivate = false;
	bWantsInitializeComponent = true;
	// There is no tick of its own: time comes in only as the DeltaTime given to UpdateShooting,
	// which counts down the stop timers.
	PrimaryComponentTick.bCanEverTick = false;
}

void UAIShootingControlComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Stays null when the owner is not an ABaseAIController; ConnectToPawn tries the cast again in
	// that case.
	OwnerController = Cast<ABaseAIController>(GetOwner());
}

void UAIShootingControlComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	ClearPendingTraces();
	Super::EndPlay(EndPlayReason);
}

// Drops the bindings to the old pawn's weapons and path following before making new ones, so it
// can be called again for another pawn. A null pawn just disconnects and leaves no entries.
void UAIShootingControlComponent::ConnectToPawn(APawn* Pawn)
{
	ConnectedPawn = Pawn;
	if (!OwnerController)
	{
		OwnerController = Cast<ABaseAIController>(GetOwner());
	}
	const AActor* Owner = GetOwner();
	TargetsComponent = GetComponentByNameOrClass<UAITargetsComponent>(Owner);
	BlackboardComponent = GetComponentByNameOrClass<UBlackboardComponent>(Owner);
	SensesControlComponent = GetComponentByNameOrClass<UAISensesControlComponent>(Owner);

	// Completions of the old entries find no entry any more: their handles went with them.
	for (FWeaponShootingState& Entry : WeaponStates)
	{
		Entry.ReleaseTraces();
		if (UAIWeaponComponent* Old = Entry.WeaponComponent.Get())
		{
			Old->OnWeaponEquipped.RemoveDynamic(this, &UAIShootingControlComponent::WeaponEquipped);
			Old->OnWeaponUnequipped.RemoveDynamic(this, &UAIShootingControlComponent::WeaponUnequipped);
		}
		if (AAIRifle* Rifle = Entry.Rifle.Get())
		{
			Rifle->OnFoundArc.RemoveDynamic(this, &UAIShootingControlComponent::OnFoundArc);
		}
	}
	WeaponStates.Reset();

	UMyPathFollowingComponent* PathFollowing =
		OwnerController ? Cast<UMyPathFollowingComponent>(OwnerController->GetPathFollowingComponent()) : nullptr;
	if (PathFollowing)
	{
		// The handles still belong to the previous connection, so they must be removed before
		// being reset; otherwise the old move callbacks would stay bound.
		PathFollowing->OnMoveRequested.Remove(MoveRequestedHandle);
		PathFollowing->OnRequestFinished.Remove(MoveFinishedHandle);
	}
	MoveRequestedHandle.Reset();
	MoveFinishedHandle.Reset();
	if (!Pawn)
	{
		return;
	}

	TArray<UAIWeaponComponent*> WeaponComponents;
	Pawn->GetComponents(WeaponComponents);
	for (UAIWeaponComponent* WeaponComponent : WeaponComponents)
	{
		FWeaponShootingState& Entry = WeaponStates.AddDefaulted_GetRef();
		Entry.WeaponComponent = WeaponComponent;
		// These are cosines, so a smaller value means a wider cone. AllyConeCos keeps the
		// component's own setting, while AllyCheckConeCos is the working value that a rifle's
		// spread may widen later.
		Entry.AllyConeCos = WeaponComponent->GetAllyConeCos();
		Entry.AllyCheckConeCos = Entry.AllyConeCos;
		Entry.EnemyConeCos = WeaponComponent->GetEnemyConeCos();
		WeaponComponent->OnWeaponEquipped.AddUniqueDynamic(this, &UAIShootingControlComponent::WeaponEquipped);
		WeaponComponent->OnWeaponUnequipped.AddUniqueDynamic(this, &UAIShootingControlComponent::WeaponUnequipped);
	}

	// A pawn without a UAIComponent may shoot while moving. The move callbacks are bound only for
	// stationary shooters, since bIsStationary matters to UpdateShooting only when
	// bCanShootWhileMoving is false.
	const UAIComponent* AIComponent = Pawn->FindComponentByClass<UAIComponent>();
	const bool bOnlyStationary = AIComponent && AIComponent->AIParams.bAttackOnlyIfStationary;
	bCanShootWhileMoving = !bOnlyStationary;
	if (bOnlyStationary && PathFollowing)
	{
		MoveRequestedHandle = PathFollowing->OnMoveRequested.AddUObject(this, &UAIShootingControlComponent::OnMoveRequested);
		MoveFinishedHandle = PathFollowing->OnRequestFinished.AddUObject(this, &UAIShootingControlComponent::OnMoveFinished);
	}
}

const FWeaponShootingState* UAIShootingControlComponent::FindEntry(const UAIWeaponComponent* WeaponComponent) const
{
	return WeaponStates.FindByPredicate([WeaponComponent](const FWeaponShootingState& Entry) { return Entry.WeaponComponent.Get() == WeaponComponent; });
}

// A null component addresses all entries, otherwise only the matching one is set. Just the stored
// verdict changes: no weapon is stopped and the controller is not told.
void UAIShootingControlComponent::SetWeaponShootResult(ECanShootResult Result, UAIWeaponComponent* WeaponComponent)
{
	for (FWeaponShootingState& Entry : WeaponStates)
	{
		if (!WeaponComponent || (Entry.WeaponComponent.IsValid() && Entry.WeaponComponent.Get() == WeaponComponent))
		{
			Entry.Result = Result;
		}
	}
}

void UAIShootingControlComponent::ClearPendingTraces()
{
	if (!bUseAnynchronousTraceChecks)
	{
		return;
	}
	for (FWeaponShootingState& Entry : WeaponStates)
	{
		Entry.ReleaseTraces();
	}
}

// Prefers the look-at's eye point, then the current weapon's muzzle, then the pawn's eyes. One
// origin is remembered per pass, keyed by entry and look-at. The key is an address inside
// WeaponStates, so it must not outlive the pass or a resize of the array.
FVector UAIShootingControlComponent::GetShootingOrigin(const FWeaponShootingState& Entry, const ULookAtComponent* LookAt) const
{
	if (Pass.bActive && Pass.OriginEntry == &Entry && Pass.OriginLookAt == LookAt)
	{
		return Pass.Origin;
	}
	FVector Origin;
	const UAIWeaponComponent* WeaponComponent = Entry.WeaponComponent.Get();
	if (LookAt)
	{
		Origin = LookAt->GetEyePoint();
	}
	else if (const AWeapon* Weapon = WeaponComponent ? WeaponComponent->GetCurrentWeapon() : nullptr)
	{
		Origin = Weapon->GetMuzzleLocation();
	}
	else
	{
		Origin = UPawnFunctionLibrary::GetEyePoint(ConnectedPawn.Get());
	}
	if (Pass.bActive)
	{
		Pass.OriginEntry = &Entry;
		Pass.OriginLookAt = LookAt;
		Pass.Origin = Origin;
	}
	return Origin;
}

// Within a pass each actor's aim point is worked out once, so its distance check, its cone check
// and the recorded shooting location all use the same point. Outside a pass it is computed afresh.
FVector UAIShootingControlComponent::GetPassTargetPoint(AActor* Target) const
{
	if (!Pass.bActive)
	{
		return UPawnFunctionLibrary::GetTargetPoint(Target, ConnectedPawn.Get(), true);
	}
	if (const FVector* Known = PassTargetPoints.Find(Target))
	{
		return *Known;
	}
	const FVector Point = UPawnFunctionLibrary::GetTargetPoint(Target, ConnectedPawn.Get(), true);
	PassTargetPoints.Add(Target, Point);
	return Point;
}

// Starts with empty caches, so nothing found in an earlier update is reused. Must be paired with
// EndPass before UpdateShooting returns.
void UAIShootingControlComponent::BeginPass()
{
	Pass = FPassLookups();
	Pass.bActive = true;
	PassTargetPoints.Reset();
}

// Clearing bActive sends later callers, such as trace completions, down the uncached paths instead
// of to old positions.
void UAIShootingControlComponent::EndPass()
{
	Pass = FPassLookups();
	PassTargetPoints.Reset();
}

// Stores the verdict and tells the controller at once, so a refusal found by an asynchronous
// completion does not wait for the next update. It does not stop the weapon; UpdateShooting acts
// on the stored verdict.
void UAIShootingControlComponent::Report(FWeaponShootingState& Entry, ECanShootResult Result)
{
	Entry.Result = Result;
	if (OwnerController && Entry.WeaponComponent.IsValid())
	{
		OwnerController->HandleRequest(Entry.WeaponComponent.Get(), Result);
	}
}

// Picks the closest hit by distance: on a segment of 500 units with hits at 320 and 180, the actor
// at 180 is returned. Initial is returned when no hit is nearer than the segment's length.
AActor* UAIShootingControlComponent::FindNearestHitActor(const FTraceDatum& TraceData, const FVector& Start, const FVector& End, AActor* Initial)
{
	// A hit exactly at the segment's end does not count as nearer.
	float Best = static_cast<float>((End - Start).Size());
	AActor* Nearest = Initial;
	for (const FHitResult& Hit : TraceData.OutHits)
	{
		if (Hit.Distance < Best)
		{
			Best = Hit.Distance;
			Nearest = Hit.GetActor();
		}
	}
	return Nearest;
}

// Traces from the weapon's shooting origin to the target and passes the blocking actor, or null,
// to ProcessLineOfSightHit, either before returning or from OnLineOfSightTraceDone.
void UAIShootingControlComponent::TraceLineOfSight(AActor* Target, int32 EntryIndex, float DistSq, ULookAtComponent* LookAt)
{
	APawn* Pawn = ConnectedPawn.Get();
	UWorld* World = GetWorld();
	if (!Pawn || !Target || !World || !WeaponStates.IsValidIndex(EntryIndex))
	{
		return;
	}
	FWeaponShootingState& Entry = WeaponStates[EntryIndex];
	const FVector Start = GetShootingOrigin(Entry, LookAt);
	const FVector End = Target->GetTargetLocation(Pawn);
	FCollisionQueryParams Params(AIShootingControlPrivate::LineOfSightTag, true, Pawn);
	// With the shooter and the target both ignored, whatever blocks the trace stands between them,
	// and no hit means the line is clear.
	Params.AddIgnoredActor(Target);

	if (!bUseAnynchronousTraceChecks)
	{
		FHitResult Hit;
		World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params);
		ProcessLineOfSightHit(Hit.bBlockingHit ? Hit.GetActor() : nullptr, Target, Entry, DistSq, LookAt);
		return;
	}
	// The bound delegate doubles as the mark of a pending trace: the completion looks for an entry
	// that is bound and has the same handle. The inputs are kept in the entry because the
	// completion needs them later.
	Entry.LineOfSightTraceDelegate.Unbind();
	Entry.LineOfSightTraceDelegate.BindUObject(this, &UAIShootingControlComponent::OnLineOfSightTraceDone);
	Entry.LineOfSightStart = Start;
	Entry.LineOfSightEnd = End;
	Entry.LineOfSightTarget = Target;
	Entry.LineOfSightDistSq = DistSq;
	Entry.LineOfSightLookAt = LookAt;
	Entry.LineOfSightHandle = World->AsyncLineTraceByChannel(EAsyncTraceType::Single, Start, End, ECC_Visibility, Params,
		FCollisionResponseParams::DefaultResponseParam, &Entry.LineOfSightTraceDelegate);
}

// Traces along the direction the pawn is looking, not towards the target, to find a friendly pawn
// in the present line of fire. It can only turn the verdict into AllyOnShootingLine; with other
// hits, or none, the stored verdict stands.
void UAIShootingControlComponent::TraceShootingLine(float DistSq, int32 EntryIndex, ULookAtComponent* LookAt)
{
	APawn* Pawn = ConnectedPawn.Get();
	UWorld* World = GetWorld();
	if (!Pawn || !World || !WeaponStates.IsValidIndex(EntryIndex))
	{
		return;
	}
	FWeaponShootingState& Entry = WeaponStates[EntryIndex];
	FVector Direction = UPawnFunctionLibrary::GetLookingRotation(Pawn, LookAt).Vector();
	if (Direction.SizeSquared() > 1e-8)
	{
		Direction.Normalize();
	}
	const FVector Start = GetShootingOrigin(Entry, LookAt);
	// The line is as long as the target is far: a DistSq of 250000 gives 500 units, so friends
	// well beyond the target are not hit.
	const FVector End = Start + Direction * FMath::Sqrt(DistSq);
	const FCollisionQueryParams Params(AIShootingControlPrivate::ShootingLineTag, true, Pawn);

	if (!bUseAnynchronousTraceChecks)
	{
		FHitResult Hit;
		World->LineTraceSingleByChannel(Hit, Start, End, ECC_Pawn, Params);
		APawn* HitPawn = Hit.bBlockingHit ? Cast<APawn>(Hit.GetActor()) : nullptr;
		if (HitPawn && TargetsComponent.IsValid() && TargetsComponent->IsFriendly(HitPawn) && Entry.WeaponComponent.IsValid())
		{
			Report(Entry, ECanShootResult::AllyOnShootingLine);
		}
		return;
	}
	Entry.ShootingLineTraceDelegate.Unbind();
	Entry.ShootingLineTraceDelegate.BindUObject(this, &UAIShootingControlComponent::OnShootingLineTraceDone);
	Entry.ShootingLineStart = Start;
	Entry.ShootingLineEnd = End;
	Entry.ShootingLineHandle = World->AsyncLineTraceByChannel(EAsyncTraceType::Single, Start, End, ECC_Pawn, Params,
		FCollisionResponseParams::DefaultResponseParam, &Entry.ShootingLineTraceDelegate);
}

void UAIShootingControlComponent::OnShootingLineTraceDone(const FTraceHandle& Handle, FTraceDatum& TraceData)
{
	FWeaponShootingState* Entry = WeaponStates.FindByPredicate(
		[&Handle](const FWeaponShootingState& Candidate) { return Candidate.ShootingLineTraceDelegate.IsBound() && Candidate.ShootingLineHandle == Handle; });
	if (!Entry)
	{
		// Abandoned, or the entries were rebuilt since.
		return;
	}
	// Releasing the entry before the result is weighed lets the next line of sight verdict start a
	// new shooting line trace.
	Entry->ShootingLineTraceDelegate.Unbind();
	Entry->ShootingLineHandle.Invalidate();
	if (TraceData.OutHits.IsEmpty())
	{
		return;
	}
	// The initial actor is null, so a hit right at the end of the line names nobody.
	// OnLineOfSightTraceDone passes the first hit's actor instead, so there such a hit still
	// counts as an obstacle.
	APawn* HitPawn = Cast<APawn>(FindNearestHitActor(TraceData, Entry->ShootingLineStart, Entry->ShootingLineEnd, nullptr));
	if (HitPawn && TargetsComponent.IsValid() && TargetsComponent->IsFriendly(HitPawn) && Entry->WeaponComponent.IsValid())
	{
		Report(*Entry, ECanShootResult::AllyOnShootingLine);
	}
}

void UAIShootingControlComponent::OnLineOfSightTraceDone(const FTraceHandle& Handle, FTraceDatum& TraceData)
{
	const int32 Index = WeaponStates.IndexOfByPredicate(
		[&Handle](const FWeaponShootingState& Candidate) { return Candidate.LineOfSightTraceDelegate.IsBound() && Candidate.LineOfSightHandle == Handle; });
	if (Index == INDEX_NONE)
	{
		return;
	}
	FWeaponShootingState& Entry = WeaponStates[Index];
	// The inputs saved beside the handle stay in the entry and are read below; only the pending
	// mark goes.
	Entry.LineOfSightTraceDelegate.Unbind();
	Entry.LineOfSightHandle.Invalidate();
	AActor* HitActor = TraceData.OutHits.IsEmpty()
		? nullptr
		: FindNearestHitActor(TraceData, Entry.LineOfSightStart, Entry.LineOfSightEnd, TraceData.OutHits[0].GetActor());
	ProcessLineOfSightHit(HitActor, Entry.LineOfSightTarget.Get(), Entry, Entry.LineOfSightDistSq, Entry.LineOfSightLookAt.Get());
}

// Turns the blocking actor into a verdict. A pawn that is not hostile, or cannot be judged for
// lack of a targets component, counts as an ally, and a hostile other than the target is handed to
// the targets manager. Anything else blocks unless it carries a penetrable tag or the rifle has
// found an arc over it. Refusals are reported and end here; a clear line goes on to the ally
// checks.
void UAIShootingControlComponent::ProcessLineOfSightHit(AActor* HitActor, AActor* Target, FWeaponShootingState& Entry, float DistSq, ULookAtComponent* LookAt)
{
	UAIWeaponComponent* WeaponComponent = Entry.WeaponComponent.Get();
	if (!WeaponComponent)
	{
		return;
	}
	if (HitActor)
	{
		ECanShootResult Result = ECanShootResult::CanShoot;
		if (APawn* HitPawn = Cast<APawn>(HitActor))
		{
			if (!TargetsComponent.IsValid() || !TargetsComponent->IsHostile(HitPawn))
			{
				Result = ECanShootResult::AllyOnShootingLine;
			}
			else if (HitPawn != Target)
			{
				TargetsComponent->GetTargetsManager().ActorOnShootingLine = HitPawn;
				Result = ECanShootResult::AnotherTargetOnShootingLine;
			}
		}
		else
		{
			const bool bPenetrable = WeaponComponent->ShootPenetrableActorTags.ContainsByPredicate([HitActor](const FName& Tag) { return HitActor->ActorHasTag(Tag); });
			const AAIRifle* Rifle = Entry.Rifle.Get();
			if (!bPenetrable && !(Rifle && Rifle->IsArcFound()))
			{
				Result = ECanShootResult::WeaponLineOfSightFailed;
			}
		}
		if (Result != ECanShootResult::CanShoot)
		{
			Report(Entry, Result);
			return;
		}
	}
	// Set before the ally checks, because those only ever downgrade it: a report from the trace or
	// the cone check below must be the later write.
	Entry.Result = ECanShootResult::CanShoot;
	// While an earlier shooting line trace is still pending, no second one is started and the cone
	// check is skipped too.
	if (!bCheckAlliesFire || (bUseAnynchronousTraceChecks && Entry.ShootingLineTraceDelegate.IsBound()))
	{
		return;
	}
	// The index is computed from the address, so Entry has to be an element of WeaponStates and
	// not a copy.
	const int32 EntryIndex = static_cast<int32>(&Entry - WeaponStates.GetData());
	TraceShootingLine(DistSq, EntryIndex, LookAt);
	FWeaponShootingState& Same = WeaponStates[EntryIndex];
	const AWeapon* Weapon = WeaponComponent->GetCurrentWeapon();
	// A spread of 10 becomes 10 * pi / 360, which is 5 degrees in radians, with a cosine of about
	// 0.996. An ally cone of 10 degrees has about 0.985, which is smaller and therefore wider, so
	// it is kept.
	if (const ARifle* Rifle = Cast<ARifle>(Weapon))
	{
		// The spread is a full angle: the wider of the ally cone and half the spread is used.
		Same.AllyCheckConeCos = FMath::Min(Same.AllyConeCos, FMath::Cos(Rifle->GetCurrentSpread() * UE_PI / 360.f));
	}
	// Runs even if the synchronous trace has just reported an ally on the line; when both find
	// one, this later report is the verdict that remains.
	if (IsAnyTargetInRangeAndCone(DistSq, Weapon, LookAt, Same.AllyCheckConeCos))
	{
		Report(Same, ECanShootResult::CanHurtOtherAlliesByAccident);
	}
}

// Bound only for pawns that must stand still to shoot. It changes state alone; the weapons are
// stopped by the next UpdateShooting, which sees bIsStationary as false.
void UAIShootingControlComponent::OnMoveRequested(FAIRequestID /*RequestId*/)
{
	bIsStationary = false;
	for (FWeaponShootingState& Entry : WeaponStates)
	{
		Entry.Result = ECanShootResult::WeaponNotReady;
	}
}

void UAIShootingControlComponent::OnMoveFinished(FAIRequestID /*RequestId*/, const FPathFollowingResult& /*Result*/)
{
	bIsStationary = true;
}

FWeaponShootingState* UAIShootingControlComponent::FindEntryMutable(const UObject* WeaponComponent)
{
	return WeaponStates.FindByPredicate([WeaponComponent](const FWeaponShootingState& Entry) { return Entry.WeaponComponent.Get() == WeaponComponent; });
}

// The weapon's own look-at wins, then the pawn's weapon look-at. The result may be null, in which
// case the distance and cone checks fall back to the pawn's general look-at or its eyes.
ULookAtComponent* UAIShootingControlComponent::GetEntryLookAt(const FWeaponShootingState& Entry) const
{
	const UAIWeaponComponent* WeaponComponent = Entry.WeaponComponent.Get();
	if (ULookAtComponent* Associated = WeaponComponent ? WeaponComponent->GetAssociatedLookAtComponent() : nullptr)
	{
		return Associated;
	}
	if (Pass.bComponentsFound)
	{
		return Pass.WeaponLookAt;
	}
	const APawn* Pawn = ConnectedPawn.Get();
	return Pawn ? Pawn->FindComponentByClass<ULookAtWithWeaponComponent>() : nullptr;
}

// Called once the first weapon has passed its equip and reload checks, so a pass where none gets
// that far does no searching. bComponentsFound is a separate flag because null is a valid result
// that must not trigger another search.
void UAIShootingControlComponent::FindPassComponents()
{
	if (!Pass.bActive || Pass.bComponentsFound)
	{
		return;
	}
	const APawn* Pawn = ConnectedPawn.Get();
	Pass.Dodge = OwnerController ? OwnerController->FindComponentByClass<UDodgeComponent>() : nullptr;
	Pass.Movement = Pawn ? Pawn->FindComponentByClass<UBaseMovementComponent>() : nullptr;
	Pass.PawnLookAt = Pawn ? UPawnFunctionLibrary::FindLookAtComponent(Pawn) : nullptr;
	Pass.WeaponLookAt = Pawn ? Pawn->FindComponentByClass<ULookAtWithWeaponComponent>() : nullptr;
	Pass.bComponentsFound = true;
}

// During a pass the last target's component is remembered, null included, so several weapons aimed
// at one target search it once.
const UGameplayComponent* UAIShootingControlComponent::FindGameplayComponent(const AActor* Target)
{
	if (!Pass.bActive)
	{
		return Target ? Target->FindComponentByClass<UGameplayComponent>() : nullptr;
	}
	if (Pass.GameplayTarget != Target)
	{
		Pass.GameplayTarget = Target;
		Pass.Gameplay = Target ? Target->FindComponentByClass<UGameplayComponent>() : nullptr;
	}
	return Pass.Gameplay;
}

void UAIShootingControlComponent::SetShootActionStateActive(bool bActive)
{
	UBlackboardComponent* Blackboard = BlackboardComponent.Get();
	if (Blackboard && Blackboard->GetValueAsBool(AIShootingControlPrivate::ShootActionStateActiveKey) != bActive)
	{
		Blackboard->SetValueAsBool(AIShootingControlPrivate::ShootActionStateActiveKey, bActive);
	}
}

// Repeating the current state does nothing. Enabling only picks the target and clears the action
// key; firing starts from UpdateShooting. Disabling stops the AI-controlled weapons and resets the
// verdict and timer of all entries, whatever their control scheme.
void UAIShootingControlComponent::SetShootingEnabled(bool bEnable)
{
	if (bEnable == bShootingEnabled)
	{
		return;
	}
	bShootingEnabled = bEnable;
	if (bEnable)
	{
		UAITargetsComponent* Targets = TargetsComponent.Get();
		CurrentTarget = Targets ? Targets->GetTargetCharacter() : nullptr;
		bTargetUnseenWhenEnabled = false;
		if (const FTargetInfo* Record = Targets && CurrentTarget.IsValid() ? Targets->GetTargetInfoForActor(CurrentTarget.Get()) : nullptr)
		{
			// True only if a record exists and the target was never seen. It lets UpdateShooting
			// start the stop timer for a weapon that is not firing yet.
			bTargetUnseenWhenEnabled = !Record->bWasSeenAtLeastOnce;
		}
		if (UBlackboardComponent* Blackboard = BlackboardComponent.Get())
		{
			Blackboard->SetValueAsBool(AIShootingControlPrivate::ShootActionStateActiveKey, false);
		}
		return;
	}
	for (FWeaponShootingState& Entry : WeaponStates)
	{
		UAIWeaponComponent* WeaponComponent = Entry.WeaponComponent.Get();
		if (WeaponComponent && WeaponComponent->WeaponControlScheme == EGameplaySystemControlScheme::AI)
		{
			WeaponComponent->StopShooting(true);
		}
		Entry.Result = ECanShootResult::WeaponNotReady;
		if (bUseAnynchronousTraceChecks)
		{
			// Without this, a completion arriving after shooting was disabled could overwrite the
			// WeaponNotReady set above.
			Entry.ReleaseTraces();
		}
		Entry.StopShootingTimer = 0.f;
	}
	CurrentTarget = nullptr;
}

void UAIShootingControlComponent::SetConditionalShootOverride(bool bCheckAllies)
{
	bCheckAlliesFire = bCheckAllies;
}

// Measured from the eyes, not from the muzzle, to the target's aim point. The value is squared, so
// it must be compared with squared ranges.
float UAIShootingControlComponent::GetSquaredDistanceToTarget(AActor* Target, const ULookAtComponent* LookAt) const
{
	APawn* Pawn = ConnectedPawn.Get();
	// The pass's look-at is the one the eye point would look up.
	const ULookAtComponent* EyeLookAt = LookAt ? LookAt : Pass.bComponentsFound ? Pass.PawnLookAt : nullptr;
	const FVector Eye = EyeLookAt ? EyeLookAt->GetEyePoint() : UPawnFunctionLibrary::GetEyePoint(Pawn);
	return static_cast<float>(FVector::DistSquared(Eye, GetPassTargetPoint(Target)));
}

// Tells whether a friend in the sight cone list stands within ConeCos of the view and no farther
// than the target or the weapon's range, whichever is less. With the target at 1000 units and a
// range of 800, the limit is 640000. Without a pawn or targets component the answer is false.
bool UAIShootingControlComponent::IsAnyTargetInRangeAndCone(float DistSq, const AWeapon* Weapon, ULookAtComponent* LookAt, float ConeCos) const
{
	APawn* Pawn = ConnectedPawn.Get();
	const UAITargetsComponent* Targets = TargetsComponent.Get();
	if (!Pawn || !Targets)
	{
		return false;
	}
	float Limit = DistSq;
	if (Weapon)
	{
		Limit = FMath::Min(Limit, FMath::Square(Weapon->GetWeaponRange()));
	}
	ULookAtComponent* ConeLookAt = LookAt ? LookAt : Pass.bComponentsFound ? Pass.PawnLookAt : UPawnFunctionLibrary::FindLookAtComponent(Pawn);
	if (Pass.bActive)
	{
		// Nothing moves while the friends are weighed: the eyes and the cone's direction are taken
		// once, when first needed, and each friend's aim point once for its distance and its cone.
		const ULookAtComponent* EyeLookAt = LookAt ? LookAt : Pass.bComponentsFound ? Pass.PawnLookAt : nullptr;
		bool bEyeKnown = false;
		bool bConeKnown = false;
		FVector Eye = FVector::ZeroVector;
		FVector ConeEye = FVector::ZeroVector;
		FVector ConeDirection = FVector::ZeroVector;
		for (const TWeakObjectPtr<APawn>& Friend : Targets->FriendliesInSightCone)
		{
			APawn* FriendPawn = Friend.Get();
			if (!FriendPawn)
			{
				continue;
			}
			const FVector Point = GetPassTargetPoint(FriendPawn);
			if (!bEyeKnown)
			{
				Eye = EyeLookAt ? EyeLookAt->GetEyePoint() : UPawnFunctionLibrary::GetEyePoint(Pawn);
				bEyeKnown = true;
			}
			// The negated form also skips a friend whose distance is not a number, matching the
			// comparison in the uncached loop further down.
			if (!(static_cast<float>(FVector::DistSquared(Eye, Point)) <= Limit))
			{
				continue;
			}
			if (!bConeKnown)
			{
				// When both roles fall to the same look-at, the eye point already taken is used
				// again.
				ConeEye = ConeLookAt == EyeLookAt ? Eye : ConeLookAt ? ConeLookAt->GetEyePoint() : UPawnFunctionLibrary::GetEyePoint(Pawn);
				ConeDirection = UPawnFunctionLibrary::GetLookingRotation(Pawn, ConeLookAt).Vector();
				bConeKnown = true;
			}
			if (UPawnFunctionLibrary::IsLocationInCone(Point, ConeEye, ConeDirection, ConeCos))
			{
				return true;
			}
		}
		return false;
	}
	// Reached outside a pass, for example from an asynchronous completion; eye, direction and aim
	// point are then looked up for each friend.
	for (const TWeakObjectPtr<APawn>& Friend : Targets->FriendliesInSightCone)
	{
		APawn* FriendPawn = Friend.Get();
		if (FriendPawn && GetSquaredDistanceToTarget(FriendPawn, LookAt) <= Limit
			&& UPawnFunctionLibrary::IsTargetInCone(FriendPawn, Pawn, ConeLookAt, ConeCos, FVector::ZeroVector, false))
		{
			return true;
		}
	}
	return false;
}

// The first check that fails gives the verdict, and the traces come last, after the state checks
// have passed. bEyeLineOfSightFailed is set only when the eye check itself was reached and failed,
// which UpdateShooting needs to tell a fresh loss of sight from a stored verdict.
ECanShootResult UAIShootingControlComponent::ComputeCanShootResult(FWeaponShootingState& Entry, bool& bEyeLineOfSightFailed)
{
	bEyeLineOfSightFailed = false;
	const UAIWeaponComponent* WeaponComponent = Entry.WeaponComponent.Get();
	if (!WeaponComponent)
	{
		return ECanShootResult::NoWeaponComponent;
	}
	const EWeaponEquipState EquipState = WeaponComponent->GetWeaponEquipState();
	if (EquipState == EWeaponEquipState::Action)
	{
		return ECanShootResult::Action;
	}
	if (EquipState != EWeaponEquipState::Equipped)
	{
		return ECanShootResult::WeaponNotReady;
	}
	if (WeaponComponent->IsReloading())
	{
		return ECanShootResult::ReloadingWeapon;
	}
	FindPassComponents();
	const UDodgeComponent* Dodge = Pass.bComponentsFound ? Pass.Dodge : OwnerController ? OwnerController->FindComponentByClass<UDodgeComponent>() : nullptr;
	if (Dodge && Dodge->GetState() == EDodgeState::PerformingDodge)
	{
		return ECanShootResult::Action;
	}
	if (OwnerController && !OwnerController->CanTargetPlayer(CurrentTarget.Get()))
	{
		return ECanShootResult::BlockedByController;
	}
	if (SensesControlComponent.IsValid() && SensesControlComponent->IsBlinded())
	{
		return ECanShootResult::Blinded;
	}
	const APawn* Pawn = ConnectedPawn.Get();
	const UBaseMovementComponent* Movement = Pass.bComponentsFound ? Pass.Movement : Pawn ? Pawn->FindComponentByClass<UBaseMovementComponent>() : nullptr;
	// Wanting to sprint is not enough. With a running speed of 400, fire is held from a speed of
	// 440 upwards; below that the pawn may still shoot while speeding up or slowing down.
	if (Movement && Movement->ShouldBeSprinting()
		&& Movement->Velocity.Size() >= AIShootingControlPrivate::SprintingSpeedFactor * Movement->MaxSpeedRunning)
	{
		return ECanShootResult::Sprinting;
	}
	return CheckTargetForWeapon(CurrentTarget.Get(), Entry, GetEntryLookAt(Entry), bEyeLineOfSightFailed);
}

// Tests the target itself, then range, cone and eye line, and only then traces from the weapon.
// The returned verdict is the entry's stored one once the trace has been started.
ECanShootResult UAIShootingControlComponent::CheckTargetForWeapon(AActor* Target, FWeaponShootingState& Entry, ULookAtComponent* LookAt, bool& bEyeLineOfSightFailed)
{
	APawn* Pawn = ConnectedPawn.Get();
	if (!Target || !Pawn)
	{
		return ECanShootResult::TargetNotValid;
	}
	const UGameplayComponent* Gameplay = FindGameplayComponent(Target);
	if (Gameplay && !Gameplay->bCanBeTargetForEnemy)
	{
		return ECanShootResult::TargetInviolable;
	}
	const UAIWeaponComponent* WeaponComponent = Entry.WeaponComponent.Get();
	const AWeapon* Weapon = WeaponComponent ? WeaponComponent->GetCurrentWeapon() : nullptr;
	// Without a weapon the range is -1, whose square still lets a target within one unit through.
	const float Range = Weapon ? Weapon->GetWeaponRange() : -1.f;
	const float DistSq = GetSquaredDistanceToTarget(Target, LookAt);
	if (DistSq > Range * Range)
	{
		return ECanShootResult::TargetNotInWeaponRange;
	}
	ULookAtComponent* ConeLookAt = LookAt ? LookAt : Pass.bComponentsFound ? Pass.PawnLookAt : UPawnFunctionLibrary::FindLookAtComponent(Pawn);
	// In a pass the target's aim point is the one its distance was measured to.
	const bool bInCone = Pass.bActive
		? UPawnFunctionLibrary::IsLocationInCone(GetPassTargetPoint(Target),
			ConeLookAt ? ConeLookAt->GetEyePoint() : UPawnFunctionLibrary::GetEyePoint(Pawn),
			UPawnFunctionLibrary::GetLookingRotation(Pawn, ConeLookAt).Vector(), Entry.EnemyConeCos)
		: UPawnFunctionLibrary::IsTargetInCone(Target, Pawn, ConeLookAt, Entry.EnemyConeCos, FVector::ZeroVector, false);
	if (!bInCone)
	{
		return ECanShootResult::TargetNotInCone;
	}
	// The eye line is the pawn's, the same for each of its weapons.
	bool bVisible = false;
	if (Pass.bActive && Pass.EyeLineTarget == Target)
	{
		bVisible = Pass.bEyeLineVisible;
	}
	else
	{
		bVisible = OwnerController && OwnerController->LineOfSightTo(Target, Pawn->GetPawnViewLocation(), false);
		if (Pass.bActive)
		{
			Pass.EyeLineTarget = Target;
			Pass.bEyeLineVisible = bVisible;
		}
	}
	// Set even when the weapon may go on to its own trace, through penetrable objects or over an
	// obstacle.
	bEyeLineOfSightFailed = !bVisible;
	if (!bVisible)
	{
		AAIRifle* Rifle = Entry.Rifle.Get();
		// A weapon that can shoot through objects goes straight to the trace, where the actor tags
		// decide. Otherwise only a rifle allowed to shoot over obstacles continues: it starts
		// looking for an arc, and the trace then accepts a non-pawn obstacle once IsArcFound is
		// true.
		if (!WeaponComponent->bCanShootThroughPenetrableObjects)
		{
			if (!Rifle || !Rifle->AIWeaponConfig.bCanShootOverObstacles)
			{
				return ECanShootResult::EyesLineOfSightFailed;
			}
			Rifle->StartFindingArc();
		}
	}
	else if (LookAt)
	{
		// The eyes see the target again, so the pitch offset that OnFoundArc applied is switched
		// off.
		LookAt->OffsetAimPitch(false, 0.f);
	}
	const int32 EntryIndex = static_cast<int32>(&Entry - WeaponStates.GetData());
	TraceLineOfSight(Target, EntryIndex, DistSq, LookAt);
	// Synchronously the verdict is in; asynchronously the stored one stands until the completion.
	return WeaponStates[EntryIndex].Result;
}

// Runs one decision pass. It needs a target that is still the one the targets component names, and
// a pawn standing still if it may not shoot on the move.
void UAIShootingControlComponent::UpdateShooting(float DeltaTime)
{
	UAITargetsComponent* Targets = TargetsComponent.Get();
	AActor* FocusTarget = Targets ? Targets->GetTargetCharacter() : nullptr;
	const bool bTargetValid = CurrentTarget.IsValid() && CurrentTarget.Get() == FocusTarget;
	if ((!bCanShootWhileMoving && !bIsStationary) || !bTargetValid)
	{
		// The new target is only adopted here and fire is stopped; it is first evaluated in the
		// next update. A pawn that is merely moving keeps being stopped this way until its move
		// finishes.
		CurrentTarget = FocusTarget;
		for (FWeaponShootingState& Entry : WeaponStates)
		{
			UAIWeaponComponent* WeaponComponent = Entry.WeaponComponent.Get();
			if (WeaponComponent && WeaponComponent->WeaponControlScheme == EGameplaySystemControlScheme::AI)
			{
				WeaponComponent->StopShooting(true);
			}
		}
		return;
	}

	// Found again each pass: a callback between passes may add or remove components.
	BeginPass();
	bool bAnyProcessed = false;
	for (int32 Index = 0; Index < WeaponStates.Num(); ++Index)
	{
		UAIWeaponComponent* WeaponComponent = WeaponStates[Index].WeaponComponent.Get();
		if (!WeaponComponent || WeaponComponent->WeaponControlScheme != EGameplaySystemControlScheme::AI)
		{
			continue;
		}
		bAnyProcessed = true;
		bool bEyeLineOfSightFailed = false;
		// Without a token this stands as the verdict, and neither checks nor traces are run for
		// the weapon.
		ECanShootResult Result = ECanShootResult::LackOfShootingTokens;
		if (bHasShootingToken)
		{
			FWeaponShootingState& Entry = WeaponStates[Index];
			// While a trace is pending the stored verdict is used again, so no second trace is
			// started over the first and its handle is not lost.
			Result = bUseAnynchronousTraceChecks && Entry.IsTraceInFlight() ? Entry.Result : ComputeCanShootResult(Entry, bEyeLineOfSightFailed);
			SetShootActionStateActive(Result == ECanShootResult::Action);
		}
		FWeaponShootingState& Entry = WeaponStates[Index];
		// Also keeps verdicts that came from the early checks, so an update that finds a trace
		// pending can return to them.
		Entry.Result = Result;
		if (OwnerController)
		{
			OwnerController->HandleRequest(WeaponComponent, Result);
		}

		switch (Result)
		{
		case ECanShootResult::CanShoot:
			if (OwnerController)
			{
				OwnerController->HandleRequest(WeaponComponent, ECanShootResult::CanShoot);
			}
			WeaponComponent->StartShooting();
			if (FTargetInfo* Record = Targets && CurrentTarget.IsValid() ? Targets->GetTargetInfoForActor(CurrentTarget.Get()) : nullptr)
			{
				Record->LastShootingLocation = GetPassTargetPoint(CurrentTarget.Get());
			}
			bTargetUnseenWhenEnabled = false;
			break;
		case ECanShootResult::AllyOnShootingLine:
		case ECanShootResult::CanHurtOtherAlliesByAccident:
		case ECanShootResult::LackOfShootingTokens:
			WeaponComponent->StopShooting(true);
			break;
		case ECanShootResult::EyesLineOfSightFailed:
			// A running timer is counted down first, whatever caused the verdict. Drawn as 1.5
			// with a DeltaTime of 0.4, it goes 1.1, 0.7, 0.3, -0.1, and the weapon stops on the
			// fourth update after the one that set it.
			if (Entry.StopShootingTimer > 0.f)
			{
				Entry.StopShootingTimer -= DeltaTime;
				if (Entry.StopShootingTimer < 0.f)
				{
					WeaponComponent->StopShooting(true);
					Entry.StopShootingTimer = 0.f;
				}
			}
			else if (bEyeLineOfSightFailed)
			{
				// Sight just went: keep firing a little while at where the target was.
				if (WeaponComponent->IsShooting() || bTargetUnseenWhenEnabled)
				{
					const FVector2D MinMax = OwnerController ? OwnerController->AIParams.TimeToStopShootingMinMax : FVector2D::ZeroVector;
					Entry.StopShootingTimer = FMath::FRandRange(static_cast<float>(MinMax.X), static_cast<float>(MinMax.Y));
					const APawn* TargetPawn = Cast<APawn>(CurrentTarget.Get());
					// Against a target that is itself run by an AI controller, the drawn time is
					// scaled by its own multiplier.
					if (OwnerController && TargetPawn && Cast<AAIController>(TargetPawn->GetController()))
					{
						Entry.StopShootingTimer *= OwnerController->AIParams.TimeToStopShootingAgainstAITargetsMultiplier;
					}
					// The unseen target gives this allowance once; after that, only a weapon that
					// is actually firing can start the timer again.
					bTargetUnseenWhenEnabled = false;
				}
			}
			else
			{
				// Reached when the verdict is a stored one, for example while a new trace is
				// pending after the eyes have regained the target. With no timer running there is
				// nothing to bridge, so fire stops.
				WeaponComponent->StopShooting(true);
			}
			break;
		default:
			WeaponComponent->StopShooting(true);
			break;
		}
	}
	// The pass is closed before the controller is called, so whatever that call leads to does not
	// read cached lookups.
	EndPass();
	// Asked once, after all weapons have reported, and not at all if no AI-controlled weapon was
	// handled.
	if (bAnyProcessed && OwnerController)
	{
		OwnerController->EvaluateBlockedFire();
	}
}

void UAIShootingControlComponent::WeaponEquipped(UWeaponComponent* WeaponComponent, AWeapon* Weapon)
{
	FWeaponShootingState* Entry = FindEntryMutable(WeaponComponent);
	if (!Entry)
	{
		return;
	}
	AAIRifle* Rifle = Cast<AAIRifle>(Weapon);
	// Any other kind of weapon stores null here, which makes the arc branches in
	// CheckTargetForWeapon and ProcessLineOfSightHit fall away.
	Entry->Rifle = Rifle;
	if (Rifle)
	{
		Rifle->OnFoundArc.AddUniqueDynamic(this, &UAIShootingControlComponent::OnFoundArc);
	}
}

void UAIShootingControlComponent::WeaponUnequipped(UWeaponComponent* WeaponComponent, AWeapon* /*Weapon*/)
{
	FWeaponShootingState* Entry = FindEntryMutable(WeaponComponent);
	if (!Entry)
	{
		return;
	}
	if (AAIRifle* Rifle = Entry->Rifle.Get())
	{
		// Unbound through the stored rifle, before the entry forgets it; a rifle no longer held
		// must not tilt the pawn's aim.
		Rifle->OnFoundArc.RemoveDynamic(this, &UAIShootingControlComponent::OnFoundArc);
	}
	Entry->Rifle = nullptr;
}

// Answers StartFindingArc by raising or lowering the aim by Pitch. The look-at is chosen in the
// same order as in GetEntryLookAt, so the offset lands on the one that CheckTargetForWeapon later
// resets.
void UAIShootingControlComponent::OnFoundArc(UAIWeaponComponent* WeaponComponent, float Pitch)
{
	ULookAtComponent* LookAt = WeaponComponent ? WeaponComponent->GetAssociatedLookAtComponent() : nullptr;
	if (!LookAt)
	{
		const APawn* Pawn = ConnectedPawn.Get();
		LookAt = Pawn ? Pawn->FindComponentByClass<ULookAtWithWeaponComponent>() : nullptr;
	}
	if (LookAt)
	{
		LookAt->OffsetAimPitch(true, Pitch);
	}
}
