#pragma once

// UBTT_ChooseReferencePointPreference: decides whether the AI looks for a cover or a special
// shooting position this time, from its cover settings and chance, and writes it to the
// "ReferencePointPreference" key. Always succeeds.

#include "CoreMinimal.h"
#include "AI/BehaviorTree/ReferencePointPreference.h"
#include "BehaviorTree/BTTaskNode.h"

#include "BTT_ChooseReferencePointPreference.generated.h"

class AController;

UCLASS()
class UBTT_ChooseReferencePointPreference : public UBTTaskNode
{
	GENERATED_BODY()

public:
	static const FName PreferenceKey;

	// The preference of Controller's AI (a cover chance between 1 and 99 draws a number).
	static EReferencePointPreference ChoosePreference(const AController* Controller);

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
