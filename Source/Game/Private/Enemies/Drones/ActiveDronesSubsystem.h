#pragma once

// UActiveDronesSubsystem: the list of a world's active drones, which the swarm and the player's
// movement read. It belongs to its world, so it ends with it; entries are weak, so a drone that is
// gone never lingers, and each drone is listed once however often it is switched on.

#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ActiveDronesSubsystem.generated.h"

class ADrone;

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

	void Deinitialize() override;

private:
	TArray<TWeakObjectPtr<ADrone>> Drones;
};
