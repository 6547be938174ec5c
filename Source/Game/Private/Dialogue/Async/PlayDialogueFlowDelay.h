#pragma once

// UPlayDialogueFlowDelay: plays a flow dialogue on a speaker and fires FlowCompleted when the
// speaker's next flow has ended.

#include "CoreMinimal.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PlayDialogueFlowDelay.generated.h"

class AInteractiveDialogueTopicData;
class AActor;
class UDialogueInteractiveComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDialogueFlowCompleted);

UCLASS()
class UPlayDialogueFlowDelay : public UBlueprintAsyncActionBase
{
	GENERATED_BODY()

public:
	// None without a speaker or without a dialogue component on it.
	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (BlueprintInternalUseOnly = "true"))
	static UPlayDialogueFlowDelay* PlayDialogueFlowDelay(AActor* Speaker, const TSubclassOf<AInteractiveDialogueTopicData>& DialogueToPlay, bool bCanInteractDuringSpeak);

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueFlowCompleted FlowCompleted;

	UFUNCTION()
	void OnFlowEnded();

	UDialogueInteractiveComponent* GetBoundComponent() const { return Component.Get(); }

private:
	TWeakObjectPtr<UDialogueInteractiveComponent> Component;
};
