/*
 * Builds an actor that never ticks and gives it a bare scene component as its root.
 */
#include "LevelFlow/EndOfMapTrigger.h"

#include "Components/SceneComponent.h"

AEndOfMapTrigger::AEndOfMapTrigger(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
	// Markers attach to the trigger's place.
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}
