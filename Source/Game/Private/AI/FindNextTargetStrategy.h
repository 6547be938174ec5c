#pragma once

// UFindNextTargetStrategy: an AI's patrol plan object, made by its controller from the tuning
// record's strategy class with the record's waypoints; scripts derive from it. Its Execute picks
// the waypoint to go to next (the native one picks nothing); the patrol runs it.

#include "CoreMinimal.h"
#include "Characters/Components/AI/WaypointProperties.h"
#include "UObject/Object.h"

#include "FindNextTargetStrategy.generated.h"

UCLASS(Blueprintable, BlueprintType)
class UFindNextTargetStrategy : public UObject
{
	GENERATED_BODY()

public:
	// Fills WaypointToExecute, ActualWaypointIndex and the two flags.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "AI|Patrol")
	void Execute();
	virtual void Execute_Implementation();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	TArray<FWaypointProperties> Waypoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	FWaypointProperties WaypointToExecute;

	// Where WaypointToExecute stands in Waypoints.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	int32 ActualWaypointIndex = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	bool bStopUsingWaypoints = false;

	// A random patrol starts once the plan is finished.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	bool bStartPatrolOnFinish = false;
};
