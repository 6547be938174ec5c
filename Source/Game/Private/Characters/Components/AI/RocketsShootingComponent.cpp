#include "Characters/Components/AI/RocketsShootingComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Weapons/Weapon.h"

URocketsShootingComponent::URocketsShootingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bWantsInitializeComponent = true;
}

void URocketsShootingComponent::Setup(FRocketsShootingParameters InParameters, UWeaponComponent* InWeaponComponent)
{
	Parameters = InParameters;
	WeaponComponent = InWeaponComponent;
}

bool URocketsShootingComponent::IsTargetInWeaponAngle(AActor* Target) const
{
	const AActor* Owner = GetOwner();
	const USceneComponent* TargetRoot = Target ? Target->GetRootComponent() : nullptr;
	const USceneComponent* OwnerRoot = Owner ? Owner->GetRootComponent() : nullptr;
	FVector Direction = (TargetRoot ? TargetRoot->GetComponentLocation() : FVector::ZeroVector) - (OwnerRoot ? OwnerRoot->GetComponentLocation() : FVector::ZeroVector);
	const double LengthSquared = Direction.SizeSquared();
	if (LengthSquared > 1e-8)
	{
		Direction /= FMath::Sqrt(LengthSquared);
	}

	FRotator Aim = FRotator::ZeroRotator;
	if (const UWeaponComponent* Weapons = WeaponComponent.Get())
	{
		const AWeapon* Weapon = Weapons->GetCurrentWeapon(false);
		if (Weapon && !Weapon->bUseMuzzleAttachPointFromWeaponComponent)
		{
			Aim = Weapon->GetMuzzleRotation();
		}
		else if (const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Owner))
		{
			Aim = Mesh->GetSocketRotation(Weapons->MuzzleAttachPoint);
		}
		else if (OwnerRoot)
		{
			Aim = OwnerRoot->GetComponentRotation();
		}
	}
	// Horizontal in the aim only: a target far above or below counts through its height.
	const FVector AimDirection = FRotator(0.0, Aim.Yaw, 0.0).Vector();
	const float Dot = float(FVector::DotProduct(AimDirection, Direction));
	return Dot >= FMath::Cos(AcceptableHalfAngleToShootRocket * 0.017453292f);
}
