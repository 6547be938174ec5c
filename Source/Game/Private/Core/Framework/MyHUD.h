#pragma once

// AMyHUD: the game's HUD actor, one per player controller. It draws nothing itself (the HUD is
// made of widgets); it carries HUD-wide events and data the widgets and menus share: the global
// widget colours, the difficulty names, the intranet-map and text-queue switches, and the death
// screen shown a little after the player dies or the game is failed.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/HUD.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "MyHUD.generated.h"

class APawn;
class UDeathScreen;
class AHealingItem;
class UIntranetCardWidget;
class UMaterialParameterCollection;
class UUserWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnImmersiveModeValueChanged);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnHUDDialogueStarted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnHUDDialogueEnded);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnTextQueueEnabledChanged, bool);

UCLASS(Config = Game, Blueprintable)
class AMyHUD : public AHUD
{
	GENERATED_BODY()

public:
	AMyHUD();

	// The HUD of player 0's controller when it is an AMyHUD.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "HUD", meta = (WorldContext = "WorldContextObject"))
	static AMyHUD* GetMyHud(const UObject* WorldContextObject);

	// ---- Events ----

	// Fired by the menus when the immersive-mode option changes.
	UPROPERTY(BlueprintAssignable, Category = "HUD")
	FOnImmersiveModeValueChanged OnImmersiveModeValueChanged;

	// Fired by the dialogue code when a dialogue starts showing on the HUD, and when it ends.
	UPROPERTY(BlueprintAssignable, Category = "HUD")
	FOnHUDDialogueStarted OnHUDDialogueStarted;

	UPROPERTY(BlueprintAssignable, Category = "HUD")
	FOnHUDDialogueEnded OnHUDDialogueEnded;

	// ---- Data ----

	// Collection the HUD materials read the quality level from.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	TObjectPtr<UMaterialParameterCollection> MaterialQualityCollection;

	// Death-screen text when the player dies without a specific reason.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Death")
	FText DefaultFailGameText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Death")
	TSubclassOf<UDeathScreen> DeathScreenWidgetClass;

	// Seconds between the death or failure and the death screen.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Death")
	float ShowDeathScreenDelay = 2.5f;

	// Display name per difficulty index.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	TArray<FText> DifficultyAliases;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Colors")
	FLinearColor BaseWidgetColor = FLinearColor(0.f, 0.f, 0.f, 0.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Colors")
	FLinearColor SecondaryWidgetColor = FLinearColor(0.f, 0.f, 0.f, 0.f);

	// The colour the recolourable widgets show now; starts as BaseWidgetColor.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Colors")
	FLinearColor CurrentWidgetColor = FLinearColor(0.f, 0.f, 0.f, 0.f);

	// Shadow colours of the rich texts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Colors")
	FLinearColor PrimaryWidgetShadowColor = FLinearColor(0.f, 0.f, 0.f, 0.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Colors")
	FLinearColor SecondaryWidgetShadowColor = FLinearColor(0.f, 0.f, 0.f, 0.f);

	// Intranet cards that start inactive; the intranet menus read it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Intranet")
	TArray<TSubclassOf<UIntranetCardWidget>> CardsInactivatedByDefault;

	// Widgets that follow CurrentWidgetColor.
	UPROPERTY(BlueprintReadOnly, Category = "Colors")
	TArray<TWeakObjectPtr<UUserWidget>> ColorChangingWidgets;

	// Fired with the new value whenever the text queue is switched; the HUD widget listens.
	FOnTextQueueEnabledChanged OnTextQueueEnabledChanged;

	// ---- Colours ----

	// Every live registered widget gets "OnColorChange" with Color; entries of dead widgets go.
	UFUNCTION(BlueprintCallable, Category = "Colors")
	void ChangeWidgetColor(FLinearColor Color);

	// The widget gets the current colour at once, then follows every change.
	UFUNCTION(BlueprintCallable, Category = "Colors")
	void RegisterColorChangingWidget(UUserWidget* Widget);

	UFUNCTION(BlueprintCallable, Category = "Colors")
	void UnRegisterColorChangingWidget(UUserWidget* Widget);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Colors")
	FLinearColor GetGlobalWidgetColor() const { return BaseWidgetColor; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Colors")
	FLinearColor GetPrimaryGlobalWidgetShadowColor() const { return PrimaryWidgetShadowColor; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Colors")
	FLinearColor GetSecondaryGlobalWidgetShadowColor() const { return SecondaryWidgetShadowColor; }

	// ---- Menus ----

	// The display name of a difficulty; empty outside the known ones.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "HUD")
	FText GetDifficultyText(int32 Difficulty) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Intranet")
	bool GetDisplayIntranetMap() const { return bDisplayIntranetMap; }

	void SetDisplayIntranetMap(bool bDisplay) { bDisplayIntranetMap = bDisplay; }

	UFUNCTION(BlueprintCallable, Category = "HUD")
	void SetTextQueueEnabled(bool bEnable);

	bool IsTextQueueEnabled() const { return bTextQueueEnabled; }

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void ShowErrorMessage(const FText& MessageText);

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void ShowRepairWindow(AHealingItem* HealingItem);

	// ---- Engine hooks ----

	void PostInitProperties() override;
	void BeginPlay() override;

private:
	UFUNCTION()
	void OnFPPDeath(APawn* FPPPawn);

	UFUNCTION()
	void OnFailGame(FText Reason);

	UFUNCTION()
	void ShowDeathScreen();

	// The owning controller got its pawn after the HUD began play.
	UFUNCTION()
	void OnOwnerPawnChanged(APawn* OldPawn, APawn* NewPawn);

	void BindPawnDeath(APawn* Pawn);
	void ScheduleDeathScreen();

	FTimerHandle DeathScreenTimer;
	FText FailText;
	bool bDisplayIntranetMap = true;
	bool bTextQueueEnabled = true;
};
