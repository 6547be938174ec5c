#include "Player/FPPMovementComponent.h"

UFPPMovementComponent::UFPPMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
