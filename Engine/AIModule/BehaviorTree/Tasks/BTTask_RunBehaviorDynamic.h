#pragma once

// UBTTask_RunBehaviorDynamic: runs as a subtree whatever tree the component was given for its
// InjectionTag (SetDynamicSubtree), else DefaultBehaviorAsset. Instanced: each AI has its own.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/BTTaskNode.h"
#include "GameplayTagContainer.h"

#include "BTTask_RunBehaviorDynamic.generated.h"

class UBehaviorTree;

UCLASS()
class UBTTask_RunBehaviorDynamic : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_RunBehaviorDynamic(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnInstanceCreated(UBehaviorTreeComponent& OwnerComp) override;
	FString GetStaticDescription() const override;

	bool HasMatchingTag(const FGameplayTag& Tag) const { return InjectionTag == Tag; }
	FGameplayTag GetInjectionTag() const { return InjectionTag; }
	UBehaviorTree* GetBehaviorAsset() const { return BehaviorAsset; }
	UBehaviorTree* GetDefaultBehaviorAsset() const { return DefaultBehaviorAsset; }
	// True when that changed the tree this copy runs.
	bool SetBehaviorAsset(UBehaviorTree* NewBehaviorAsset);

	UPROPERTY(EditAnywhere, Category = "Node")
	FGameplayTag InjectionTag;

	UPROPERTY(EditAnywhere, Category = "Node")
	TObjectPtr<UBehaviorTree> DefaultBehaviorAsset;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	// What this copy runs now.
	UPROPERTY(Transient)
	TObjectPtr<UBehaviorTree> BehaviorAsset;
};
