#include "Weapons/Weapon.h"

#include "Characters/Components/WeaponComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/MyPlayerController.h"
#include "GameFramework/Pawn.h"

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

void AWeapon::SetWeaponComponent(UWeaponComponent* InWeaponComponent)
{
	HoldingWeaponComponent = InWeaponComponent;
	if (InWeaponComponent)
	{
		SetOwnerCharacter(Cast<APawn>(InWeaponComponent->GetOwner()));
	}
}
