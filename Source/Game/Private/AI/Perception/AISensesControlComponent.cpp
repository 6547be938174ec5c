#include "AI/Perception/AISensesControlComponent.h"

#include "AI/Perception/AITargetsComponent.h"
#include "GameFramework/Actor.h"

UAISensesControlComponent::UAISensesControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoActivate = false;
	bWantsInitializeComponent = true;
}

void UAISensesControlComponent::Blind()
{
	bBlinded = true;
	if (UAITargetsComponent* Targets = GetOwner() ? GetOwner()->FindComponentByClass<UAITargetsComponent>() : nullptr)
	{
		Targets->LoseEyeContactWithSeenTargets();
	}
	OnBlindedDelegate.Broadcast();
}

void UAISensesControlComponent::Unblind()
{
	bBlinded = false;
}

void UAISensesControlComponent::SetSensesBlocked(bool bBlocked)
{
	OnSensesBlocked.Broadcast(bBlocked);
}
