/*
 * Declares a widget whose native part only finds the progression manager and connects its events;
 * the reactions are blueprint events.
 */
#pragma once

// UExpLevel: the experience bar; it follows the player's progression and the HUD's widget colour.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "ExpLevel.generated.h"

class UPlayerProgressionManager;

UCLASS(Blueprintable)
class UExpLevel : public UUserWidget
{
	GENERATED_BODY()

public:
	UExpLevel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Null until NativeConstruct runs, and still null afterwards when there is no owning player.
	UPROPERTY(BlueprintReadOnly, Transient, Category = "Progression")
	TObjectPtr<UPlayerProgressionManager> PlayerProgressionManager;

	// Bound to a dynamic delegate by name, so its parameters must match those of OnExpPointsAdded.
	UFUNCTION(BlueprintImplementableEvent, Category = "Progression")
	void OnPointsAdded(int32 ExpPoints, bool bIsForced);

	UFUNCTION(BlueprintImplementableEvent, Category = "Progression")
	void OnLevelUp(int32 NewExpLevel);

	UFUNCTION(BlueprintImplementableEvent, Category = "Progression")
	void OnPlayerProgressionLoaded();

protected:
	void NativeConstruct() override;
};
