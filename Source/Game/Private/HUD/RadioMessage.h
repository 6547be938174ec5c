/*
 * Declares the radio message widget, whose shown and talking states change independently and
 * notify the blueprint on each change. Callers show a message, then hide it at once, after a delay
 * or automatically. The child widgets are optional, and the last content is kept aside so that it
 * can be read without them.
 */
#pragma once

// URadioMessage: the HUD's radio message (child "WB_RadioMessage"): the portrait, name and rank of
// whoever speaks over the radio, shown while a transmission plays.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "RadioMessage.generated.h"

class UImageShadowed;
class ULetteredText;
class UTexture2D;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnRadioMessageNotify);

UCLASS(Blueprintable)
class URadioMessage : public UUserWidget
{
	GENERATED_BODY()

public:
	// May be called while a message is up: the content is replaced and any pending hide cancelled.
	// With bAutoHide false the message stays until a hide call.
	UFUNCTION(BlueprintCallable, Category = "HUD|Radio")
	void ShowRadioMessage(UTexture2D* Image, const FText& Name, const FText& Rank, bool bAutoHide);

	// Does nothing when already hidden. OnHideRadioMessage fires before the state changes, so
	// IsShown is still true inside its handlers.
	UFUNCTION(BlueprintCallable, Category = "HUD|Radio")
	void HideRadioMessage();

	// Hides after HideWidgetDelay.
	UFUNCTION(BlueprintCallable, Category = "HUD|Radio")
	void HideRadioMessageDelayed();

	// Repeated calls notify once; OnTalkStart fires again only after StopTalking.
	UFUNCTION(BlueprintCallable, Category = "HUD|Radio")
	void StartTalking();

	UFUNCTION(BlueprintCallable, Category = "HUD|Radio")
	void StopTalking();

	bool IsShown() const { return bShown; }
	bool IsTalking() const { return bTalking; }
	// Null once the texture has been destroyed, as only a weak pointer is held. Hiding the message
	// does not clear it.
	UTexture2D* GetShownImage() const { return ShownImage.Get(); }
	const FText& GetShownName() const { return ShownName; }
	const FText& GetShownRank() const { return ShownRank; }

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Radio", meta = (BindWidgetOptional))
	TObjectPtr<UImageShadowed> SpeakerImage;

	// Revealed letter by letter.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Radio", meta = (BindWidgetOptional))
	TObjectPtr<ULetteredText> SpeakerName;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Radio", meta = (BindWidgetOptional))
	TObjectPtr<ULetteredText> SpeakerRank;

	// Seconds, counted from the ShowRadioMessage call that asked for automatic hiding.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Radio")
	float TimeToAutomaticHide = 2.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Radio")
	float HideWidgetDelay = 1.0f;

	// When false, the code only broadcasts and the blueprint must change the visibility itself in
	// response.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Radio")
	bool bCodeManagesWidgetVisibility = true;

	UPROPERTY(BlueprintAssignable, Category = "HUD|Radio")
	FOnRadioMessageNotify OnShowRadioMessage;

	UPROPERTY(BlueprintAssignable, Category = "HUD|Radio")
	FOnRadioMessageNotify OnHideRadioMessage;

	UPROPERTY(BlueprintAssignable, Category = "HUD|Radio")
	FOnRadioMessageNotify OnTalkStart;

	UPROPERTY(BlueprintAssignable, Category = "HUD|Radio")
	FOnRadioMessageNotify OnTalkEnd;

	// Sets only the initial shown state, not the widget's visibility. When true, the first show
	// call sends no notification.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Radio")
	bool bIsVisibleByDefault = false;

protected:
	void NativeOnInitialized() override;
	// Cancels the pending hide so that it cannot fire after the widget is torn down.
	void NativeDestruct() override;

public:
	// Hides once after Seconds, in place of a hiding already under way.
	void StartHideTimer(float Seconds);
	// Also invalidates the handle, whether or not a timer was active.
	void ClearHideTimer();
	const FTimerHandle& GetHideTimerHandle() const { return HideTimerHandle; }

private:

	bool bShown = false;
	bool bTalking = false;
	FTimerHandle HideTimerHandle;
	TWeakObjectPtr<UTexture2D> ShownImage;
	FText ShownName;
	FText ShownRank;
};
