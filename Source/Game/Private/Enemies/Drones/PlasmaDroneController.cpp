/*
 * Alternates a drone's fire between two guns. Possession looks the guns up by component name and
 * holds them weakly; StartFire then stops one, starts the other and flips NextGun for the
 * following request.
 */
#include "Enemies/Drones/PlasmaDroneController.h"

#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

namespace PlasmaDroneControllerPrivate
{
// These must equal the component names on the pawn. Without a match for the main gun, StartFire
// turns every request down.
const FName MainGunName(TEXT("WeaponComponent"));
const FName LeftGunName(TEXT("WeaponComponentL"));
}

APlasmaDroneController::APlasmaDroneController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The first accepted request therefore starts the left gun.
	NextGun = 1;
}

void APlasmaDroneController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	const UWorld* World = GetWorld();
	if (!InPawn || !World || !World->IsGameWorld())
	{
		return;
	}
	TArray<UWeaponComponent*> Guns;
	InPawn->GetComponents<UWeaponComponent>(Guns);
	for (UWeaponComponent* Gun : Guns)
	{
		if (Gun->GetFName() == PlasmaDroneControllerPrivate::MainGunName)
		{
			MainGun = Gun;
		}
		else if (Gun->GetFName() == PlasmaDroneControllerPrivate::LeftGunName)
		{
			LeftGun = Gun;
		}
	}
}

void APlasmaDroneController::StartFire(UAIWeaponComponent* WeaponComponent)
{
	UWeaponComponent* Main = MainGun.Get();
	if (!WeaponComponent || WeaponComponent != Main)
	{
		return;
	}
	const EWeaponEquipState State = Main->GetWeaponEquipState();
	if (State == EWeaponEquipState::Equipping || State == EWeaponEquipState::Unequipping)
	{
		return;
	}
	UWeaponComponent* Left = LeftGun.Get();
	if (NextGun == 0)
	{
		if (Left)
		{
			Left->StopShooting(false);
		}
		Main->StartShooting();
		NextGun = 1;
	}
	else
	{
		// Without a left gun this turn fires nothing, yet NextGun still flips, so the following
		// request reaches the main gun.
		Main->StopShooting(false);
		if (Left)
		{
			Left->StartShooting();
		}
		NextGun = 0;
	}
}
