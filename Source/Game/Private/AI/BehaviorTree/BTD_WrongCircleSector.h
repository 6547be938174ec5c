#pragma once

// UBTD_WrongCircleSector: passes while the AI stands outside its sector of the ring round its
// target; fails for owners that are not the game's AI controller.

#include "CoreMinimal.h"
#include "BehaviorTree/BTDecorator.h"

#include "BTD_WrongCircleSector.generated.h"

UCLASS()
class UBTD_WrongCircleSector : public UBTDecorator
{
	GENERATED_BODY()

protected:
	bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;
};
