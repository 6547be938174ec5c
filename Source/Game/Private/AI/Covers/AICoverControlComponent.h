#pragma once

// UAICoverControlComponent: the cover side of an AI controller. It holds the AI's cover tuning
// and publishes it on the blackboard, tells whether the pawn stands in its cover, filters actors
// by the held cover's shoot cones, and holds back the background waypoints asked for while the
// pawn is in a cover: the first of them is issued once the pawn is out, the others dropped.

#include "CoreMinimal.h"
#include "AI/Covers/AICoverControlConfig.h"
#include "AI/Covers/QueuedBackgroundWaypointRequest.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Components/ActorComponent.h"
#include "Containers/Queue.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AICoverControlComponent.generated.h"

class AAIWaypoint;
class ABaseAIController;
class APawn;
class UCoverComponent;
struct FAIControllerSaveData;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAICoverControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAICoverControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	// Issues the first held-back waypoint once the pawn is out of its cover.
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Finds the pawn's cover component and publishes the cover tuning (the controller calls it
	// when it takes a pawn).
	void ConfigureForPawn(APawn* Pawn);

	UCoverComponent* GetCoverComponent() const { return CoverComponent.Get(); }

	UFUNCTION(BlueprintCallable, Category = "AI|Cover")
	void SetShouldUseCover(bool bNewState);

	// The pawn is inside the area of the cover it holds.
	bool IsInReferencePoint() const;
	// The pawn holds a cover and stands inside it.
	bool IsInCover() const;
	// The actors of In, in order, that lie in a shoot cone of the held cover (none without one).
	void FilterActorsInCoverShootCone(const TArray<AActor*>& In, TArray<AActor*>& Out) const;
	// A request to leave (true) is vetoed while the pawn is still approaching its point.
	bool CanLeaveCover(bool bRequestValue) const;
	// Outside a cover the request may go on (and earlier held-back ones are dropped); inside it is
	// held back and the patrol is stopped for it.
	bool CanRequestBackgroundWaypoint(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, EStance Stance, EAIAttitude AIAttitude);
	// A held-back waypoint is saved as the background waypoint.
	void PrepareSaveData(FAIControllerSaveData& SaveData);

	int32 GetNumQueuedRequests() const { return NumQueued; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Cover")
	FAICoverControlConfig CoverControlConfig;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Cover")
	bool bStayInCoverAsLongAsYouCan = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Cover")
	float ShootingDurationInCover = 1.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Cover")
	bool bTryToFindHidingSpot = true;

private:
	void DropQueuedRequests();

	TWeakObjectPtr<UCoverComponent> CoverComponent;
	ABaseAIController* Controller = nullptr;
	TQueue<FQueuedBackgroundWaypointRequest, EQueueMode::Spsc> QueuedBackgroundWaypointRequests;
	int32 NumQueued = 0;
};
