/*
 * Stores the outgoing connections in two lists and lets a story condition pick one. The result and
 * bEvaluatedAlready cache that choice, so GetHierarchy and GetCurrentConnection follow the same
 * branch on repeated calls until ResetFlowState clears the flag. Evaluation needs a context
 * object, which SetContextObject or ApplyFlowElement supplies and which is held weakly.
 */
#pragma once

// UInteractiveFlowCondition: branches on a story condition, evaluated once until reset.

#include "CoreMinimal.h"
#include "Dialogue/Flow/InteractiveFlowBase.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "InteractiveFlowCondition.generated.h"

class UArticyCondition;

UCLASS(BlueprintType)
class UInteractiveFlowCondition : public UInteractiveFlowBase
{
	GENERATED_BODY()

public:
	using UInteractiveFlowBase::ResetFlowState;
	void ResetFlowState(FResetVisited& Visited) override;
	void SetContextObject(UObject* Context) override { ContextObject = Context; }
	void ApplyFlowElement(UObject* WorldContext) override;
	FString GetNodeDisplayName() override;
	TArray<FFlowConnection> GetHierarchy() override;
	TArray<FFlowConnection> GetFullHierarchy() override;
	FFlowConnection GetCurrentConnection() override;
	UObject* GetContextObject() const override { return ContextObject.Get(); }

	// Evaluates the story condition once, against Context's story database.
	void EvaluateCondition(UObject* Context);

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	TArray<FFlowConnection> TrueHierarchy;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	TArray<FFlowConnection> FalseHierarchy;

	// Transient, so it is not saved; it is found again by ArticyConditionTechnicalName when
	// missing.
	UPROPERTY(VisibleAnywhere, Transient, Category = "Flow")
	TObjectPtr<UArticyCondition> ArticyCondition;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	FName ArticyConditionTechnicalName;

	// Means something only while bEvaluatedAlready is true; a reset leaves the old value here.
	UPROPERTY(VisibleAnywhere, Category = "Flow")
	bool bEvaluateResult = false;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	bool bEvaluatedAlready = false;

	// The object last used as world context.
	TWeakObjectPtr<UObject> ContextObject;
};
