#pragma once

// UActiveDronesSubsystem: the list of a world's active drones, which the swarm and the player's
// movement read. It belongs to its world, so it ends with it; entries are weak, so a drone that is
// gone never lingers, and each drone is listed once however often it is switched on.
// The swarm reads every listed drone for every drone each frame, so the subsystem also keeps a
// view of the listed drones' roots and movement, resolved once and made again at the next world
// tick, garbage collection or change of the list.

#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "Delegates/IDelegateInstance.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ActiveDronesSubsystem.generated.h"

class ADrone;
class UPawnMovementComponent;
class USceneComponent;

// A listed drone as the swarm reads it; Root is null for a drone that is gone or has no root.
struct FActiveDroneView
{
	const ADrone* Drone = nullptr;
	const USceneComponent* Root = nullptr;
	const UPawnMovementComponent* Movement = nullptr;
};

UCLASS()
class UActiveDronesSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	// Appends Drone unless it is listed already.
	void Add(ADrone* Drone);
	bool Contains(const ADrone* Drone) const;
	// Removes every entry of Drone, and any entry whose drone is gone; the others keep their order.
	void Remove(const ADrone* Drone);

	const TArray<TWeakObjectPtr<ADrone>>& GetDrones() const { return Drones; }
	// One entry per listed drone, in list order.
	const TArray<FActiveDroneView>& GetView();

	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

private:
	void OnWorldTickStart(UWorld* TickedWorld, ELevelTick TickType, float DeltaSeconds);
	void InvalidateView() { bViewValid = false; }

	TArray<TWeakObjectPtr<ADrone>> Drones;
	TArray<FActiveDroneView> View;
	bool bViewValid = false;
	FDelegateHandle TickStartHandle;
	FDelegateHandle GarbageHandle;
};
