#include "AI/AILookAtControlComponent.h"

#include "AIController.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "GameFramework/Pawn.h"

UAILookAtControlComponent::UAILookAtControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoActivate = false;
	bWantsInitializeComponent = true;
}

void UAILookAtControlComponent::PostInitProperties()
{
	Super::PostInitProperties();
	OwnerController = Cast<AAIController>(GetOwner());
}

void UAILookAtControlComponent::Deactivate()
{
	Super::Deactivate();
	if (bShouldResetLookAtWhenDeactivates)
	{
		ResetLookAt(false, EGameplaySystemControlScheme::NotDefined);
	}
}

TArray<ULookAtComponent*> UAILookAtControlComponent::GetPawnLookAtComponents() const
{
	TArray<ULookAtComponent*> LookAts;
	const AAIController* Controller = OwnerController.Get();
	if (const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr)
	{
		Pawn->GetComponents<ULookAtComponent>(LookAts);
	}
	return LookAts;
}

void UAILookAtControlComponent::ResetLookAt(bool bUseInterpolation, EGameplaySystemControlScheme ControlScheme)
{
	for (ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		if (ControlScheme == EGameplaySystemControlScheme::NotDefined || LookAt->LookAtControlScheme == ControlScheme)
		{
			LookAt->ResetLookAt(bUseInterpolation);
		}
	}
}

void UAILookAtControlComponent::OnTargetChanged()
{
	for (ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		LookAt->SetLookAtPrecise(true);
	}
}
