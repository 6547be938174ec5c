#include "AI/AIWaypoint.h"

#include "Components/SceneComponent.h"

namespace AIWaypointPrivate
{
// The runtime library's 15-bit draw, as every random pick of the game makes it.
int32 RandomIndex(int32 Count)
{
	const float Unit = float(FMath::Rand() & 0x7fff) / 32767.0f;
	return FMath::Min(int32(Unit * Count), Count - 1);
}

template <typename T>
T* PickRandom(const TArray<TWeakObjectPtr<T>>& Entries)
{
	return Entries.Num() > 0 ? Entries[RandomIndex(Entries.Num())].Get() : nullptr;
}
}

AAIWaypoint::AAIWaypoint(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("RootComponent"));
	Root->SetMobility(EComponentMobility::Static);
	RootComponent = Root;
}

AAIWaypoint* AAIWaypoint::GetNextWaypoint() const
{
	switch (NextWaypointStrategy)
	{
	case ENextWaypointStrategy::NWSE_RandomScramble:
		return AIWaypointPrivate::PickRandom(RandomScrambledWaypoints);
	case ENextWaypointStrategy::NWSE_RandomPath:
		return AIWaypointPrivate::PickRandom(RandomPathWaypoints);
	default:
		return NextWaypoint.Get();
	}
}

AActor* AAIWaypoint::GetRandomPointOfInterest() const
{
	return AIWaypointPrivate::PickRandom(PointsOfInterest);
}
