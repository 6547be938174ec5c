#pragma once

// AZ417BaseController: the base controller of the humanoid robot enemies. It carries their cover
// control, which vetoes leaving a cover mid-approach and holds back background waypoints while the
// robot is in a cover.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"

#include "Z417BaseController.generated.h"

class UAICoverControlComponent;

UCLASS(Blueprintable)
class AZ417BaseController : public ABaseAIController
{
	GENERATED_BODY()

public:
	AZ417BaseController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void RequestNewBackgroundWaypoint(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, EStance Stance, EAIAttitude AIAttitude,
		bool bSoftBackground) override;
	void PrepareSaveData(FAIControllerSaveData& Out) override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Cover")
	TObjectPtr<UAICoverControlComponent> CoverControlComponent;
};
