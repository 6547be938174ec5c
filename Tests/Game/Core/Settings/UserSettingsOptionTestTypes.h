#pragma once

// What the option and reset tests listen with: one log of events in the order they came, filled
// by the settings' own events, the HUD actor's immersive-mode event and the HUD widgets that the
// tests make at run time.

#include "CoreMinimal.h"
#include "Core/Settings/GameOption.h"
#include "UObject/Object.h"

#include "UserSettingsOptionTestTypes.generated.h"

// The log every listener below writes to; the tests empty it.
TArray<FString>& OptionEventLog();

UCLASS()
class UOptionEventListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnGameOptionChanged(EGameOption GameOption);
	UFUNCTION()
	void OnGameOptionPostChanged(EGameOption GameOption);
	UFUNCTION()
	void OnGamepadPresetsReset();
	UFUNCTION()
	void OnImmersiveModeValueChanged();
};
