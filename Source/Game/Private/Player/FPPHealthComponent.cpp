#include "Player/FPPHealthComponent.h"

UFPPHealthComponent::UFPPHealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
