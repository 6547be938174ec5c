#pragma once

// UBTS_LookAtStopForced: the look-at control holds still while its branch runs (after going back
// to its neutral aim, by default).

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"

#include "BTS_LookAtStopForced.generated.h"

class UAILookAtControlComponent;

struct FBTLookAtStopForcedMemory
{
	UAILookAtControlComponent* LookAtControl = nullptr;
};

UCLASS()
class UBTS_LookAtStopForced : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_LookAtStopForced(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTLookAtStopForcedMemory); }

	UPROPERTY(EditAnywhere, Category = "LookAt")
	bool bResetLookAtOnStart = true;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
