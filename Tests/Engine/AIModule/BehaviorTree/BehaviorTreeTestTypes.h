#pragma once

// Nodes and actors the behaviour tree tests build their trees and maps from. The nodes write
// what happens to them into a journal the tests read.

#include "CoreMinimal.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "Containers/EnumAsByte.h"
#include "GameFramework/Actor.h"

#include "BehaviorTreeTestTypes.generated.h"

class UBoxComponent;

// What the test nodes did, in order: "Label", "Label:aborted", "Label:finished:<result>".
struct FBTTestJournal
{
	static TArray<FString>& Entries();
	static void Reset() { Entries().Reset(); }
	static void Add(const FString& Entry) { Entries().Add(Entry); }
	// The entries joined with blanks.
	static FString Joined();
	static int32 Count(const FString& Entry);
};

// Ends with Result at once, or after Duration seconds when Duration > 0; counts its runs in node
// memory (per AI) and in SharedRuns (one member for every AI running the tree).
struct FBTTestTaskMemory
{
	float RemainingTime = 0.f;
	int32 Runs = 0;
};

UCLASS()
class UBTTestTask : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTestTask(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return MemorySizeOverride > 0 ? MemorySizeOverride : sizeof(FBTTestTaskMemory); }

	UPROPERTY(EditAnywhere, Category = "Test")
	FString Label;

	UPROPERTY(EditAnywhere, Category = "Test")
	TEnumAsByte<EBTNodeResult::Type> Result;

	UPROPERTY(EditAnywhere, Category = "Test")
	float Duration = 0.f;

	// The abort answers InProgress; the test ends it with FinishLatentAbort.
	UPROPERTY(EditAnywhere, Category = "Test")
	bool bLatentAbort = false;

	// Asks for this much node memory instead of its own.
	uint32 MemorySizeOverride = 0;

	int32 SharedRuns = 0;

	// The runs counted in AI's node memory.
	int32 GetRuns(const class UBehaviorTreeComponent& OwnerComp) const;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void OnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult) override;
};

// An instanced task: every AI gets its own copy, and the copy counts its own runs.
UCLASS()
class UBTTestInstancedTask : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTestInstancedTask(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	int32 Runs = 0;
	int32 InitializedFromAsset = 0;
	static int32 Created;

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	void OnInstanceCreated(UBehaviorTreeComponent& OwnerComp) override;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};

// Records the world time of each tick; bSkipBaseTick leaves the engine's scheduling out.
UCLASS()
class UBTTestService : public UBTService
{
	GENERATED_BODY()

public:
	UBTTestService(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetTiming(float InInterval, float InRandomDeviation)
	{
		Interval = InInterval;
		RandomDeviation = InRandomDeviation;
	}

	UPROPERTY(EditAnywhere, Category = "Test")
	bool bSkipBaseTick = false;

	TArray<double> TickTimes;
	int32 BecameRelevant = 0;
	int32 CeasedRelevant = 0;
	int32 SearchStarts = 0;

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnSearchStart(FBehaviorTreeSearchData& SearchData) override;
};

// Passes while bPass; counts how often it became and ceased to be relevant.
UCLASS()
class UBTTestDecorator : public UBTDecorator
{
	GENERATED_BODY()

public:
	UBTTestDecorator(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool bPass = true;
	int32 BecameRelevant = 0;
	int32 CeasedRelevant = 0;

	void SetAbortMode(EBTFlowAbortMode::Type Mode) { FlowAbortMode = Mode; }

protected:
	bool CalculateRawConditionValue(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) const override { return bPass; }
	void OnBecomeRelevant(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) override { ++BecameRelevant; }
	void OnCeaseRelevant(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) override { ++CeasedRelevant; }
};

// A solid box: floors and walls of the test maps.
UCLASS()
class ABTTestBlock : public AActor
{
	GENERATED_BODY()

public:
	ABTTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};
