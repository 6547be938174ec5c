#pragma once

// AAIWaypoint: a point of a patrol route placed by level designers. It carries what a pawn does on
// its way there and while it waits (FWaypointParameters), the rule that names its successor, the
// reference points and fight areas linked to it, points of interest to look at, and what the pawn
// does when the route ends here (a random patrol, or an ally following the player). The waypoint
// system asks it for its location, radius, successor and linked point, and calls it when a pawn
// picks it, arrives and leaves.

#include "CoreMinimal.h"
#include "AI/RandomPointsWaypointParameters.h"
#include "AI/WaypointParameters.h"
#include "AI/WaypointReferencePointParameters.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIWaypoint.generated.h"

class AAIFightAreaBoundsVolume;
class APawn;
class AReferencePointOnMap;
class USceneComponent;
class USplineComponent;

UENUM(BlueprintType)
enum class ENextWaypointStrategy : uint8
{
	NWSE_RandomScramble = 0,
	NWSE_RandomPath = 1,
	NWSE_Path = 2,
	NWSE_Finish = 3,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPawnGetWaypoint, APawn*, Pawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnPawnGetWaypointWithRotation);

UCLASS(Blueprintable)
class AAIWaypoint : public AActor
{
	GENERATED_BODY()

public:
	AAIWaypoint(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Engine overrides ----

	void BeginPlay() override;
	void PostInitializeComponents() override;
	void OnConstruction(const FTransform& Transform) override;
	void Destroyed() override;

	// ---- Called by the patrol ----

	// The successor by the strategy; random strategies draw anew on every call. Null ends the route.
	UFUNCTION(BlueprintCallable, Category = "Waypoint")
	AAIWaypoint* GetNextWaypoint() const;

	// Where InstigatedBy goes: a random point around the waypoint with a random-location radius,
	// else the waypoint itself.
	UFUNCTION(BlueprintCallable, Category = "Waypoint")
	FVector GetWaypointLocation(APawn* InstigatedBy) const;

	// The leg's acceptance radius; a pawn holding a reference point comes no nearer than 20 cm to
	// a linked waypoint.
	UFUNCTION(BlueprintCallable, Category = "Waypoint")
	float GetWaypointRadius(APawn* Pawn) const;

	// The waypoint became Pawn's current one: the way in (style, smooth approach, braking).
	UFUNCTION(BlueprintCallable, Category = "Waypoint")
	void OnWaypointPicked(APawn* Pawn, bool bConsiderBlackboardValues);

	// Pawn got here (bSucceeded), or its soft background patrol was dropped before it could.
	UFUNCTION(BlueprintCallable, Category = "Waypoint")
	virtual void BroadcastOnPawnGetWaypoint(APawn* Pawn, bool bSucceeded);

	UFUNCTION(BlueprintCallable, Category = "Waypoint")
	void BroadcastOnPawnGetWaypointWithRotation();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "PointsOfInterest")
	bool HasPointsOfInterest() const { return PointsOfInterest.Num() > 0; }

	// A uniformly random point of interest; null when there is none or the drawn one is gone.
	UFUNCTION(BlueprintCallable, Category = "PointsOfInterest")
	AActor* GetRandomPointOfInterest() const;

	// The approach settings of Point among the links; null when it has none.
	const FWaypointReferencePointParameters* FindLinkedReferencePointData(const AReferencePointOnMap* Point) const;
	bool HasLinkedReferencePoints() const { return LinkedReferencePointsData.Num() > 0 || LinkedReferencePoint.Num() > 0; }
	// Some link names a point that is there and free.
	bool HasSelectableLinkedReferencePoint() const;
	// Releases what Pawn holds, then takes the next free link of the shuffled queue for it (null:
	// none free).
	AReferencePointOnMap* SelectLinkedReferencePoint(APawn* Pawn);
	// Whether Pawn approaches smoothly, and the speed it leaves a pass-through waypoint with
	// (-1: it stops here).
	bool ShouldApproachSmoothly(APawn* Pawn, float& OutExitSpeed) const;
	// The way in (bIn) or out: Style, DEFAULT keeping the pawn's own; a sprint out of a route's
	// last waypoint slows to a run.
	void ApplyMovementStyle(EMovementStyle Style, APawn* Pawn, bool bIn) const;
	// A TimeOut waypoint with no wait and a successor: the pawn passes without stopping.
	bool IsPassThrough() const;

	// The linked points in their shuffled order, for tests and the debug view.
	TArray<AReferencePointOnMap*> GetShuffledReferencePoints() const;

	// ---- The route's end, filled by the patrol for every waypoint of the chain it walks ----

	// The last waypoint of this one's chain (null when the chain loops); false when not cached.
	bool GetCachedChainEnd(AAIWaypoint*& OutLast, bool& bOutLoops) const;
	void CacheChainEnd(AAIWaypoint* Last, bool bLoops);
	// Follows the successors from here to a waypoint without one (or round a loop: null), caching
	// the answer on every waypoint passed.
	AAIWaypoint* FindLastWaypointInChain(bool& bOutLoops);

	// ---- Reflected fields ----

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Waypoint")
	TObjectPtr<USceneComponent> Root;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Waypoint")
	TObjectPtr<USplineComponent> PathToWaypoint;

	UPROPERTY(BlueprintAssignable, Category = "Waypoint")
	FOnPawnGetWaypoint OnPawnGetWaypoint;

	UPROPERTY(BlueprintAssignable, Category = "Waypoint")
	FOnPawnGetWaypointWithRotation OnPawnGetWaypointWithRotation;

	// What a pawn does at this waypoint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	FWaypointParameters WaypointParameters;

	// The successor's PathToWaypoint spline starts here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	bool bUseSplineAsPathToNextWaypoint = false;

	// Successor for the path strategies.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TWeakObjectPtr<AAIWaypoint> NextWaypoint;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|ReferencePoints")
	TArray<TWeakObjectPtr<AReferencePointOnMap>> LinkedReferencePoint;

	// Takes precedence over LinkedReferencePoint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|ReferencePoints")
	TArray<FWaypointReferencePointParameters> LinkedReferencePointsData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|FightAreas")
	TArray<TWeakObjectPtr<AAIFightAreaBoundsVolume>> LinkedFightAreas;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|ReferencePoints")
	bool bShouldRandomlyChangeReferencePoints = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|ReferencePoints")
	float TimeToChangeReferencePointMin = 6.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|ReferencePoints")
	float TimeToChangeReferencePointMax = 25.0f;

	// Raised to the number of links at start-up.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|ReferencePoints")
	int32 RandomizingQueueLength = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|Debug")
	bool bDrawPath = true;

	// After the last waypoint the pawn patrols at random.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	bool bShouldPatrolAfter = false;

	// On arrival the pawn turns to the waypoint actor's rotation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	bool bRotateToWaypointRotation = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	bool bWholeBodyToRotation = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	ENextWaypointStrategy NextWaypointStrategy = ENextWaypointStrategy::NWSE_Finish;

	// After the last waypoint an ally follows the player.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|Following")
	bool bShouldFollowPlayerAfter = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|Following")
	float FollowingAcceptanceRadius = 350.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|Following")
	EStance FollowingSensing = EStance::DEFAULT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|Following")
	EAIAttitude FollowingAIAttitude = EAIAttitude::DEFAULT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|Following")
	EMovementStyle FollowingMovementStyle = EMovementStyle::DEFAULT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint|Following")
	TWeakObjectPtr<AActor> StopTrigger;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	FRandomPointsWaypointParameters RandomPatrolParameters;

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

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	EBooleanWithDefault EnableStairsMovementOnPawn = EBooleanWithDefault::VE_default;

	// The waypoints whose NextWaypoint is this one.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Waypoint")
	TArray<TWeakObjectPtr<AAIWaypoint>> WaypointsPointingToThis;

	// The previous waypoint uses the spline as its path to this one.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Waypoint")
	bool bUseSplineAsPathToThisWaypoint = false;

private:
	// Each run of N entries is a random permutation of the N links; taken from the head and put
	// back at the tail.
	TArray<TWeakObjectPtr<AReferencePointOnMap>> ShuffledReferencePoints;

	// The route's end. Held weakly: a waypoint gone since counts as not cached.
	TWeakObjectPtr<AAIWaypoint> LastWaypointInChain;
	bool bChainCached = false;
	bool bChainLoops = false;
};
