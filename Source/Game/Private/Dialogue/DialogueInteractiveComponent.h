#pragma once

// UDialogueInteractiveComponent: an interaction that starts a conversation.

#include "CoreMinimal.h"
#include "Dialogue/DialogueAdditionalSpeaker.h"
#include "Dialogue/DialoguePlayType.h"
#include "Engine/TimerHandle.h"
#include "Interaction/InteractiveComponent.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialogueInteractiveComponent.generated.h"

class AInteractiveDialogueData;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDialogueEndedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDialogueStarted);

UCLASS(Blueprintable, ClassGroup = "Dialogue", meta = (BlueprintSpawnableComponent))
class UDialogueInteractiveComponent : public UInteractiveComponent
{
	GENERATED_BODY()

public:
	UDialogueInteractiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Plays one sequence of the dialogue with this component's owner speaking.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void PlayDialogueSequence(TSubclassOf<AInteractiveDialogueData> Dialogue, FName Sequence, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
		bool bCanSkip);

	// The conversation with this component's owner ended.
	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueEndedEvent OnDialogueEndedEvent;

	// The conversation with this component's owner began (a staged scene starts on it).
	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueStarted OnDialogueStarted;

	// The dialogue data the conversation plays; null outside one.
	AInteractiveDialogueData* GetCurrentInteractiveData() const { return CurrentInteractiveData.Get(); }
	void SetCurrentInteractiveData(AInteractiveDialogueData* Data) { CurrentInteractiveData = Data; }

	// Who else speaks in this component's conversations.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueAdditionalSpeaker> AdditionalDialogueSpeakers;

	// The owner's look follows the player whatever its own following setting.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bForceLookingAtPlayer = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	EDialoguePlayType DialoguePlayType = EDialoguePlayType::NotSet;

	// Period of the distance-played dialogue's repeating timer, in seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	float TimeBetweenDistancePlayedDialogues = 0.0f;

	// Subtitle colour of this speaker (sRGB).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FColor SpeakerColorOverride = FColor::White;

	// Debug drawing of the interaction distances and of the dialogue state.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug")
	bool bDebugDistances = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug")
	bool bDebugDialogueState = false;

	// ---- The distance-played dialogue's timer ----

	void BeginPlay() override;
	// The timer must not outlive the component.
	void UninitializeComponent() override;
	const FTimerHandle& GetDistanceDialogueTimerHandle() const { return DistanceDialogueTimerHandle; }

protected:
	// One check of the player's distance for a distance-played dialogue.
	virtual void DistanceCheck();


	FTimerHandle DistanceDialogueTimerHandle;
	TWeakObjectPtr<AInteractiveDialogueData> CurrentInteractiveData;
};
