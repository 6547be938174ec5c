/*
 * Runs a cover from registration to switch-off and keeps the claiming pawn's cover component
 * informed. ClaimForPawn occupies the point through the registry and marks the approach;
 * SetInPointState reports entering or leaving. Tick watches a pawn flagged as incoming and lets it
 * in through the same SetInPointState. The end of the cover asset leads to SetActive(false), which
 * also takes the cover out of the registry.
 */
#include "AI/Covers/Cover.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/BoxComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/Volume.h"

ACover::ACover(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DistanceToAcceptPawnInPoint = 50.0f;
	BoxCoverArea = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxCoverArea"));
	BoxCoverArea->SetupAttachment(BoxComponent);
	BoxHideLocation = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxHideLocation"));
	BoxHideLocation->SetupAttachment(BoxComponent);

	LeftShootData.Direction = ECommonDirection::LEFT;
	LeftShootData.ShootFromCoverStyle = ECoverDirection::LEFT;
	LeftShootData.ApproachCoverStyle = ECoverDirection::LEFT;
	RightShootData.Direction = ECommonDirection::RIGHT;
	RightShootData.ShootFromCoverStyle = ECoverDirection::RIGHT;
	RightShootData.ApproachCoverStyle = ECoverDirection::RIGHT;
	FrontShootData.Direction = ECommonDirection::FRONT;
	FrontShootData.ShootFromCoverStyle = ECoverDirection::FRONT;
	FrontShootData.ApproachCoverStyle = ECoverDirection::LEFT;
}

void ACover::PostInitializeComponents()
{
	BoxCoverArea->OnComponentBeginOverlap.AddUniqueDynamic(this, &ACover::OnCoverAreaBeginOverlap);
	BoxCoverArea->OnComponentEndOverlap.AddUniqueDynamic(this, &ACover::OnCoverAreaEndOverlap);
	Super::PostInitializeComponents();
}

void ACover::BeginPlay()
{
	Super::BeginPlay();
	if (CoverAsset)
	{
		// Health is optional: an asset without it can still switch the cover off by being
		// destroyed.
		if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(CoverAsset))
		{
			Health->OnDeath.AddUniqueDynamic(this, &ACover::OnCoverAssetDeath);
		}
		CoverAsset->OnDestroyed.AddUniqueDynamic(this, &ACover::OnCoverAssetDestroyed);
	}
	FReferencePointsManager::GetCovers().AddPoint(this);
}

void ACover::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FReferencePointsManager::GetCovers().RemovePoint(this);
	Super::EndPlay(EndPlayReason);
}

void ACover::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!bOccupantIncoming)
	{
		return;
	}
	APawn* Pawn = Occupant.Get();
	if (!Pawn)
	{
		return;
	}
	if (!bOccupantInPoint)
	{
		const float DistanceSquared = OccupantDistanceSquared2D;
		// The closest distance starts at the float maximum, so the first check only records.
		// Squared distances of 900, 400 and 410 store 900, then 400, and 410 falls through as
		// moving away. An equal distance still counts as approaching.
		if (DistanceSquared <= IncomingClosestDistanceSquared)
		{
			// Still getting closer.
			IncomingClosestDistanceSquared = DistanceSquared;
			return;
		}
		// While the pawn is not ready, the flag and the closest distance stay as they are, so the
		// next tick can try again.
		if (!CanBeReleasedByWaypointSystem())
		{
			return;
		}
		if (UCoverComponent* Claimant = GetComponentByNameOrClass<UCoverComponent>(Pawn))
		{
			// It is done with the cover it came from.
			Claimant->SetLeaveCoverState(false);
		}
		SetInPointState(Pawn, true);
	}
	IncomingClosestDistanceSquared = TNumericLimits<float>::Max();
	// Cleared only after SetInPointState, which lets a pawn in leave state through while this flag
	// is set.
	bOccupantIncoming = false;
}

void ACover::SetInPointState(APawn* Pawn, bool bInPoint)
{
	Super::SetInPointState(Pawn, bInPoint);
	UCoverComponent* Claimant = GetComponentByNameOrClass<UCoverComponent>(Pawn);
	if (!Claimant)
	{
		return;
	}
	if (Claimant->IsLeaveCoverState() && !bOccupantIncoming)
	{
		// A pawn on its way out is not pulled back in.
		return;
	}
	if (Pawn == GetOccupant())
	{
		Claimant->ReleaseReferencePointInternal(bInPoint, this);
	}
	Claimant->SetPendingReferencePoint(bInPoint, this);
}

void ACover::ClaimForPawn(APawn* Pawn)
{
	UCoverComponent* Claimant = GetComponentByNameOrClass<UCoverComponent>(Pawn);
	// The component is checked first, so a pawn without one never occupies the point here. A
	// failed claim publishes nothing to the blackboard.
	if (!Claimant || !FReferencePointsManager::GetCovers().TryOccupyPoint(this, Pawn))
	{
		return;
	}
	Claimant->SetApproachInProgress(true, this);
	const ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
	if (UBlackboardComponent* Board = Controller ? Controller->GetBrainBlackboard() : nullptr)
	{
		Board->SetValueAsVector(FName(TEXT("CoverLocation")), GetActorLocation());
		Board->SetValueAsBool(FName(TEXT("AIReferencePointChosen")), true);
		Board->SetValueAsBool(FName(TEXT("CoverChosen")), true);
		Board->SetValueAsBool(FName(TEXT("PseudoCoverChosen")), false);
	}
}

void ACover::OnOccupied(APawn* Pawn)
{
	if (ApproachCoverDirection != EApproachConeDirection::AUTO)
	{
		FShootStyleData* Preselected = nullptr;
		for (FShootStyleData* Cone : ShootCones)
		{
			// Directions are compared by number, so both enums must give left, front and right the
			// same values; AUTO (3) was ruled out above. A side missing from ShootCones leaves
			// Preselected null and the current cone alone.
			if (uint8(Cone->Direction) == uint8(ApproachCoverDirection))
			{
				Preselected = Cone;
			}
		}
		if (Preselected)
		{
			MakeConeCurrent(Preselected);
		}
	}
	Super::OnOccupied(Pawn);
}

void ACover::OnReleased()
{
	// Stops Tick from waiting for a pawn that no longer holds this cover.
	bOccupantIncoming = false;
	Super::OnReleased();
}

bool ACover::CanBeReleasedByWaypointSystem() const
{
	if (!Super::CanBeReleasedByWaypointSystem())
	{
		return false;
	}
	const UCoverComponent* Claimant = GetComponentByNameOrClass<UCoverComponent>(GetOccupant());
	// Without a cover component the base class's yes stands.
	return !Claimant || Claimant->IsReadyToEnterReferencePoint(const_cast<ACover*>(this));
}

void ACover::SetActive(bool bActive)
{
	Super::SetActive(bActive);
	FReferencePointsManager::GetCovers().RemovePoint(this);
}

void ACover::UpdateShootCones()
{
	// Filled only while empty: changing the side flags or CoverType later has no effect as long as
	// the list holds cones. With all sides on, a crouch cover gets three cones, a standing one
	// two. The pointers refer to this cover's own members, so they must not outlive it.
	if (ShootCones.IsEmpty())
	{
		if (bLeftSide)
		{
			ShootCones.Add(&LeftShootData);
		}
		if (bRightSide)
		{
			ShootCones.Add(&RightShootData);
		}
		if (bFrontSide && CoverType != ECoverType::STAND)
		{
			ShootCones.Add(&FrontShootData);
		}
	}
	Super::UpdateShootCones();
}

bool ACover::IsHideLocationCoveredFrom(const AActor* Target) const
{
	return !HasLineOfSightToTarget(Target, BoxHideLocation->GetComponentLocation());
}

void ACover::OnCoverAreaBeginOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
	int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	// The cover's own boxes and the volumes it stands in overlap its area too; they sit in nobody's way.
	if (OtherActor && OtherActor != this && !OtherActor->IsA<AVolume>())
	{
		// Several components of one actor can each begin an overlap; the actor is still listed
		// once.
		ActorsInCoverArea.AddUnique(OtherActor);
	}
}

void ACover::OnCoverAreaEndOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
	int32 /*OtherBodyIndex*/)
{
	ActorsInCoverArea.Remove(OtherActor);
}

void ACover::OnCoverAssetDeath(APawn* /*Pawn*/)
{
	SetActive(false);
}

void ACover::OnCoverAssetDestroyed(AActor* /*DestroyedActor*/)
{
	// An asset that died may be destroyed later, so switching off can run twice.
	SetActive(false);
}
