/*
 * The constructor only forwards the object initializer to the base class.
 */
#include "LevelFlow/BinkManagerComponent.h"

UBinkManagerComponent::UBinkManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
