#pragma once

// AInteractiveDialogueTopicData: a dialogue with topics and the node graph of an interactive
// flow, and the walk over it: which node is current, which connection the flow follows next,
// and when the flow waits for a sequence or the player.

#include "CoreMinimal.h"
#include "Dialogue/DialogueTopic.h"
#include "Dialogue/Flow/FlowConnection.h"
#include "Dialogue/Flow/FlowSequence.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "InteractiveDialogueTopicData.generated.h"

class UInteractiveFlowBase;

UCLASS(Blueprintable)
class AInteractiveDialogueTopicData : public AInteractiveDialogueData
{
	GENERATED_BODY()

public:
	AInteractiveDialogueTopicData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// ---- Topic slots (the first five option slots) ----

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Topics")
	void SetCurrentAvailableTopics(int32 Slot1Topic, int32 Slot2Topic, int32 Slot3Topic, int32 Slot4Topic, int32 Slot5Topic);

	// Into the first free slot, unless a slot holds it already.
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Topics")
	void AddAvailableTopic(int32 Topic);

	// Later slots move up one place.
	UFUNCTION(BlueprintCallable, Category = "Dialogue|Topics")
	void RemoveAvailableTopic(int32 Topic);

	// ---- The flow ----

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Flow")
	UInteractiveFlowBase* GetCurrentFlowElementSlow();

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Flow")
	UInteractiveFlowBase* GetCurrentFlowElementCached();

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Flow")
	bool HasAnyMoreFlowLeft();

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Flow")
	void RemoveStartingFlowElementAt(int32 Index);

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Flow")
	void ResetStartingFlowElements() { StartingConnections.Reset(); }

	UFUNCTION(BlueprintPure, Category = "Dialogue|Flow")
	bool IsUsingNewFlowSystem() const { return bUseNewFlowSystem; }

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Flow")
	void SetNewFlowSystemEnabled(bool bEnable) { bUseNewFlowSystem = bEnable; }

	UFUNCTION(BlueprintPure, Category = "Dialogue|Flow")
	bool IsSingleUseDialogue() const { return bIsSingleUseDialogue; }

	UFUNCTION(BlueprintCallable, Category = "Dialogue|Flow")
	void SetIsSingleUseDialogue(bool NewIsSingleUse) { bIsSingleUseDialogue = NewIsSingleUse; }

	UFUNCTION(BlueprintPure, Category = "Dialogue|Flow")
	int32 GetMaxNumberOfOptions() const { return MaxNumberOfOptions; }

	// Starts the flow over: options cleared, every start target reset.
	void InitFlow();
	// Moves the flow along Connection; true when it now waits for playback or for the player.
	bool FollowConnection(const FFlowConnection& Connection);
	// Follows the current node onwards, then the next unused starting connection.
	bool ContinueFlow();
	void SetTopicsFromSequences(const TArray<FFlowSequence>& Sequences);
	void SetTopicsOptionsUsed(const TArray<bool>& Used) { TopicsOptionsUsed = Used; }
	void ResetOptions();

	UInteractiveFlowBase* GetCurrentFlowElement() const { return CurrentFlowElement.Get(); }
	const TArray<TWeakObjectPtr<UInteractiveFlowBase>>& GetVisitedFlowElements() const { return VisitedFlowElements; }

	// ---- Fields ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Topics")
	TArray<FDialogueTopic> Topics;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Topics")
	TSubclassOf<AInteractiveDialogueData> LeaveDialogue;

	UPROPERTY(EditAnywhere, Category = "Dialogue|Flow")
	FName ArticyDialogueId;

	UPROPERTY(EditAnywhere, Category = "Dialogue|Flow")
	FName ArticyStructure;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Topics")
	bool bShouldAddLeaveDialogueIfSet = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue|Topics")
	bool bShouldReturnToTopicAnyway = false;

	UPROPERTY(VisibleAnywhere, Category = "Dialogue|Flow")
	TArray<bool> TopicsOptionsUsed;

	UPROPERTY(VisibleAnywhere, Category = "Dialogue|Flow")
	TArray<FFlowConnection> StartingConnections;

	UPROPERTY(VisibleAnywhere, Category = "Dialogue|Flow")
	TArray<TSoftObjectPtr<UInteractiveFlowBase>> FlowElements;

	UPROPERTY(VisibleAnywhere, Category = "Dialogue|Flow")
	TArray<bool> StartingConnectionsUsed;

	UPROPERTY(VisibleAnywhere, Category = "Dialogue|Flow")
	TSoftObjectPtr<UObject> NextDialogueDataInFlow;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Dialogue|Flow")
	bool bUseNewFlowSystem = false;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Flow")
	bool bIsSingleUseDialogue = true;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Flow")
	int32 MaxNumberOfOptions = 6;

private:
	// The walk over Connections; every connection id is passed at most once, so a loop ends it.
	bool FindCurrentFlowElement(const TArray<FFlowConnection>& Connections, TArray<int32>& Visited, FFlowConnection& OutConnection);

	TArray<TWeakObjectPtr<UInteractiveFlowBase>> VisitedFlowElements;
	TWeakObjectPtr<UInteractiveFlowBase> CurrentFlowElement;
	TWeakObjectPtr<UInteractiveFlowBase> CachedFlowElement;
};
