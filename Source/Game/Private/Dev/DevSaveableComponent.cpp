/*
 * Counts each tick in a property marked SaveGame; ticking has to be enabled in the constructor, or
 * the count would not move.
 */
#include "Dev/DevSaveableComponent.h"

UDevSaveableComponent::UDevSaveableComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bAutoActivate = true;
}

void UDevSaveableComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++TicksCounted;
}
