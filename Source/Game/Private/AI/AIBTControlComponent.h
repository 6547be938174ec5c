#pragma once

// UAIBTControlComponent: starts the controller's behaviour tree, injects one dynamic subtree per
// AI state (by gameplay tag, once when the tree starts) and switches the blackboard flag
// "ActivationState" with the controller's activation. The tree branches on "AIState" itself.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameplayTagContainer.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIBTControlComponent.generated.h"

class AAIController;
class APawn;
class UBehaviorTree;
class UBehaviorTreeComponent;
class UBlackboardData;

DECLARE_MULTICAST_DELEGATE(FOnBehaviorTreeActivated);

// One optional subtree per AI state.
USTRUCT(BlueprintType)
struct FAISpecificBT
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TObjectPtr<UBehaviorTree> IdleBT;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TObjectPtr<UBehaviorTree> AwareBT;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TObjectPtr<UBehaviorTree> IntriguedBT;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TObjectPtr<UBehaviorTree> AlertBT;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TObjectPtr<UBehaviorTree> AggresiveBT;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TObjectPtr<UBehaviorTree> FleeingBT;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TObjectPtr<UBehaviorTree> DeadBT;
};

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIBTControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIBTControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void Activate(bool bReset = false) override;
	void Deactivate() override;

	// Starts the tree when one is set.
	virtual void ConnectToPawn(APawn* Pawn);

	// Restarts the tree's logic and sets "ActivationState".
	UFUNCTION(BlueprintCallable, Category = "AI")
	void ActivateBT();

	UFUNCTION(BlueprintCallable, Category = "AI")
	void DeactivateBT();

	UFUNCTION(BlueprintCallable, Category = "AI")
	void DynamicallyModifySubtree(FGameplayTag InjectTag, UBehaviorTree* BehaviorAsset);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TObjectPtr<UBehaviorTree> BehaviorTreeAsset;

	// Used instead of the tree's own blackboard while the tree starts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TObjectPtr<UBlackboardData> BlackboardAsset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	FAISpecificBT AISpecificBT;

	FOnBehaviorTreeActivated OnBehaviorTreeActivated;

	// Runs the configured tree on the owning controller again (after a pawn's interaction).
	void RunBehaviorTree();

	UPROPERTY(Transient)
	TObjectPtr<AAIController> OwnerController;

protected:
	void InitSubtrees();
	UBehaviorTreeComponent* GetBehaviorTreeComponent() const;
	bool IsTreeRunning() const;

	TWeakObjectPtr<UBehaviorTreeComponent> BehaviorTreeComponent;
};
