#include "AI/Covers/AICoverControlComponent.h"

UAICoverControlComponent::UAICoverControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}
