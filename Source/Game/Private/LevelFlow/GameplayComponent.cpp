#include "LevelFlow/GameplayComponent.h"

#include "GameFramework/Pawn.h"
#include "HUD/ObjectOnMapComponent.h"

UGameplayComponent::UGameplayComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameplayComponent::BroadcastOnDeactivate(APawn* Pawn, bool bPermanent)
{
	OnDeactivate.Broadcast(Pawn, bPermanent);
}

UObjectOnMapComponent* UGameplayComponent::GetCharacterOnMapComponent() const
{
	const AActor* Owner = GetOwner();
	return Owner != nullptr ? Owner->FindComponentByClass<UObjectOnMapComponent>() : nullptr;
}
