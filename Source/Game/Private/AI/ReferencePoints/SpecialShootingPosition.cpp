/*
 * Keeps a shooting point in the shared registry during play and ties its use to the claimant
 * component on the pawn. ClaimForPawn occupies the point in the registry first and then tells that
 * component the approach has begun; SetInPointState later reports the pawn's in-point state to the
 * same component. The waypoint system's release check asks it too.
 */
#include "AI/ReferencePoints/SpecialShootingPosition.h"

#include "AI/BaseAIController.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

ASpecialShootingPosition::ASpecialShootingPosition(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DistanceToAcceptPawnInPoint = 50.0f;
}

void ASpecialShootingPosition::BeginPlay()
{
	Super::BeginPlay();
	FReferencePointsManager::GetSpecialShootingPositions().AddPoint(this);
}

void ASpecialShootingPosition::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FReferencePointsManager::GetSpecialShootingPositions().RemovePoint(this);
	Super::EndPlay(EndPlayReason);
}

void ASpecialShootingPosition::UpdateShootCones()
{
	// Filled once with pointers into DesiredShootStyleDatas, so resizing that array afterwards
	// would leave the cones dangling.
	if (ShootCones.IsEmpty())
	{
		for (FShootStyleData& Cone : DesiredShootStyleDatas)
		{
			ShootCones.Add(&Cone);
		}
	}
	Super::UpdateShootCones();
}

void ASpecialShootingPosition::SetInPointState(APawn* Pawn, bool bInPoint)
{
	Super::SetInPointState(Pawn, bInPoint);
	UManageSpecShootPosComponent* Claimant = GetComponentByNameOrClass<UManageSpecShootPosComponent>(Pawn);
	if (!Claimant)
	{
		return;
	}
	// Only the occupant's component gets the release call; for other pawns just the pending point
	// is updated.
	if (Pawn == GetOccupant())
	{
		Claimant->ReleaseReferencePointInternal(bInPoint, this);
	}
	Claimant->SetPendingReferencePoint(bInPoint, this);
}

void ASpecialShootingPosition::ClaimForPawn(APawn* Pawn)
{
	UManageSpecShootPosComponent* Claimant = GetComponentByNameOrClass<UManageSpecShootPosComponent>(Pawn);
	// TryOccupyPoint is tested last, so a pawn without the component never takes the point, and a
	// refused pawn leaves its component and blackboard untouched.
	if (!Claimant || !FReferencePointsManager::GetSpecialShootingPositions().TryOccupyPoint(this, Pawn))
	{
		return;
	}
	Claimant->SetApproachInProgress(true, this);
	const ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
	if (UBlackboardComponent* Board = Controller ? Controller->GetBrainBlackboard() : nullptr)
	{
		Board->SetValueAsBool(FName(TEXT("AIReferencePointChosen")), true);
	}
}

bool ASpecialShootingPosition::CanBeReleasedByWaypointSystem() const
{
	if (!Super::CanBeReleasedByWaypointSystem())
	{
		return false;
	}
	const UManageSpecShootPosComponent* Claimant = GetComponentByNameOrClass<UManageSpecShootPosComponent>(GetOccupant());
	// With no claimant component on the occupant, the base class's consent is enough.
	return !Claimant || Claimant->IsReadyToEnterReferencePoint(const_cast<ASpecialShootingPosition*>(this));
}

void ASpecialShootingPosition::SetActive(bool bActive)
{
	Super::SetActive(bActive);
	FReferencePointsManager::GetSpecialShootingPositions().RemovePoint(this);
}

bool ASpecialShootingPosition::IsAITypeAllowed(EAITeamIdByType TeamType) const
{
	return AcceptedTeamTypes.IsEmpty() || AcceptedTeamTypes.Contains(TeamType);
}
