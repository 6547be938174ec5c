/*
 * Puts the cover control between incoming requests and the base controller: it can swallow a
 * weapon request or a background waypoint before the base sees it. Its ticking follows activation
 * and deactivation. Without the component, each call goes straight on to the base.
 */
#include "Enemies/Z417BaseController.h"

#include "AI/Covers/AICoverControlComponent.h"

AZ417BaseController::AZ417BaseController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AICoverControlComponent = CreateDefaultSubobject<UAICoverControlComponent>(TEXT("AICoverControlComponent"));
}

void AZ417BaseController::Activate()
{
	if (AICoverControlComponent)
	{
		AICoverControlComponent->SetComponentTickEnabled(true);
	}
	Super::Activate();
}

void AZ417BaseController::Deactivate(EDeactivationReason DeactivationReason)
{
	if (AICoverControlComponent)
	{
		AICoverControlComponent->SetComponentTickEnabled(false);
	}
	Super::Deactivate(DeactivationReason);
}

void AZ417BaseController::HandleRequest(UObject* Requester, ECanShootResult Result)
{
	const bool bValue = Result != ECanShootResult::CanShoot;
	// A "can shoot" result is dropped only when CanLeaveCover(false) refuses; any other result is
	// also dropped while the robot is in cover.
	if (AICoverControlComponent && (!AICoverControlComponent->CanLeaveCover(bValue) || (bValue && AICoverControlComponent->IsInCover())))
	{
		return;
	}
	Super::HandleRequest(Requester, Result);
}

void AZ417BaseController::RequestNewBackgroundWaypoint(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, EStance Stance, EAIAttitude AIAttitude,
	bool bSoftBackground)
{
	if (!AICoverControlComponent || AICoverControlComponent->CanRequestBackgroundWaypoint(Waypoint, bResetForegroundWaypoints, Stance, AIAttitude))
	{
		Super::RequestNewBackgroundWaypoint(Waypoint, bResetForegroundWaypoints, Stance, AIAttitude, bSoftBackground);
	}
}

void AZ417BaseController::PrepareSaveData(FAIControllerSaveData& Out)
{
	Super::PrepareSaveData(Out);
	if (AICoverControlComponent)
	{
		// The component gets the same record after the base, so the base cannot overwrite what it
		// writes there.
		AICoverControlComponent->PrepareSaveData(Out);
	}
}
