#include "Player/FPPHealthComponent.h"

#include "Core/GlobalFunctionLibrary.h"
#include "Player/LightweightPostProcess.h"
#include "Weapons/Backpack.h"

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

// ---- pweapon2 ----

bool UFPPHealthComponent::HasHealingItemReady() const
{
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	return Backpack && Backpack->GetCurrentHealingItem() && Backpack->GetCurrentHealingItemsNum() > 0;
}
