#pragma once

// UDialogueInteractiveComponent: an interaction that starts a conversation.

#include "CoreMinimal.h"
#include "Dialogue/DialogueAdditionalSpeaker.h"
#include "Dialogue/DialoguePlayType.h"
#include "Engine/TimerHandle.h"
#include "Interaction/InteractiveComponent.h"
#include "Templates/SubclassOf.h"

#include "DialogueInteractiveComponent.generated.h"

class AInteractiveDialogueData;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDialogueEndedEvent);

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
};
