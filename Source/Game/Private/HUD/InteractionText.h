#pragma once

// UInteractionText: the interaction prompt. The player's interaction component places one per
// visible candidate and hands it the candidate every frame; the blueprint draws it. For an object
// with a scanning prompt the widget holds the player's countdown still while its scanning entry
// plays and lets it run through StartDelayedInteraction.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Engine/TimerHandle.h"
#include "Interaction/InteractionCandidate.h"

#include "InteractionText.generated.h"

class UFPPPawnInteractionComponent;
class UProgressBar;

UCLASS(Blueprintable)
class UInteractionText : public UUserWidget
{
	GENERATED_BODY()

public:
	UInteractionText(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Rebuilds the prompt for the candidate; bCorrectInteractionCandidate marks the focus.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	void Update(FInteractionCandidate CurrentInteractionCandidate, bool bCorrectInteractionCandidate);

	// Stops the scanning display.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	void OnStoppedScanningInput();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	void GrayOut(bool bGrayOut);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	UProgressBar* GetProgressBar();

	// The scanning entry is over: the player's countdown runs.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void StartDelayedInteraction();

	// Seconds the scanning entry holds the countdown.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float ScanningEntryTime = 0.5f;

	UPROPERTY(BlueprintReadOnly, Category = "Interaction", meta = (BindWidgetOptional))
	TObjectPtr<UProgressBar> ProgressBar;

	// What the prompt shows now.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	FInteractionCandidate Candidate;
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	bool bCorrectCandidate = false;
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	FText Message;
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	FName InputActionName;
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	bool bGreyedOut = false;
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	bool bScanning = false;

protected:
	void NativeOnInitialized() override;

private:
	UFPPPawnInteractionComponent* PlayerInteraction() const;

	FTimerHandle ScanningEntryTimer;
};
