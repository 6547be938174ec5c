#include "Player/FPPCoverComponent.h"

UFPPCoverComponent::UFPPCoverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
