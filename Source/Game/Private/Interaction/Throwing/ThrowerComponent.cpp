#include "Interaction/Throwing/ThrowerComponent.h"

UThrowerComponent::UThrowerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
