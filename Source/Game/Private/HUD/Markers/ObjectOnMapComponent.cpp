/*
 * Keeps the state a map reads for one actor: whether its icon is active, which texture it has and
 * where it stands. The methods only change fields; nothing is drawn from here.
 */
#include "HUD/Markers/ObjectOnMapComponent.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Engine/Texture2D.h"
#include "GameFramework/Actor.h"

UObjectOnMapComponent::UObjectOnMapComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UObjectOnMapComponent::ActivateIcon()
{
	bIconActive = true;
}

void UObjectOnMapComponent::DeactivateIcon()
{
	bIconActive = false;
}

void UObjectOnMapComponent::ChangeIcon(UTexture2D* NewIcon)
{
	Icon = NewIcon;
}

FVector UObjectOnMapComponent::GetMapLocation() const
{
	return GetComponentLocation();
}

void UObjectOnMapComponent::OnDeath()
{
	DeactivateIcon();
}

void UObjectOnMapComponent::OnZeroVisualAttentionReached()
{
	const AActor* Owner = GetOwner();
	const UHealthComponent* Health = Owner != nullptr ? Owner->FindComponentByClass<UHealthComponent>() : nullptr;
	// A dead owner, or one without a health component, keeps its icon state here; death goes
	// through OnDeath.
	if (Health != nullptr && Health->IsAlive())
	{
		DeactivateIcon();
	}
}
