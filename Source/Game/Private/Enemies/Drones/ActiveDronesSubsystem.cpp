/*
 * Keeps the weak list of active drones and a cached array of raw pointers resolved from it. A
 * change of the list, the start of this world's tick and a coming garbage collection only clear a
 * flag, and the next GetView call rebuilds the array. Both engine delegates are bound in
 * Initialize and removed in Deinitialize through their stored handles.
 */
#include "Enemies/Drones/ActiveDronesSubsystem.h"

#include "Engine/World.h"
#include "Enemies/Drones/Drone.h"
#include "GameFramework/PawnMovementComponent.h"
#include "UObject/CoreUObjectDelegates.h"

void UActiveDronesSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	TickStartHandle = FWorldDelegates::OnWorldTickStart.AddUObject(this, &UActiveDronesSubsystem::OnWorldTickStart);
	// Raw pointers of the view must not outlive a collection.
	GarbageHandle = FCoreUObjectDelegates::GetPreGarbageCollectDelegate().AddUObject(this, &UActiveDronesSubsystem::InvalidateView);
}

void UActiveDronesSubsystem::Deinitialize()
{
	FWorldDelegates::OnWorldTickStart.Remove(TickStartHandle);
	FCoreUObjectDelegates::GetPreGarbageCollectDelegate().Remove(GarbageHandle);
	Drones.Empty();
	View.Empty();
	bViewValid = false;
	Super::Deinitialize();
}

void UActiveDronesSubsystem::OnWorldTickStart(UWorld* TickedWorld, ELevelTick /*TickType*/, float /*DeltaSeconds*/)
{
	// The delegate is global and fires for other worlds too; their ticks leave this view alone.
	if (TickedWorld == GetWorld())
	{
		bViewValid = false;
	}
}

void UActiveDronesSubsystem::Add(ADrone* Drone)
{
	if (Drone && !Contains(Drone))
	{
		Drones.Add(Drone);
		bViewValid = false;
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
	// Entries whose drone is gone match as well, so any removal also tidies the list.
	Drones.RemoveAll([Drone](const TWeakObjectPtr<ADrone>& Entry) {
		const ADrone* Listed = Entry.Get();
		return !Listed || Listed == Drone;
	});
	bViewValid = false;
}

const TArray<FActiveDroneView>& UActiveDronesSubsystem::GetView()
{
	if (!bViewValid)
	{
		View.Reset(Drones.Num());
		for (const TWeakObjectPtr<ADrone>& Entry : Drones)
		{
			// A drone that is gone still takes an item, left null, so an index means the same
			// drone here and in GetDrones.
			FActiveDroneView& Item = View.AddDefaulted_GetRef();
			if (const ADrone* Drone = Entry.Get())
			{
				Item.Drone = Drone;
				Item.Root = Drone->GetRootComponent();
				Item.Movement = Drone->GetMovementComponent();
			}
		}
		bViewValid = true;
	}
	return View;
}
