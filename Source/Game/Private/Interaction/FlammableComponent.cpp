#include "Interaction/FlammableComponent.h"

#include "GameFramework/Controller.h"

UFlammableComponent::UFlammableComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	SetCollisionObjectType(ECC_WorldDynamic);
	SetCollisionResponseToAllChannels(ECR_Overlap);
	SetGenerateOverlapEvents(true);
}

bool UFlammableComponent::CanCatchFire_Implementation(AActor* /*InDirectInstigator*/, AController* /*InOriginalInstigatorController*/)
{
	return bCanCatchFireMultipleTimes || !bHasCaughtFire;
}

void UFlammableComponent::TryCatchFire(AActor* InDirectInstigator, AController* InOriginalInstigatorController)
{
	if (!CanCatchFire(InDirectInstigator, OriginalInstigatorController.Get()))
	{
		return;
	}
	DirectInstigator = InDirectInstigator;
	BurnTime = 0.f;
	OriginalInstigatorController = InOriginalInstigatorController;
	if (bOnFire)
	{
		return;
	}
	bHasCaughtFire = true;
	bOnFire = true;
	DamageTime = 0.f;
	SpreadTime = 0.f;
	OnCatchFireDelegate.Broadcast(DirectInstigator.Get(), OriginalInstigatorController.Get());
}
