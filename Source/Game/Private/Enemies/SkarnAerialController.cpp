#include "Enemies/SkarnAerialController.h"

#include "AI/Perception/SkarnAerialTargetsComponent.h"
#include "Enemies/SkarnAerialLookAtControlComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "Components/LightComponent.h"
#include "GameFramework/Pawn.h"

ASkarnAerialController::ASkarnAerialController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<USkarnAerialTargetsComponent>(TEXT("AITargetsComponent"))
				.SetDefaultSubobjectClass<USkarnAerialLookAtControlComponent>(TEXT("AILookAtControlComponent")))
{
}

void ASkarnAerialController::Activate()
{
	ResetLookAt(true, EGameplaySystemControlScheme::NotDefined);
	// Not yet alerted: the lights stay on the target; later states keep them as they are.
	if (AIStateComponent && uint8(AIStateComponent->AIState) <= uint8(EAIState::INTRIGUED))
	{
		SetLightsLockedOnTarget(true);
	}
	Super::Activate();
}

void ASkarnAerialController::Deactivate(EDeactivationReason DeactivationReason)
{
	if (CurrentDodgeMontage)
	{
		UPawnFunctionLibrary::StopAnimMontage(GetPawn(), CurrentDodgeMontage);
		CurrentDodgeMontage = nullptr;
	}
	bDodgePending = false;
	SetLightsLockedOnTarget(false);
	Super::Deactivate(DeactivationReason);
}

void ASkarnAerialController::SetLightsLockedOnTarget(bool bLocked)
{
	bLightsLockedOnTarget = bLocked;
	if (!bLocked || !GetPawn())
	{
		return;
	}
	TArray<ULightComponent*> Lights;
	GetPawn()->GetComponents<ULightComponent>(Lights);
	for (ULightComponent* Light : Lights)
	{
		Light->SetVisibility(true);
	}
}
