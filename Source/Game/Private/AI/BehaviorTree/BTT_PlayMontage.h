#pragma once

// UBTT_PlayMontage: plays a montage on the pawn and publishes its length.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTT_PlayMontage.generated.h"

class UAnimMontage;

UCLASS()
class UBTT_PlayMontage : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_PlayMontage(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> MontageToPlay = nullptr;

	// Receives the whole montage's play length, whatever the section.
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBMontageDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FName SectionName;

	// The AI's hit reactions stop before the montage plays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	bool bDisableHitAnimations = false;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
