#include "Enemies/SkarnAerialLookAtControlComponent.h"

#include "Enemies/SkarnAerialController.h"

USkarnAerialLookAtControlComponent::USkarnAerialLookAtControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USkarnAerialLookAtControlComponent::PostInitProperties()
{
	Super::PostInitProperties();
	AerialController = Cast<ASkarnAerialController>(GetOwner());
}
