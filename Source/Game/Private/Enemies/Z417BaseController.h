#pragma once

// AZ417BaseController: the base controller of the humanoid robots that use covers. On top of the
// robot soldier's controller it carries their cover control, which vetoes leaving a cover
// mid-approach, holds back background waypoints while the robot is in a cover, and drops the
// weapons' requests to fire from the cover while the robot is in it or on its way in.

#include "CoreMinimal.h"
#include "Enemies/OblivaxAIController.h"

#include "Z417BaseController.generated.h"

class UAICoverControlComponent;

UCLASS(Blueprintable)
class AZ417BaseController : public AOblivaxAIController
{
	GENERATED_BODY()

public:
	AZ417BaseController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The cover control ticks while the AI runs.
	void Activate() override;
	void Deactivate(EDeactivationReason DeactivationReason) override;
	// A request other than "can shoot" is dropped while the robot is in its cover or on its way
	// in; the rest are kept as the base controller keeps them.
	void HandleRequest(UObject* Requester, ECanShootResult Result) override;
	void RequestNewBackgroundWaypoint(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, EStance Stance, EAIAttitude AIAttitude,
		bool bSoftBackground) override;
	void PrepareSaveData(FAIControllerSaveData& Out) override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Cover")
	TObjectPtr<UAICoverControlComponent> AICoverControlComponent;
};
