#include "Enemies/Z417BaseController.h"

#include "AI/Covers/AICoverControlComponent.h"

AZ417BaseController::AZ417BaseController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CoverControlComponent = CreateDefaultSubobject<UAICoverControlComponent>(TEXT("CoverControlComponent"));
}

void AZ417BaseController::RequestNewBackgroundWaypoint(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, EStance Stance, EAIAttitude AIAttitude,
	bool bSoftBackground)
{
	if (!CoverControlComponent || CoverControlComponent->CanRequestBackgroundWaypoint(Waypoint, bResetForegroundWaypoints, Stance, AIAttitude))
	{
		Super::RequestNewBackgroundWaypoint(Waypoint, bResetForegroundWaypoints, Stance, AIAttitude, bSoftBackground);
	}
}

void AZ417BaseController::PrepareSaveData(FAIControllerSaveData& Out)
{
	Super::PrepareSaveData(Out);
	if (CoverControlComponent)
	{
		CoverControlComponent->PrepareSaveData(Out);
	}
}
