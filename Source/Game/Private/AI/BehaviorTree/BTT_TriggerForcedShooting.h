#pragma once

// UBTT_TriggerForcedShooting: a tree task that starts fake shooting with a gun offset on the named
// weapon components of the AI's pawn, for a while, and succeeds at once.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "Weapons/Firearms/RifleParameters.h"

#include "BTT_TriggerForcedShooting.generated.h"

UCLASS()
class UBTT_TriggerForcedShooting : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	FRotator ShootingOffset = FRotator::ZeroRotator;

	// The weapon components by name, in order (case does not matter); none, or a name no weapon
	// component has, fires the pawn's first weapon component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	TArray<FName> WeaponComponentNames;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	float ShootingDuration = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	bool bWaitForLookAt = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	EShootingType ShootingType = EShootingType::VE_Automatic;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
