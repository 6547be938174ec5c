#include "Interaction/InteractiveComponent.h"

UInteractiveComponent::UInteractiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
