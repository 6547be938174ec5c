#pragma once

// UBTT_ChangeWeapons: spawns a weapon of a class and switches the named weapon component to it.
// A component that already holds (or is switching to) a weapon of that class keeps it, so the
// task run again does not pile weapons up.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "Templates/SubclassOf.h"

#include "BTT_ChangeWeapons.generated.h"

class AWeapon;
class UWeaponComponent;

UCLASS()
class UBTT_ChangeWeapons : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_ChangeWeapons(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// In hand, being switched to or queued: a weapon of exactly Class.
	static bool HoldsWeaponOfClass(const UWeaponComponent& WeaponComponent, const UClass* Class);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TSubclassOf<AWeapon> WeaponToChangeTo;

	// None: the pawn's first weapon component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FName WeaponComponentName;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
