#include "AI/FightAreaUserComponent.h"

UFightAreaUserComponent::UFightAreaUserComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}
