#include "Player/FPPCharacter.h"

#include "Camera/CameraComponent.h"
#include "Characters/Components/HealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/MyGameUserSettings.h"
#include "HUD/FPPHudWidget.h"
#include "Player/LightweightPostProcess.h"
#include "Player/SlomoModeComponent.h"
#include "Weapons/AimingComponent.h"

AFPPCharacter::AFPPCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(GetCapsuleComponent());
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	SlomoModeComponent = CreateDefaultSubobject<USlomoModeComponent>(TEXT("SlomoModeComponent"));
	AimingComponent = CreateDefaultSubobject<UAimingComponent>(TEXT("AimingComponent"));
}

void AFPPCharacter::ReleasePendingInputs()
{
	++PendingInputReleaseCount;
}

void AFPPCharacter::BeginPlay()
{
	Super::BeginPlay();
	if (!PostProcessGrain)
	{
		PostProcessGrain = NewObject<ULightweightPostProcess>(this, TEXT("PostProcessGrain"));
	}
}

void AFPPCharacter::SetToggleOptions(bool bInAimToggle, bool bInCrouchToggle, bool bInSprintToggle)
{
	bAimToggle = bInAimToggle;
	bCrouchToggle = bInCrouchToggle;
	bSprintToggle = bInSprintToggle;
}

void AFPPCharacter::ApplyFieldOfViewSetting()
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (!Settings)
	{
		return;
	}
	if (Camera)
	{
		Camera->SetFieldOfView(Settings->FieldOfView);
	}
	if (AimingComponent)
	{
		AimingComponent->OldFovValue = Settings->FieldOfView;
	}
}
