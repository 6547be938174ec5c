#include "Player/PlayerSkinComponent.h"

UPlayerSkinComponent::UPlayerSkinComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
