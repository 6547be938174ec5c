/*
 * Gives a spawn group a box to test candidate locations against. The component serves to be found
 * by overlap, while ContainsLocation does the exact test by plain arithmetic, without a physics
 * query.
 */
#include "LevelFlow/GroupSpawnerCuttingVolume.h"

#include "Components/BoxComponent.h"

AGroupSpawnerCuttingVolume::AGroupSpawnerCuttingVolume(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
	BoxCollision = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxCollision"));
	SetRootComponent(BoxCollision);
	// Found by the group's sweep for world-dynamic objects; it blocks nothing itself.
	BoxCollision->SetCollisionObjectType(ECC_WorldDynamic);
	BoxCollision->SetCollisionResponseToAllChannels(ECR_Overlap);
}

bool AGroupSpawnerCuttingVolume::ContainsLocation(const FVector& Location) const
{
	if (!BoxCollision)
	{
		return false;
	}
	// Half sizes, scaled per axis: an extent of 50 at scale 2 reaches 100 either side of the
	// centre, so an offset of 100 is inside and 101 outside.
	const FVector Extent = BoxCollision->GetUnscaledBoxExtent() * BoxCollision->GetComponentScale();
	const FVector Centre = GetActorLocation();
	return FMath::Abs(Location.X - Centre.X) <= Extent.X && FMath::Abs(Location.Y - Centre.Y) <= Extent.Y && FMath::Abs(Location.Z - Centre.Z) <= Extent.Z;
}
