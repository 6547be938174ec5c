#pragma once

// ULetteredText: a text revealed letter by letter like a terminal, with a typing sound, a prompt
// after the revealed part, a follow-up widget that continues the reveal and a blinking prompt
// at the end. Its timers run on the game instance's own timer manager, so a reveal goes on while
// the world is paused.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Engine/TimerHandle.h"
#include "Fonts/SlateFontInfo.h"
#include "UObject/ObjectPtr.h"

#include "LetteredText.generated.h"

class UTextBlock;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnLetteredTextFinished);

UCLASS(Blueprintable)
class ULetteredText : public UUserWidget
{
	GENERATED_BODY()

public:
	ULetteredText(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text", meta = (ExposeOnSpawn = true))
	FSlateFontInfo Font;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text")
	bool bShowPromptPersistant = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text")
	float LetterTime = 0.02f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text")
	float BlinkTime = 0.5f;

	// Also the game mode's typing-sound slot (0 or 1).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text")
	bool bPlayIfPaused = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text")
	bool bShouldPlaySound = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text")
	int32 CharNumOnce = 1;

	// Each blink is two toggles.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text")
	int32 NumberOfBlinks = 3;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Text")
	FString Prompt;

	// Stands in for the prompt in a blink's off phase.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Text")
	FString EmptySign;

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	FString Text;

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	int32 CurrentLetter = 0;

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	TObjectPtr<ULetteredText> NextWidget;

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	bool bCanWriteLetter = false;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "Text")
	FOnLetteredTextFinished OnFinished;

	UPROPERTY(BlueprintReadWrite, Category = "Text")
	bool bShowingPrompt = false;

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	bool bCanBlink = false;

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	bool bSoundPlayed = false;

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	int32 BlinksLeft = 0;

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	bool bPromptCurrentVisible = false;

	// The two blocks every write goes to; by default the tree's "TextBlock" and "TextBlockShadow".
	UFUNCTION(BlueprintNativeEvent, Category = "Text")
	UTextBlock* GetTextBlock();
	UFUNCTION(BlueprintNativeEvent, Category = "Text")
	UTextBlock* GetTextBlockShadow();

	UFUNCTION(BlueprintCallable, Category = "Text")
	void Prepare(const FText& PreparedText, ULetteredText* OptionalNextWidget);

	UFUNCTION(BlueprintCallable, Category = "Text")
	void AnimateText(const FText& AnimatedText);

	UFUNCTION(BlueprintCallable, Category = "Text")
	void Animate();

	// With bKeepStructure the follow-up widget is reset and unlinked; without, reset and kept.
	UFUNCTION(BlueprintCallable, Category = "Text")
	void Reset(bool bKeepStructure);

	UFUNCTION(BlueprintCallable, Category = "Text")
	void ResetSound();

	UFUNCTION(BlueprintCallable, Category = "Text")
	void StartBlinking();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Text")
	static FString ToUpperInternational(const FText& InText);

	void SetVisibility(ESlateVisibility InVisibility) override;

	// What the blocks show now.
	const FString& GetShownText() const { return ShownText; }
	const FTimerHandle& GetLetterTimerHandle() const { return LetterTimerHandle; }
	const FTimerHandle& GetBlinkTimerHandle() const { return BlinkTimerHandle; }

private:
	void RevealStep();
	void BlinkStep();
	void Write(const FString& Value);
	void ArmLetterTimer();
	void StartSound();
	// The text as the game shows it: upper case when the game mode asks for it.
	FString Prepared(const FText& InText) const;

	FTimerHandle LetterTimerHandle;
	FTimerHandle BlinkTimerHandle;
	FString ShownText;
};
