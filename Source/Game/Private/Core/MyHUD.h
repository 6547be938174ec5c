#pragma once

// AMyHUD: the game's HUD actor, one per player controller. It draws nothing itself (the HUD is
// made of widgets); it carries HUD-wide events and data the widgets and menus share.

#include "CoreMinimal.h"
#include "GameFramework/HUD.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptDelegates.h"

#include "MyHUD.generated.h"

class UMaterialParameterCollection;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnImmersiveModeValueChanged);

UCLASS(Config = Game, Blueprintable)
class AMyHUD : public AHUD
{
	GENERATED_BODY()

public:
	AMyHUD();

	// The HUD of player 0's controller when it is an AMyHUD.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "HUD", meta = (WorldContext = "WorldContextObject"))
	static AMyHUD* GetMyHud(const UObject* WorldContextObject);

	// Fired by the menus when the immersive-mode option changes.
	UPROPERTY(BlueprintAssignable, Category = "HUD")
	FOnImmersiveModeValueChanged OnImmersiveModeValueChanged;

	// Collection the HUD materials read the quality level from.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	TObjectPtr<UMaterialParameterCollection> MaterialQualityCollection;

	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void ShowErrorMessage(const FText& MessageText);
};
