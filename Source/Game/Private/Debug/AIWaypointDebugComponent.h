#pragma once

// UAIWaypointDebugComponent: the path level tools draw from a waypoint to the next. In the game
// it only keeps its waypoint and lets go of a watched path once that path is invalidated.

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "Components/ActorComponent.h"

#include "AIWaypointDebugComponent.generated.h"

class AAIWaypoint;
class ANavigationData;

UCLASS(Config = Engine, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIWaypointDebugComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIWaypointDebugComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UAIWaypointDebugComponent() override;

	// The level tools redraw when navigation is built; nothing in the game.
	UFUNCTION()
	void OnNavDataGenerated(ANavigationData* NavData);

	// Watches Path: its invalidation resets the debug path.
	void SetDebugPath(FNavPathSharedPtr Path);

	AAIWaypoint* GetOwningWaypoint() const { return OwningWaypoint.Get(); }
	const FNavPathSharedPtr& GetDebugPath() const { return DebugPath; }
	const TArray<FVector>& GetPathPoints() const { return PathPoints; }
	TArray<FVector> PathPoints;

private:
	void OnPathEvent(FNavigationPath* Path, ENavPathEvent::Type Event);
	void ResetDebugPath();

	TWeakObjectPtr<AAIWaypoint> OwningWaypoint;
	FNavPathSharedPtr DebugPath;
	FDelegateHandle PathObserverHandle;
};
