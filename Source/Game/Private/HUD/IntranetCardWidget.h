#pragma once

// UIntranetCardWidget: one card of the intranet menus; the HUD names the cards that start inactive.

#include "CoreMinimal.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "IntranetCardWidget.generated.h"

class AMyHUD;

UCLASS(Blueprintable)
class UIntranetCardWidget : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UIntranetCardWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Told whenever the player switches between gamepad and keyboard.
	UFUNCTION(BlueprintImplementableEvent, Category = "Input")
	void OnControllerChange(bool bController);

	// The owning player's HUD when it is the game's, as found at initialisation.
	AMyHUD* GetCachedHUD() const { return CachedHUD.Get(); }

	void BeginDestroy() override;

protected:
	void NativeOnInitialized() override;

private:
	TWeakObjectPtr<AMyHUD> CachedHUD;
};
