#include "Interaction/PawnInteractionComponent.h"

UPawnInteractionComponent::UPawnInteractionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
