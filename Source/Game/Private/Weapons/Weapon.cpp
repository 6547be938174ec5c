#include "Weapons/Weapon.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/Pawn.h"
#include "HAL/IConsoleManager.h"

namespace WeaponConsole
{
TAutoConsoleVariable<int32> CVarInfiniteAmmo(TEXT("InfiniteAmmo"), 0, TEXT("1: the player's grenades are not used up."));
}

bool AWeapon::IsInfiniteAmmoEnabled()
{
	return WeaponConsole::CVarInfiniteAmmo.GetValueOnGameThread() != 0;
}

AWeapon::AWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	WeaponMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("WeaponMesh"));
	RootComponent = WeaponMesh;
}

const USkeletalMeshComponent* AWeapon::GetMuzzleMesh() const
{
	if (WeaponMesh && WeaponMesh->GetSkeletalMeshAsset() && WeaponMesh->DoesSocketExist(MuzzleAttachPoint))
	{
		return WeaponMesh;
	}
	if (const USkeletalMeshComponent* OwnerMesh = UPawnFunctionLibrary::GetMainMesh(OwnerCharacter.Get()))
	{
		return OwnerMesh;
	}
	// Without a holder the weapon's own mesh still gives its place.
	return WeaponMesh;
}

FVector AWeapon::GetMuzzleLocation() const
{
	const USkeletalMeshComponent* Mesh = GetMuzzleMesh();
	return Mesh ? Mesh->GetSocketLocation(MuzzleAttachPoint) : GetActorLocation();
}

FRotator AWeapon::GetMuzzleRotation() const
{
	const USkeletalMeshComponent* Mesh = GetMuzzleMesh();
	return Mesh ? Mesh->GetSocketRotation(MuzzleAttachPoint) : GetActorRotation();
}

FVector AWeapon::GetMuzzleDirection() const
{
	const FRotator Rotation = GetMuzzleRotation();
	const double Pitch = FMath::DegreesToRadians(Rotation.Pitch);
	const double Yaw = FMath::DegreesToRadians(Rotation.Yaw);
	return FVector(FMath::Cos(Pitch) * FMath::Cos(Yaw), FMath::Cos(Pitch) * FMath::Sin(Yaw), FMath::Sin(Pitch));
}

void AWeapon::PauseTicking()
{
	StopShooting();
	if (bIsReloading)
	{
		CancelReload();
	}
	if (!bPauseTickWhenInactive)
	{
		return;
	}
	if (IsActorTickEnabled())
	{
		SetActorTickEnabled(false);
		bActorTickPaused = true;
	}
	if (WeaponMesh && WeaponMesh->IsComponentTickEnabled())
	{
		WeaponMesh->SetComponentTickEnabled(false);
		bMeshTickPaused = true;
	}
}

void AWeapon::ResumeTicking()
{
	if (bActorTickPaused)
	{
		bActorTickPaused = false;
		SetActorTickEnabled(true);
	}
	if (bMeshTickPaused)
	{
		bMeshTickPaused = false;
		if (WeaponMesh)
		{
			WeaponMesh->SetComponentTickEnabled(true);
		}
	}
}

bool AWeapon::GetPlayerViewLocation(FVector& OutLocation) const
{
	const APawn* Pawn = OwnerCharacter.Get();
	const AMyPlayerController* PlayerController = Pawn ? Cast<AMyPlayerController>(Pawn->GetController()) : nullptr;
	if (!PlayerController)
	{
		return false;
	}
	FRotator ViewRotation;
	PlayerController->GetPlayerViewPoint(OutLocation, ViewRotation);
	return true;
}

FVector AWeapon::GetAimOrigin() const
{
	FVector ViewLocation;
	return GetPlayerViewLocation(ViewLocation) ? ViewLocation : GetMuzzleLocation();
}

void AWeapon::SetOwnerCharacter(APawn* InOwnerCharacter)
{
	OwnerCharacter = InOwnerCharacter;
}

UAnimMontage* AWeapon::GetCarrierMontage(const FWeaponAnim& Animation) const
{
	const APawn* Pawn = OwnerCharacter.Get();
	if (!Pawn)
	{
		return nullptr;
	}
	return Pawn->IsPlayerControlled() ? Animation.Pawn1P.Get() : Animation.Pawn3P.Get();
}

float AWeapon::PlayWeaponAnimation(const FWeaponAnim& Animation, float PlayRate, bool bIgnoreReloadingBlock)
{
	if ((bIsReloading && !bIgnoreReloadingBlock) || !OwnerCharacter.IsValid())
	{
		return 0.f;
	}
	UAnimMontage* Montage = GetCarrierMontage(Animation);
	if (!Montage)
	{
		return 0.f;
	}
	return UPawnFunctionLibrary::PlayAnimMontage(OwnerCharacter.Get(), Montage, PlayRate);
}

void AWeapon::StopWeaponAnimations(const FWeaponAnim& Animation)
{
	if (UAnimMontage* Montage = GetCarrierMontage(Animation))
	{
		UPawnFunctionLibrary::StopAnimMontage(OwnerCharacter.Get(), Montage);
	}
}

bool AWeapon::StartShooting()
{
	PlayWeaponAnimation(bIsAiming ? ShootWhileAimingAnim : ShootAnim, 1.f, false);
	bIsShooting = true;
	return true;
}

void AWeapon::StopShooting(bool /*bImmediately*/)
{
	if (bIsShooting)
	{
		StopWeaponAnimations(bIsAiming ? ShootWhileAimingAnim : ShootAnim);
	}
	bIsShooting = false;
}

float AWeapon::Equip()
{
	SetActorTickEnabled(true);
	if (WeaponMesh && OwnerCharacter.IsValid() && OwnerCharacter->IsPlayerControlled())
	{
		WeaponMesh->SetComponentTickEnabled(true);
	}
	return PlayWeaponAnimation(EquipAnim, 1.f, false);
}

float AWeapon::Unequip(bool bUseSpecialAnimation)
{
	if (bIsShooting)
	{
		StopShooting();
	}
	if (bIsAiming)
	{
		StopAiming();
	}
	if (bIsReloading)
	{
		CancelReload();
		StopWeaponAnimations(ReloadAnim);
	}
	float Length = bUseSpecialAnimation ? PlayWeaponAnimation(SpecialUnequipAnim, 1.f, true) : 0.f;
	if (Length <= 0.f)
	{
		Length = PlayWeaponAnimation(UnequipAnim, 1.f, true);
	}
	return FMath::Max(Length, 0.f);
}

void AWeapon::Reload(float PlayRate)
{
	if (IsShooting())
	{
		StopWeaponAnimations(bIsAiming ? ShootWhileAimingAnim : ShootAnim);
		bIsShooting = false;
	}
	if (PlayWeaponAnimation(ReloadAnim, PlayRate, false) <= 0.f)
	{
		return;
	}
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(OwnerCharacter.Get()))
	{
		// The reload montage's own end finishes the reload.
		FOnMontageEnded Ended;
		Ended.BindUObject(this, &AWeapon::ReloadFinished);
		AnimInstance->Montage_SetEndDelegate(Ended, GetCarrierMontage(ReloadAnim));
	}
	bIsReloading = true;
	ReloadStartedCallback.ExecuteIfBound();
	if (bIsAiming)
	{
		if (UWeaponComponent* Holder = OwnerWeaponComponent.Get())
		{
			Holder->StopAiming();
		}
	}
}

void AWeapon::ReloadFinished(UAnimMontage* /*AnimMontage*/, bool /*bInterrupted*/)
{
	ReloadFinishedCallback.ExecuteIfBound();
	bIsReloading = false;
	UWeaponComponent* Holder = OwnerWeaponComponent.Get();
	if (Holder && Holder->StillWantsToAim())
	{
		Holder->RequestAiming();
	}
}

void AWeapon::AssignWeaponComponent(UWeaponComponent* WeaponComponent)
{
	AActor* Owner = WeaponComponent ? WeaponComponent->GetOwner() : nullptr;
	if (!Owner || !WeaponMesh)
	{
		OwnerCharacter = nullptr;
		OwnerWeaponComponent = nullptr;
		return;
	}
	OwnerCharacter = Cast<APawn>(Owner);
	OwnerWeaponComponent = WeaponComponent;
	if (bUseMuzzleAttachPointFromWeaponComponent)
	{
		MuzzleAttachPoint = WeaponComponent->MuzzleAttachPoint;
	}
	if (USkeletalMeshComponent* OwnerMesh = UPawnFunctionLibrary::GetMainMesh(Owner))
	{
		WeaponMesh->AttachToComponent(OwnerMesh, FAttachmentTransformRules::KeepRelativeTransform, WeaponComponent->GetWeaponAttachPoint());
	}
	WeaponMesh->IgnoreActorWhenMoving(Owner, true);
	SetActorHiddenInGame(true);
	if (!Owner->IsA<APawn>() || !Cast<APawn>(Owner)->IsPlayerControlled())
	{
		WeaponMesh->SetComponentTickEnabled(false);
	}
}

void AWeapon::OnUnequipped()
{
	if (bPauseTickWhenInactive)
	{
		SetActorTickEnabled(false);
		if (WeaponMesh)
		{
			WeaponMesh->SetComponentTickEnabled(false);
		}
	}
}

void AWeapon::SetActorHiddenInGame(bool bNewHidden)
{
	if (!bNewHidden && bStayHiddenInNoWeaponMode)
	{
		const UWeaponComponent* Holder = OwnerWeaponComponent.Get();
		if (!Holder || (Holder->IsNoWeaponModeEnabled() && Holder->GetWeaponEquipState() != EWeaponEquipState::Action))
		{
			return;
		}
	}
	Super::SetActorHiddenInGame(bNewHidden);
}
