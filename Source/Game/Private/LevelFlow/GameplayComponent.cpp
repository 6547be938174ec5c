#include "LevelFlow/GameplayComponent.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "HUD/Markers/ObjectOnMapComponent.h"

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

bool UGameplayComponent::ComputeVisibleForAI() const
{
	const AActor* Owner = GetOwner();
	if (!bVisibleForAI || !Owner)
	{
		return false;
	}
	const UGameplayActivationComponent* Activation = ActivationCache.Get(Owner, [](const AActor& Carrier)
	{
		return Carrier.FindComponentByClass<UGameplayActivationComponent>();
	});
	if (Activation && !Activation->IsOwnerActive())
	{
		return false;
	}
	const UHealthComponent* Health = HealthCache.Get(Owner, [](const AActor& Carrier)
	{
		return Carrier.FindComponentByClass<UHealthComponent>();
	});
	return !Health || Health->IsAlive();
}

bool UGameplayComponent::CanBeSeenFrom(const FVector& /*ObserverLocation*/, FVector& /*OutSeenLocation*/, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
	const AActor* IgnoreActor) const
{
	bool bSeen = false;
	if (ComputeVisibleForAI())
	{
		const APawn* Observer = Cast<APawn>(IgnoreActor);
		const AController* ObserverController = Observer ? Observer->GetController() : nullptr;
		if (ObserverController)
		{
			bSeen = ObserverController->LineOfSightTo(GetOwner(), FVector(ForceInit), true);
			++NumberOfLoSChecksPerformed;
		}
	}
	if (!bSeen)
	{
		OutSightStrength = 0.0f;
	}
	return bSeen;
}

void UGameplayComponent::BroadcastForceDestroyed()
{
	OnForceDestroyed.Broadcast(Cast<APawn>(GetOwner()));
	bVisibleForAI = false;
}
