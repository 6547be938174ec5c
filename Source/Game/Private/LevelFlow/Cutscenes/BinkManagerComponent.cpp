#include "LevelFlow/Cutscenes/BinkManagerComponent.h"

UBinkManagerComponent::UBinkManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
