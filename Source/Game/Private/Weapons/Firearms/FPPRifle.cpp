#include "Weapons/Firearms/FPPRifle.h"

#include "Camera/PlayerCameraManager.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "Player/Camera/RecoilCameraModifier.h"
#include "Weapons/Firearms/RifleConfigLookup.h"

AFPPRifle::AFPPRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AFPPRifle::SetWeaponConfig()
{
	const UDataTableStore* Store = RifleConfigLookup::FindStore(this);
	if (Store)
	{
		RifleConfigLookup::FindRow(this, Store->FPPRifleSettings.Get(), Store->WeaponSettings.Get(), TEXT("AFPPRifle::SetWeaponConfig"), FPPWeaponConfig,
			[this](FFPPRifleParameters& Config)
			{
				// The generic row has no player part: the player defaults, and the shakes this
				// actor still carries from before the player table.
				Config.bMoreGoreOnHit = false;
				Config.WeaponSkinType = EWeaponSkinType::Pistol;
				Config.FireCameraShake = FireCameraShake;
				Config.AimingFireCameraShake = AimingFireCameraShake;
				Config.HUDShakeCurve = HUDShakeCurve;
			});
	}
	Super::SetWeaponConfig();
}

void AFPPRifle::Tick(float DeltaSeconds)
{
	RefreshMuzzleVisibility();
	Super::Tick(DeltaSeconds);
}

void AFPPRifle::SetOwnerCharacter(APawn* InOwnerCharacter)
{
	if (APawn* Previous = GetOwnerCharacter())
	{
		Previous->ReceiveControllerChangedDelegate.RemoveDynamic(this, &AFPPRifle::OnControllerAssigned);
	}
	Super::SetOwnerCharacter(InOwnerCharacter);
	PlayerController.Reset();
	if (!InOwnerCharacter)
	{
		return;
	}
	if (AController* Controller = InOwnerCharacter->GetController())
	{
		PlayerController = Cast<AMyPlayerController>(Controller);
		return;
	}
	InOwnerCharacter->ReceiveControllerChangedDelegate.AddUniqueDynamic(this, &AFPPRifle::OnControllerAssigned);
}

void AFPPRifle::OnControllerAssigned(APawn* Pawn, AController* /*OldController*/, AController* NewController)
{
	if (Pawn == GetOwnerCharacter())
	{
		PlayerController = Cast<AMyPlayerController>(NewController);
	}
}

void AFPPRifle::RefreshMuzzleVisibility()
{
	const AMyPlayerController* Controller = PlayerController.Get();
	UWorld* World = GetWorld();
	if (!Controller || !World)
	{
		bMuzzleVisibleFromEyes = true;
		return;
	}
	FVector EyeLocation;
	FRotator EyeRotation;
	Controller->GetPlayerViewPoint(EyeLocation, EyeRotation);
	FCollisionQueryParams Params(TEXT("MuzzleVisibleFromEyes"), false, this);
	Params.AddIgnoredActor(GetOwnerCharacter());
	FHitResult Hit;
	bMuzzleVisibleFromEyes = !World->LineTraceSingleByChannel(Hit, GetMuzzleLocation(), EyeLocation, ECC_Visibility, Params);
}

FVector AFPPRifle::GetAimOrigin() const
{
	const AMyPlayerController* Controller = PlayerController.Get();
	if (!bMuzzleVisibleFromEyes && Controller && Controller->Closest.bBlockingHit)
	{
		return Controller->Closest.ImpactPoint;
	}
	return Super::GetAimOrigin();
}

void AFPPRifle::NoReloadClipSizeChange()
{
	const int32 ClipSize = GetAmmoPerClip();
	if (ClipSize >= CurrentAmmoInClip && !CanOverheat())
	{
		return;
	}
	CurrentAmmoInClip = FPPWeaponConfig.bHasInfiniteAmmo ? ClipSize : FMath::Min(GetAmmoInBackpack(), ClipSize);
}

void AFPPRifle::Shoot()
{
	Super::Shoot();
	if (!FPPWeaponConfig.bHasInfiniteAmmo)
	{
		CurrentAmmoInClip = FMath::Max(0, CurrentAmmoInClip - FPPWeaponConfig.AmmoPerShot);
	}
	AddShotRecoil();
}

void AFPPRifle::AddShotRecoil()
{
	// The kick is the camera's: only the player's own view gets it.
	const AMyPlayerController* Controller = PlayerController.Get();
	APlayerCameraManager* Camera = Controller ? Controller->PlayerCameraManager.Get() : nullptr;
	if (!Camera || !FPPWeaponConfig.bUseRecoil)
	{
		return;
	}
	if (URecoilCameraModifier* Recoil = Cast<URecoilCameraModifier>(Camera->FindCameraModifierByClass(URecoilCameraModifier::StaticClass())))
	{
		Recoil->AddRecoil(FPPWeaponConfig.RecoilPitchMin, FPPWeaponConfig.RecoilPitchMax, FPPWeaponConfig.RecoilYawMin, FPPWeaponConfig.RecoilYawMax,
			FPPWeaponConfig.FirstShotRecoilMultiplier, FPPWeaponConfig.RecoilTime, FPPWeaponConfig.RecoilCentreSpeed);
	}
}


void AFPPRifle::PlayOverheatFeedback()
{
	UGameplayStatics::PlaySoundAtLocation(this, OverheatFeedbackSound, GetActorLocation());
}

void AFPPRifle::OnShootAnimationRestart()
{
	if (IsShooting())
	{
		StartShooting();
	}
}
