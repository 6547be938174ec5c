#pragma once

// UNavigationSystemBase: what the world and its components know of the navigation system (the
// concrete system, UNavigationSystemV1, builds and queries the navigation data).

#include "CoreMinimal.h"
#include "Math/NumericLimits.h"
#include "UObject/Object.h"

#include "NavigationSystemBase.generated.h"

class AActor;
class UActorComponent;
class UWorld;

UCLASS(Abstract)
class UNavigationSystemBase : public UObject
{
	GENERATED_BODY()

public:
	UNavigationSystemBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {}

	// Called once the world's actors are initialised for play (builds the navigation).
	virtual void OnInitializeActors() {}
	// The world is being cleaned up.
	virtual void CleanUp() {}
	virtual void Tick(float /*DeltaSeconds*/) {}

	// A component that can affect navigation entered or left the world, or changed.
	virtual void OnComponentRegistered(UActorComponent& /*Comp*/) {}
	virtual void OnComponentUnregistered(UActorComponent& /*Comp*/) {}
	virtual void UpdateComponentData(UActorComponent& /*Comp*/) {}
	virtual void UpdateActorData(AActor& /*Actor*/) {}
	// Navigation bounds volumes were added, moved or removed.
	virtual void OnNavigationBoundsChanged() {}
	virtual bool IsNavigationBuilt() const { return false; }
};

// Calls into the world's navigation system for code that must not depend on its concrete class.
namespace FNavigationSystem
{
	enum ECreateIfMissing
	{
		Invalid = -1,
		DontCreate = 0,
		Create = 1,
	};

	inline const FVector InvalidLocation = FVector(TNumericLimits<double>::Max());
	inline bool IsValidLocation(const FVector& Location) { return Location != InvalidLocation; }
	// An extent someone chose (not INVALID_NAVEXTENT).
	inline bool IsValidExtent(const FVector& Extent) { return Extent != FVector(TNumericLimits<double>::Max()); }

	ENGINE_API UNavigationSystemBase* GetCurrent(UWorld* World);
	ENGINE_API void OnComponentRegistered(UActorComponent& Comp);
	ENGINE_API void OnComponentUnregistered(UActorComponent& Comp);
	// The component's navigation-relevant state (collision, shape, area) changed.
	ENGINE_API void UpdateComponentData(UActorComponent& Comp);
	ENGINE_API void UpdateActorData(AActor& Actor);
	ENGINE_API void UpdateActorAndComponentData(AActor& Actor, bool bUpdateAttachedActors = true);
	ENGINE_API void OnNavigationBoundsChanged(UWorld* World);
}
