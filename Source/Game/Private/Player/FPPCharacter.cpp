#include "Player/FPPCharacter.h"

#include "AI/PawnFunctionLibrary.h"
#include "Blueprint/UserWidget.h"
#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/MyGameMode.h"
#include "Core/MyGameUserSettings.h"
#include "Core/MyPlayerController.h"
#include "Engine/World.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/FPPThrowingMechanicReceiverComponent.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/DetectiveModeComponent.h"
#include "Player/FPPCoverComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Player/FPPLookAtComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Player/LightweightPostProcess.h"
#include "Player/MyAbilitySystemComponent.h"
#include "Player/PlayerTargetingModeComponent.h"
#include "Player/SlomoModeComponent.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"

AFPPCharacter::AFPPCharacter(const FObjectInitializer& ObjectInitializer)
	// The player is never switched off by distance, so it has no activation component.
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UFPPMovementComponent>(ACharacter::CharacterMovementComponentName)
				.DoNotCreateDefaultSubobject(TEXT("GameplayActivationComponent")))
{
	// The player controller possesses the player; no AI controller is made for it.
	AutoPossessAI = EAutoPossessAI::Disabled;

	RotatingComponent = CreateDefaultSubobject<USceneComponent>(TEXT("RotatingObject"));
	RotatingComponent->SetupAttachment(GetCapsuleComponent());
	if (USkeletalMeshComponent* CharacterMesh = GetMesh())
	{
		CharacterMesh->SetupAttachment(RotatingComponent);
	}
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(GetMesh() ? static_cast<USceneComponent*>(GetMesh()) : RotatingComponent.Get());
	Camera->bConstrainAspectRatio = true;
	LookAt = CreateDefaultSubobject<UFPPLookAtComponent>(TEXT("FPPLookAtComponent"));
	AimingComponent = CreateDefaultSubobject<UAimingComponent>(TEXT("AimingComponent"));
	WeaponComponent = CreateDefaultSubobject<UFPPWeaponComponent>(TEXT("WeaponComponent"));
	PawnInteractionComponent = CreateOptionalDefaultSubobject<UFPPPawnInteractionComponent>(TEXT("PawnInteractionComponent"));
	DetectiveModeComponent = CreateDefaultSubobject<UDetectiveModeComponent>(TEXT("DetectiveModeComponent"));
	AbilitySystemComponent = CreateOptionalDefaultSubobject<UMyAbilitySystemComponent>(TEXT("AbilitySystemComponent"));
	PlayerTargetingModeComponent = CreateOptionalDefaultSubobject<UPlayerTargetingModeComponent>(TEXT("PlayerTargetingModeComponent"));
	HealthComponent = CreateDefaultSubobject<UFPPHealthComponent>(TEXT("HealthComponent"));
	SlomoModeComponent = CreateDefaultSubobject<USlomoModeComponent>(TEXT("SlomoModeComponent"));
	ThrowMechanicReceiverComponent = CreateOptionalDefaultSubobject<UFPPThrowingMechanicReceiverComponent>(TEXT("ThrowMechanicReceiverComponent"));
	CoverComponent = CreateOptionalDefaultSubobject<UFPPCoverComponent>(TEXT("CoverComponent"));
}

void AFPPCharacter::PossessedBy(AController* NewController)
{
	Super::PossessedBy(NewController);
	MyPlayerController = Cast<AMyPlayerController>(NewController);
	if (AMyPlayerController* PlayerController = MyPlayerController.Get())
	{
		const UWorld* World = GetWorld();
		const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
		if (GameMode && GameMode->FPPHUDClass)
		{
			FPPHUDWidget = CreateWidget<UFPPHudWidget>(PlayerController, GameMode->FPPHUDClass.Get());
			if (FPPHUDWidget)
			{
				FPPHUDWidget->AddToViewport(0);
			}
		}
		PlayerController->SetGenericTeamId(FGenericTeamId(0));
		// Added at every possession, without looking for an earlier binding.
		PlayerController->OnPauseChanged().AddUObject(this, &AFPPCharacter::OnControllerPauseChanged);
	}

	// Whatever hid the body before (a cutscene, a swap of pawns), the possessed player is back.
	UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(this, false, false);
	SetActorEnableCollision(true);
	const AFPPCharacter* Defaults = GetClass()->GetDefaultObject<AFPPCharacter>();
	const UGameplayComponent* DefaultGameplay = Defaults ? Defaults->GameplayComponent.Get() : nullptr;
	if (GameplayComponent && DefaultGameplay)
	{
		GameplayComponent->bVisibleForAI = DefaultGameplay->bVisibleForAI;
		GameplayComponent->bCanBeTargetForEnemy = DefaultGameplay->bCanBeTargetForEnemy;
	}
	UPawnFunctionLibrary::SetSightStimulusSource(*this, true);
	if (PawnInteractionComponent)
	{
		PawnInteractionComponent->OnNewCharacterPossessed();
	}
	if (AbilitySystemComponent)
	{
		AbilitySystemComponent->InitAbilityActorInfo(this, this);
	}
	ApplyFieldOfViewSetting();
}

void AFPPCharacter::OnControllerPauseChanged(bool bPause)
{
	if (bPause)
	{
		return;
	}
	// Keys let go of during the pause never sent their release here.
	HeldKeys.Reset();
	ResetIdleTimer();
	if (bAimInputHeld)
	{
		ReleaseAimingDetectiveAndTargeting();
	}
}

void AFPPCharacter::ResetIdleTimer()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(IdleTimerHandle, this, &AFPPCharacter::OnIdleTimer, TimeBeforeIdle, false);
	}
}

bool AFPPCharacter::IsIdleTimerActive() const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().IsTimerActive(IdleTimerHandle);
}

void AFPPCharacter::SetFollowingWaypoints(bool bFollowing)
{
	bFollowingWaypoints = bFollowing;
	if (bFollowing)
	{
		return;
	}
	if (AController* OwnController = GetController())
	{
		const USceneComponent* Root = GetRootComponent();
		OwnController->SetControlRotation(Root ? Root->GetComponentRotation() : FRotator::ZeroRotator);
	}
}

UFPPMovementComponent* AFPPCharacter::GetFPPMovementComponent() const
{
	return Cast<UFPPMovementComponent>(GetCharacterMovement());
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
