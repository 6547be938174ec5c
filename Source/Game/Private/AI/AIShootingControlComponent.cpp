#include "AI/AIShootingControlComponent.h"

#include "AI/BaseAIController.h"
#include "AI/Navigation/MyPathFollowingComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Weapons/Firearms/AIRifle.h"
#include "Weapons/Weapon.h"

namespace AIShootingControlPrivate
{
const FName LineOfSightTag(TEXT("AIShootingControl_LineOfSight"));
const FName ShootingLineTag(TEXT("AIShootingControl_CanShoot"));
} // namespace AIShootingControlPrivate

UAIShootingControlComponent::UAIShootingControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoActivate = false;
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = false;
}

void UAIShootingControlComponent::PostInitProperties()
{
	Super::PostInitProperties();
	OwnerController = Cast<ABaseAIController>(GetOwner());
}

void UAIShootingControlComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	ClearPendingTraces();
	Super::EndPlay(EndPlayReason);
}

void UAIShootingControlComponent::ConnectToPawn(APawn* Pawn)
{
	ConnectedPawn = Pawn;
	if (!OwnerController)
	{
		OwnerController = Cast<ABaseAIController>(GetOwner());
	}
	TargetsComponent = OwnerController ? OwnerController->AITargetsComponent.Get() : nullptr;

	// Completions of the old entries find no entry any more: their handles went with them.
	for (FWeaponShootingEntry& Entry : WeaponEntries)
	{
		Entry.ReleaseTraces();
	}
	WeaponEntries.Reset();

	UMyPathFollowingComponent* PathFollowing =
		OwnerController ? Cast<UMyPathFollowingComponent>(OwnerController->GetPathFollowingComponent()) : nullptr;
	if (PathFollowing)
	{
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
		FWeaponShootingEntry& Entry = WeaponEntries.AddDefaulted_GetRef();
		Entry.WeaponComponent = WeaponComponent;
	}

	const UAIComponent* AIComponent = Pawn->FindComponentByClass<UAIComponent>();
	const bool bOnlyStationary = AIComponent && AIComponent->AIParams.bAttackOnlyIfStationary;
	bCanShootWhileMoving = !bOnlyStationary;
	if (bOnlyStationary && PathFollowing)
	{
		MoveRequestedHandle = PathFollowing->OnMoveRequested.AddUObject(this, &UAIShootingControlComponent::OnMovementStarted);
		MoveFinishedHandle = PathFollowing->OnRequestFinished.AddUObject(this, &UAIShootingControlComponent::OnMovementStopped);
	}
}

const FWeaponShootingEntry* UAIShootingControlComponent::FindEntry(const UAIWeaponComponent* WeaponComponent) const
{
	return WeaponEntries.FindByPredicate([WeaponComponent](const FWeaponShootingEntry& Entry) { return Entry.WeaponComponent.Get() == WeaponComponent; });
}

void UAIShootingControlComponent::SetWeaponShootResult(ECanShootResult Result, UAIWeaponComponent* WeaponComponent)
{
	for (FWeaponShootingEntry& Entry : WeaponEntries)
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
	for (FWeaponShootingEntry& Entry : WeaponEntries)
	{
		Entry.ReleaseTraces();
	}
}

FVector UAIShootingControlComponent::GetShootingOrigin(const FWeaponShootingEntry& Entry, const ULookAtComponent* LookAt) const
{
	if (LookAt)
	{
		return LookAt->GetEyePoint();
	}
	const UAIWeaponComponent* WeaponComponent = Entry.WeaponComponent.Get();
	if (const AWeapon* Weapon = WeaponComponent ? WeaponComponent->GetCurrentWeapon() : nullptr)
	{
		return Weapon->GetMuzzleLocation();
	}
	return UPawnFunctionLibrary::GetEyePoint(ConnectedPawn.Get());
}

void UAIShootingControlComponent::Report(FWeaponShootingEntry& Entry, ECanShootResult Result)
{
	Entry.Result = Result;
	if (OwnerController && Entry.WeaponComponent.IsValid())
	{
		OwnerController->HandleRequest(Entry.WeaponComponent.Get(), Result);
	}
}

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

void UAIShootingControlComponent::TraceLineOfSight(AActor* Target, int32 EntryIndex, float DistSq, ULookAtComponent* LookAt)
{
	APawn* Pawn = ConnectedPawn.Get();
	UWorld* World = GetWorld();
	if (!Pawn || !Target || !World || !WeaponEntries.IsValidIndex(EntryIndex))
	{
		return;
	}
	FWeaponShootingEntry& Entry = WeaponEntries[EntryIndex];
	const FVector Start = GetShootingOrigin(Entry, LookAt);
	const FVector End = Target->GetTargetLocation(Pawn);
	FCollisionQueryParams Params(AIShootingControlPrivate::LineOfSightTag, true, Pawn);
	Params.AddIgnoredActor(Target);

	if (!bUseAnynchronousTraceChecks)
	{
		FHitResult Hit;
		World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params);
		EvaluateLineOfSightHit(Hit.bBlockingHit ? Hit.GetActor() : nullptr, Target, DistSq, Entry, LookAt);
		return;
	}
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

void UAIShootingControlComponent::TraceShootingLine(float DistSq, int32 EntryIndex, ULookAtComponent* LookAt)
{
	APawn* Pawn = ConnectedPawn.Get();
	UWorld* World = GetWorld();
	if (!Pawn || !World || !WeaponEntries.IsValidIndex(EntryIndex))
	{
		return;
	}
	FWeaponShootingEntry& Entry = WeaponEntries[EntryIndex];
	FVector Direction = UPawnFunctionLibrary::GetLookingRotation(Pawn, LookAt).Vector();
	if (Direction.SizeSquared() > 1e-8)
	{
		Direction.Normalize();
	}
	const FVector Start = GetShootingOrigin(Entry, LookAt);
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
	FWeaponShootingEntry* Entry = WeaponEntries.FindByPredicate(
		[&Handle](const FWeaponShootingEntry& Candidate) { return Candidate.ShootingLineTraceDelegate.IsBound() && Candidate.ShootingLineHandle == Handle; });
	if (!Entry)
	{
		// Abandoned, or the entries were rebuilt since.
		return;
	}
	Entry->ShootingLineTraceDelegate.Unbind();
	Entry->ShootingLineHandle.Invalidate();
	if (TraceData.OutHits.IsEmpty())
	{
		return;
	}
	APawn* HitPawn = Cast<APawn>(FindNearestHitActor(TraceData, Entry->ShootingLineStart, Entry->ShootingLineEnd, nullptr));
	if (HitPawn && TargetsComponent.IsValid() && TargetsComponent->IsFriendly(HitPawn) && Entry->WeaponComponent.IsValid())
	{
		Report(*Entry, ECanShootResult::AllyOnShootingLine);
	}
}

void UAIShootingControlComponent::OnLineOfSightTraceDone(const FTraceHandle& Handle, FTraceDatum& TraceData)
{
	const int32 Index = WeaponEntries.IndexOfByPredicate(
		[&Handle](const FWeaponShootingEntry& Candidate) { return Candidate.LineOfSightTraceDelegate.IsBound() && Candidate.LineOfSightHandle == Handle; });
	if (Index == INDEX_NONE)
	{
		return;
	}
	FWeaponShootingEntry& Entry = WeaponEntries[Index];
	Entry.LineOfSightTraceDelegate.Unbind();
	Entry.LineOfSightHandle.Invalidate();
	AActor* HitActor = TraceData.OutHits.IsEmpty()
		? nullptr
		: FindNearestHitActor(TraceData, Entry.LineOfSightStart, Entry.LineOfSightEnd, TraceData.OutHits[0].GetActor());
	EvaluateLineOfSightHit(HitActor, Entry.LineOfSightTarget.Get(), Entry.LineOfSightDistSq, Entry, Entry.LineOfSightLookAt.Get());
}

bool UAIShootingControlComponent::EvaluateLineOfSightHit(AActor* HitActor, AActor* Target, float DistSq, FWeaponShootingEntry& Entry, ULookAtComponent* LookAt)
{
	UAIWeaponComponent* WeaponComponent = Entry.WeaponComponent.Get();
	if (!WeaponComponent)
	{
		return HitActor != nullptr;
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
				Result = ECanShootResult::AnotherTargetOnShootingLine;
			}
		}
		else
		{
			const bool bPenetrable = WeaponComponent->ShootPenetrableActorTags.ContainsByPredicate([HitActor](const FName& Tag) { return HitActor->ActorHasTag(Tag); });
			const AAIRifle* Rifle = Cast<AAIRifle>(WeaponComponent->GetCurrentWeapon());
			if (!bPenetrable && !(Rifle && Rifle->IsArcFound()))
			{
				Result = ECanShootResult::WeaponLineOfSightFailed;
			}
		}
		if (Result != ECanShootResult::CanShoot)
		{
			Report(Entry, Result);
			return true;
		}
	}
	Entry.Result = ECanShootResult::CanShoot;
	if (bCheckAlliesFire && !(bUseAnynchronousTraceChecks && Entry.ShootingLineTraceDelegate.IsBound()))
	{
		TraceShootingLine(DistSq, static_cast<int32>(&Entry - WeaponEntries.GetData()), LookAt);
	}
	return HitActor != nullptr;
}

void UAIShootingControlComponent::OnMovementStarted(FAIRequestID /*RequestId*/)
{
	bIsStationary = false;
	for (FWeaponShootingEntry& Entry : WeaponEntries)
	{
		Entry.Result = ECanShootResult::WeaponNotReady;
	}
}

void UAIShootingControlComponent::OnMovementStopped(FAIRequestID /*RequestId*/, const FPathFollowingResult& /*Result*/)
{
	bIsStationary = true;
}
