#pragma once

// UPadDisconnectionWindowBase: the window shown while the gamepad is disconnected. The blueprint
// decides how it closes when a pad key comes back (OnPadPressed).

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "InputCoreTypes.h"

#include "PadDisconnectionWindowBase.generated.h"

UCLASS(Blueprintable)
class UPadDisconnectionWindowBase : public UUserWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent, Category = "UI")
	void OnPadPressed(int32 ControllerId, FKey Key);

	// For the blueprint's own use.
	UPROPERTY(BlueprintReadWrite, Category = "UI")
	bool bIsGamePausedCache = false;

	UPROPERTY(BlueprintReadWrite, Category = "UI")
	bool bWasFocusedByWidget = false;
};
