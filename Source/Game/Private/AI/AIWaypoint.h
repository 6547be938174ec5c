#pragma once

// AAIWaypoint: a point of a patrol route placed by level designers. It names its successor by a
// strategy (a fixed next waypoint or a random pick among candidates) and carries points of
// interest to look at while there.

#include "CoreMinimal.h"
#include "AI/WaypointParameters.h"
#include "GameFramework/Actor.h"

#include "AIWaypoint.generated.h"

class AAIFightAreaBoundsVolume;
class USceneComponent;

UENUM(BlueprintType)
enum class ENextWaypointStrategy : uint8
{
	NWSE_RandomScramble = 0,
	NWSE_RandomPath = 1,
	NWSE_Path = 2,
	NWSE_Finish = 3,
};

UCLASS(Blueprintable)
class AAIWaypoint : public AActor
{
	GENERATED_BODY()

public:
	AAIWaypoint(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Waypoint")
	TObjectPtr<USceneComponent> Root;

	// What a pawn does at this waypoint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	FWaypointParameters WaypointParameters;

	// Successor for the path strategies.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TWeakObjectPtr<AAIWaypoint> NextWaypoint;

	// Fight areas the pawn keeps to once its patrol ends here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TArray<TWeakObjectPtr<AAIFightAreaBoundsVolume>> LinkedFightAreas;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	ENextWaypointStrategy NextWaypointStrategy = ENextWaypointStrategy::NWSE_Finish;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TArray<TWeakObjectPtr<AAIWaypoint>> RandomPathWaypoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TArray<TWeakObjectPtr<AAIWaypoint>> RandomScrambledWaypoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PointsOfInterest")
	TArray<TWeakObjectPtr<AActor>> PointsOfInterest;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PointsOfInterest")
	float PointsOfInterestLookingTime = 3.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PointsOfInterest")
	float PointsOfInterestRotationSpeed = 3.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PointsOfInterest")
	float PointsOfInterestZoom = 70.0f;

	// The successor by the strategy; random strategies draw anew on every call. Null ends the route.
	UFUNCTION(BlueprintCallable, Category = "Waypoint")
	AAIWaypoint* GetNextWaypoint() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "PointsOfInterest")
	bool HasPointsOfInterest() const { return PointsOfInterest.Num() > 0; }

	// A uniformly random point of interest; null when there is none or the drawn one is gone.
	UFUNCTION(BlueprintCallable, Category = "PointsOfInterest")
	AActor* GetRandomPointOfInterest() const;
};
