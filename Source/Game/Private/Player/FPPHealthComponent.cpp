#include "Player/FPPHealthComponent.h"

#include "Player/LightweightPostProcess.h"

UFPPHealthComponent::UFPPHealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UFPPHealthComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (!PostProcessNearDeath)
	{
		PostProcessNearDeath = NewObject<ULightweightPostProcess>(this, TEXT("PostProcessNearDeath"));
	}
	if (!PostProcessDeath)
	{
		PostProcessDeath = NewObject<ULightweightPostProcess>(this, TEXT("PostProcessDeath"));
	}
}

void UFPPHealthComponent::PlayHealMontage()
{
}
