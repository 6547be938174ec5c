#include "Player/FPPCharacter.h"

#include "Camera/CameraComponent.h"
#include "Characters/Components/HealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "HUD/FPPHudWidget.h"
#include "Player/SlomoModeComponent.h"

AFPPCharacter::AFPPCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(GetCapsuleComponent());
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	SlomoModeComponent = CreateDefaultSubobject<USlomoModeComponent>(TEXT("SlomoModeComponent"));
}

void AFPPCharacter::ReleasePendingInputs()
{
	++PendingInputReleaseCount;
}
