/*
 * Validates the class, pawn and weapon component, leaves early if a matching weapon is already
 * there, and otherwise stops fire, spawns the weapon with the pawn as owner and passes it to
 * SwitchWeaponTo. The task finishes within ExecuteTask and does not wait for the switch to end.
 */
#include "AI/BehaviorTree/BTT_ChangeWeapons.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Weapons/Weapon.h"

UBTT_ChangeWeapons::UBTT_ChangeWeapons(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bCreateNodeInstance = true;
}

bool UBTT_ChangeWeapons::HoldsWeaponOfClass(const UWeaponComponent& WeaponComponent, const UClass* Class)
{
	for (const TWeakObjectPtr<AWeapon>& Held : {WeaponComponent.CurrentWeapon, WeaponComponent.WeaponToSwitchTo, WeaponComponent.QueuedWeapon})
	{
		const AWeapon* Weapon = Held.Get();
		// Classes must be identical: a held weapon of a subclass of Class does not match, so the
		// task would still spawn a new one.
		if (Weapon && Weapon->GetClass() == Class)
		{
			return true;
		}
	}
	return false;
}

EBTNodeResult::Type UBTT_ChangeWeapons::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	UClass* Class = WeaponToChangeTo.Get();
	if (!Class || !Class->IsChildOf(AWeapon::StaticClass()) || !Pawn)
	{
		return EBTNodeResult::Failed;
	}
	UWeaponComponent* WeaponComponent = GetComponentByNameOrClass<UWeaponComponent>(Pawn, WeaponComponentName);
	if (!WeaponComponent)
	{
		return EBTNodeResult::Failed;
	}
	// Tested before fire is stopped, so a pawn already using the right weapon goes on shooting.
	if (HoldsWeaponOfClass(*WeaponComponent, Class))
	{
		return EBTNodeResult::Succeeded;
	}
	if (WeaponComponent->IsShooting())
	{
		WeaponComponent->StopShooting(false);
	}
	// The node's world: an instanced node lives in its tree component.
	UWorld* World = OwnerComp.GetWorld();
	if (!World)
	{
		return EBTNodeResult::Failed;
	}
	FActorSpawnParameters Params;
	Params.Owner = Pawn;
	AWeapon* NewWeapon = World->SpawnActor<AWeapon>(Class, Params);
	WeaponComponent->SwitchWeaponTo(NewWeapon);
	return EBTNodeResult::Succeeded;
}
