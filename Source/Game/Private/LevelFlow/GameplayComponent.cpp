#include "LevelFlow/GameplayComponent.h"

#include "GameFramework/Pawn.h"

UGameplayComponent::UGameplayComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameplayComponent::BroadcastOnDeactivate(APawn* Pawn, bool bPermanent)
{
	OnDeactivate.Broadcast(Pawn, bPermanent);
}
