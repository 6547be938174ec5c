#pragma once

// UInteractionText: the prompt beside the interactive object the player looks at: an indicator
// circle and line, the key to press or hold, the object's message, a hold-progress bar and, for
// scanning objects, a scanning page with a percentage. The player's interaction component places
// one per visible candidate and hands it the candidate every frame.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "Interaction/InteractionCandidate.h"
#include "Styling/SlateBrush.h"
#include "Weapons/Loot/InteractionMethod.h"

#include "InteractionText.generated.h"

class UBorder;
class UFPPPawnInteractionComponent;
class UImageShadowed;
class UKeyInputUserWidget;
class UProgressBar;
class UStaticText;
class UWidget;
class UWidgetSwitcher;

UCLASS(Blueprintable)
class UInteractionText : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UInteractionText(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Border alpha while the interactive-object helpers are off in the settings.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Interaction")
	float InteractionHelperDisableAlpha = 0.f;

	// The indicator of objects that ask for the default icon.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Interaction")
	FSlateBrush DefaultIndicatorImageBrush;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Interaction", meta = (BindWidgetOptional))
	TObjectPtr<UProgressBar> ProgressBar_Scanning;

	UPROPERTY(BlueprintReadOnly, Category = "Interaction", meta = (BindWidgetOptional))
	TObjectPtr<UStaticText> WB_StaticText_Percentage;

	// The hold's progress bar of a layout without GetProgressBar of its own.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction", meta = (BindWidgetOptional))
	TObjectPtr<UProgressBar> ProgressBar;

	// Rebuilds the prompt for the candidate; bCorrectInteractionCandidate marks the focus.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void Update(const FInteractionCandidate& CurrentInteractionCandidate, bool bCorrectInteractionCandidate);

	// The scanning entry is over: the player's countdown runs.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void StartDelayedInteraction();

	// The scan stopped: the page's progress starts again from nothing.
	UFUNCTION()
	void OnStoppedScanningInput();

	// ---- The layout's parts; by default the tree widget of the same name without "Get" ----

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	UBorder* GetBorder();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	UImageShadowed* GetCircleImage();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	UKeyInputUserWidget* GetKey();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	UImageShadowed* GetLineImage();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	UProgressBar* GetProgressBar();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	UWidget* GetProgressBarContainer();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	UStaticText* GetStaticTextInteract();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	UWidgetSwitcher* GetWidgetSwitcher();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	void GrayOut(bool bGrayOut);

	UFUNCTION(BlueprintImplementableEvent, Category = "Interaction")
	void OnInteractionMethodChanged(const uint8 NewInteractionMethod);

	UFUNCTION(BlueprintImplementableEvent, Category = "Interaction")
	void PlayScanningAnimation();

	UFUNCTION(BlueprintImplementableEvent, Category = "Interaction")
	void PlayScanningEntryAnimation();

	// Seconds the scanning entry takes before the countdown runs; a blueprint whose entry
	// animation calls StartDelayedInteraction sets it to 0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float ScanningEntryTime = 0.5f;

	// What the prompt was last given.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	FInteractionCandidate Candidate;
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	bool bCorrectCandidate = false;
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	bool bGreyedOut = false;

	bool IsScanning() const { return bScanning; }
	bool IsScanInteraction() const { return bScanInteraction; }
	EInteractionMethod GetLastInteractionMethod() const { return LastInteractionMethod; }

protected:
	void NativeOnInitialized() override;
	void NativeConstruct() override;

private:
	UFPPPawnInteractionComponent* PlayerInteraction() const;
	template <typename T>
	T* ChildNamed(const TCHAR* Name) const;

	bool bScanning = false;
	bool bScanInteraction = false;
	EInteractionMethod LastInteractionMethod = EInteractionMethod::IM_PressKey;
	FTimerHandle ScanningEntryTimer;
};
