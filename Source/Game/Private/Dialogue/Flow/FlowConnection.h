#pragma once

// FFlowConnection: an edge of a dialogue's flow graph, with its own condition and instruction
// scripts. Every connection made (also one loaded with its node) draws a fresh id from one
// process-wide counter (the first is 1); copies keep theirs, so a walk can tell them apart.

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"

#include "FlowConnection.generated.h"

class UInteractiveFlowBase;

USTRUCT(BlueprintType)
struct FFlowConnection
{
	GENERATED_BODY()

	FFlowConnection();
	FFlowConnection(const FFlowConnection&) = default;
	FFlowConnection& operator=(const FFlowConnection&) = default;

	// A connection that leads nowhere (id 0): the answer when there is none.
	static FFlowConnection MakeEmpty();

	// The target when it is in memory; targets are never loaded for the walk.
	UInteractiveFlowBase* ResolveTarget() const;

	// Same target and scripts (scripts compared without case); the id takes no part.
	bool operator==(const FFlowConnection& Other) const;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	FString ConditionText;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	FString InstructionText;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	TSoftObjectPtr<UInteractiveFlowBase> Target;

	int32 Id = 0;
};
