#include "HUD/Markers/UI3DActor.h"

#include "HUD/Markers/ObjectOnMapComponent.h"

AUI3DActor::AUI3DActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	ObjectOnMapAreaComponent = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("ObjectOnMapAreaComponent"));
	ObjectOnMapComponent = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("ObjectOnMapComponent"));
	RootComponent = ObjectOnMapComponent;
	ObjectOnMapAreaComponent->SetupAttachment(ObjectOnMapComponent);
}
