#include "Enemies/Drones/ActiveDronesSubsystem.h"

#include "Enemies/Drones/Drone.h"

void UActiveDronesSubsystem::Add(ADrone* Drone)
{
	if (Drone && !Contains(Drone))
	{
		Drones.Add(Drone);
	}
}

bool UActiveDronesSubsystem::Contains(const ADrone* Drone) const
{
	for (const TWeakObjectPtr<ADrone>& Entry : Drones)
	{
		if (Entry.Get() == Drone)
		{
			return true;
		}
	}
	return false;
}

void UActiveDronesSubsystem::Remove(const ADrone* Drone)
{
	Drones.RemoveAll([Drone](const TWeakObjectPtr<ADrone>& Entry) {
		const ADrone* Listed = Entry.Get();
		return !Listed || Listed == Drone;
	});
}

void UActiveDronesSubsystem::Deinitialize()
{
	Drones.Empty();
	Super::Deinitialize();
}
