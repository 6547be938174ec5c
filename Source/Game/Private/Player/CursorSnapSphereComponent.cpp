#include "Player/CursorSnapSphereComponent.h"

UCursorSnapSphereComponent::UCursorSnapSphereComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
