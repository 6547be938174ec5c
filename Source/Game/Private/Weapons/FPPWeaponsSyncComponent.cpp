#include "Weapons/FPPWeaponsSyncComponent.h"

#include "Weapons/CharacterBaseAnimSet.h"
#include "Weapons/Weapon.h"

UFPPWeaponsSyncComponent::UFPPWeaponsSyncComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UFPPWeaponsSyncComponent::BeginPlay()
{
	Super::BeginPlay();
}

void UFPPWeaponsSyncComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
}

FWeaponContainer UFPPWeaponsSyncComponent::GetCurrentWeapons() const
{
	return WeaponSets.IsValidIndex(CurrentWeaponSetIndex) ? WeaponSets[CurrentWeaponSetIndex] : FWeaponContainer();
}

AWeapon* UFPPWeaponsSyncComponent::GetFirstCurrentWeapon() const { return nullptr; }
float UFPPWeaponsSyncComponent::GetCurrentAimFoV() const { return 0.f; }
float UFPPWeaponsSyncComponent::GetCurrentOverheatMean() const { return 0.f; }
int32 UFPPWeaponsSyncComponent::GetTotalCurrentAmmo() const { return 0; }
bool UFPPWeaponsSyncComponent::AreCurrentWeaponsAbleToOverheat() const { return false; }
bool UFPPWeaponsSyncComponent::IsAnyWeaponOverheated() const { return false; }
bool UFPPWeaponsSyncComponent::IsReloadingOrOverheating() const { return false; }
bool UFPPWeaponsSyncComponent::IsShooting() const { return ShootingState == 1; }
void UFPPWeaponsSyncComponent::SelectWeaponSet(int32 /*Index*/) {}
void UFPPWeaponsSyncComponent::SelectNextWeaponSet() {}
void UFPPWeaponsSyncComponent::SelectPreviousWeaponSet() {}
void UFPPWeaponsSyncComponent::ShootInputPressed() {}
void UFPPWeaponsSyncComponent::StartShooting() {}
void UFPPWeaponsSyncComponent::StopShooting() {}
void UFPPWeaponsSyncComponent::SetIsAiming(bool /*bAiming*/) {}
void UFPPWeaponsSyncComponent::ReloadCurrentWeapons() {}
const FCharacterBaseAnimSet* UFPPWeaponsSyncComponent::GetWeaponAnimSet() const { return nullptr; }
void UFPPWeaponsSyncComponent::OnControllerAssigned(APawn* /*Pawn*/, AController* /*OldController*/, AController* /*NewController*/) {}
void UFPPWeaponsSyncComponent::OnRifleShotTaken() {}
void UFPPWeaponsSyncComponent::TryAutoReload() {}
void UFPPWeaponsSyncComponent::OnFirstWeaponCriticalOverheatReached(ARifle* /*Rifle*/) {}
void UFPPWeaponsSyncComponent::OnFirstWeaponCriticalOverheatFinished(ARifle* /*Rifle*/) {}
