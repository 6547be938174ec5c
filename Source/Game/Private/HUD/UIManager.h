#pragma once

// AUIManager: the world's UI manager, spawned by the game mode. Opens menu windows and the
// gamepad-disconnected window, turns "[Action]" markers of UI texts into key images or key names,
// and shows the approval and prompt notices the story asks for.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "InputCoreTypes.h"
#include "Templates/SubclassOf.h"

#include "UIManager.generated.h"

class UIconWidgetManager;
class UMenuUserWidget;
class UMenuWindowUserWidget;
class UPadDisconnectionWindowBase;
struct FArticyApprovalLocalizationRow;
struct FUIPrompts;

// One gamepad binding of the preset and whether its action is held.
USTRUCT(BlueprintType)
struct FKeyHoldData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey Key;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	bool bHold = false;
};

UENUM(BlueprintType)
enum class EMarkType : uint8
{
	VE_NONE = 0,
	VE_InputAction = 1
};

// One piece of a text split at its action markers.
USTRUCT(BlueprintType)
struct FInterpretedTextInfo
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FString Text;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	EMarkType Type = EMarkType::VE_NONE;
};

UCLASS(Blueprintable, NotPlaceable, Config = Game)
class AUIManager : public AInfo
{
	GENERATED_BODY()

public:
	AUIManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "UI")
	TObjectPtr<UIconWidgetManager> IconWidgetManager;

	// Put in front of a gamepad image of a held action.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI")
	FText TextForHold;

	// Put in front of a gamepad image or keyboard text of a pressed action.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI")
	FText TextForPress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI|Approval")
	FText ApprovalPositiveText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI|Approval")
	FText ApprovalAbsentPositiveText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI|Approval")
	FText ApprovalNegativeText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI|Approval")
	FText ApprovalAbsentNegativeText;

	// Made on the first request and kept for the manager's life.
	UPROPERTY(Transient)
	TObjectPtr<UPadDisconnectionWindowBase> PadDisconnectedWidget;

	// Hides the first-person HUD's weapon circle.
	UFUNCTION(BlueprintCallable, Category = "UI")
	void ClearHud();

	// Appends the gamepad preset's bindings: Keys[i] belongs to Actions[i]. Neither is cleared first.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI")
	void GetGamepadActionsAndKeys(TArray<FKeyHoldData>& Keys, TArray<FName>& Actions) const;

	// The key's display name from the key names table; empty without a row.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI")
	FText GetKeyLocalizableName(const FKey& Key) const;

	// Hands the key to the window, which decides how to close; the window stays cached.
	UFUNCTION(BlueprintCallable, Category = "UI")
	void HidePadDisconnectedWindow(FKey KeySendOnWindowShow);

	// The text with each "[Action]" marker turned into the bound key's image or its name in the
	// "Blue" style (gamepad images while a pad is used). A text none of whose markers resolves
	// comes back unchanged.
	UFUNCTION(BlueprintCallable, Category = "UI")
	FText InterpretInputActionText(const FText& Text, bool bShowPressHold, bool bAlwaysGamepadIcons, bool bAlwaysKeyboardText,
		bool bShowOnlyFirstInput, int32 CustomImageWidth = -1, int32 CustomImageHeight = -1);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI")
	bool IsImmersiveModeActive() const;

	// Back to the start level with the start screen on.
	UFUNCTION(BlueprintCallable, Category = "UI")
	void ShowConsoleAccountValidation();

	// Opens a window of the class over Parent for player 0; null for a class that is not a window.
	UFUNCTION(BlueprintCallable, Category = "UI")
	UMenuWindowUserWidget* ShowMenuUserWidget(UMenuUserWidget* Parent, TSubclassOf<UMenuWindowUserWidget> MenuUserWidgetClass, bool bSetInputModeUIOnly);

	UFUNCTION(BlueprintCallable, Category = "UI")
	void ShowPadDisconnectedWindow(TSubclassOf<UPadDisconnectionWindowBase> PadDisconnectedWindowClass);

	// Shows the approval change of a story character in the HUD's notices.
	virtual void OnApprovalRatingPointsAdded(const FString& CharacterName, int32 Points);

	// Shows the text of the prompt the story names (the first row of the prompts table whose
	// command text is PromptName, letter case counting) in the HUD's notices. An empty name, no
	// matching row or an empty text shows nothing.
	virtual void ShowPromptUIText(const FString& PromptName);

	bool IsApprovalHUDBlocked() const { return bApprovalHUDBlocked; }

protected:
	// Bound to the dialogue's end: notices may show again.
	UFUNCTION(BlueprintCallable, Category = "UI")
	void UnblockApprovalHUD();

	// The prompts table's first row whose command text is PromptName; none without a game state,
	// its data-table store or the table, or for an empty name.
	const FUIPrompts* FindPromptRow(const FString& PromptName) const;

	// The name of the icon texture of the pad in use for the key; empty without one.
	FString GetGamepadIconId(const FKey& Key) const;

	// The approval row for the character in the running dialogue's context (see the .cpp).
	const FArticyApprovalLocalizationRow* PickApprovalRow(const TArray<FArticyApprovalLocalizationRow*>& Rows, const FString& CharacterName,
		FName DialogueId, FName SequenceName, int32 OptionIndex) const;

	void ShowNotice(const FText& Text) const;

	bool bApprovalHUDBlocked = false;
};
