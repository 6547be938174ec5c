#pragma once

// UBTTask_RotateToFaceBBEntry: turns the pawn (through the controller's focus) towards the actor,
// location or rotation in BlackboardKey; succeeds once it faces it within Precision degrees.

#include "CoreMinimal.h"
#include "BehaviorTree/Tasks/BTTask_BlackboardBase.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTTask_RotateToFaceBBEntry.generated.h"

class AActor;

struct FBTFocusMemory
{
	TWeakObjectPtr<AActor> FocusActorSet;
	FVector FocusLocationSet = FVector::ZeroVector;
	bool bActorSet = false;
};

UCLASS()
class UBTTask_RotateToFaceBBEntry : public UBTTask_BlackboardBase
{
	GENERATED_BODY()

public:
	UBTTask_RotateToFaceBBEntry(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTFocusMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit InitType) const override;
	void CleanupMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryClear CleanupType) const override;
	void PostInitProperties() override;
	FString GetStaticDescription() const override;

	// Degrees within which the pawn counts as facing the goal.
	UPROPERTY(EditAnywhere, Category = "Node", meta = (ClampMin = "0.0"))
	float Precision = 10.f;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

	// The pawn's facing against the focal point, flat: the cosine of the angle between them.
	float FacingDot(const UBehaviorTreeComponent& OwnerComp) const;
	void ClearFocus(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;

	float PrecisionDot = 0.f;
};
