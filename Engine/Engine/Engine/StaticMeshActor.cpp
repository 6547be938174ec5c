/*
 * Builds an actor whose root is a static mesh component, with a blocking collision profile and
 * static mobility set beforehand.
 */
#include "Engine/StaticMeshActor.h"

#include "Components/StaticMeshComponent.h"

AStaticMeshActor::AStaticMeshActor()
{
	StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("StaticMeshComponent0"));
	StaticMeshComponent->SetCollisionProfileName(TEXT("BlockAll"));
	StaticMeshComponent->SetMobility(EComponentMobility::Static);
	SetRootComponent(StaticMeshComponent);
}
