#pragma once

// UInputSettings: the project's input mappings and input options, read from the "Input" ini
// ([/Script/Engine.InputSettings] in Config/DefaultInput.ini), editable while the game runs and
// saved to the saved layer of that ini.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/SoftObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineBaseTypes.h"
#include "GameFramework/PlayerInput.h"
#include "InputCoreTypes.h"

#include "InputSettings.generated.h"

class UInputComponent;

UCLASS(Config = Input, DefaultConfig)
class UInputSettings : public UObject
{
	GENERATED_BODY()

public:
	UInputSettings();

	void PostInitProperties() override;

	// The project's settings (the class default object).
	static UInputSettings* GetInputSettings();

	// ---- Mappings ----

	// Adds the mapping unless it is there already; bForceRebuildKeymaps also refreshes every player's mappings.
	void AddActionMapping(const FInputActionKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);
	// Removes every copy of the mapping.
	void RemoveActionMapping(const FInputActionKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);
	void AddAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);
	void RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);

	// The mappings of one name, in project order.
	void GetActionMappingByName(const FName InActionName, TArray<FInputActionKeyMapping>& OutMappings) const;
	void GetAxisMappingByName(const FName InAxisName, TArray<FInputAxisKeyMapping>& OutMappings) const;

	// Every distinct name, in first-mapping order.
	void GetActionNames(TArray<FName>& ActionNames) const;
	void GetAxisNames(TArray<FName>& AxisNames) const;
	bool DoesActionExist(const FName InActionName);
	bool DoesAxisExist(const FName InAxisName);

	const TArray<FInputActionKeyMapping>& GetActionMappings() const { return ActionMappings; }
	const TArray<FInputAxisKeyMapping>& GetAxisMappings() const { return AxisMappings; }

	// Sorts the mappings and writes the settings to the saved layer of the input ini.
	void SaveKeyMappings();

	// Every player input takes the project's mappings again.
	void ForceRebuildKeymaps();

	// Drops mappings whose key the engine does not know (with a log line each).
	void RemoveInvalidKeys();

	// ---- Classes ----

	static TSubclassOf<UPlayerInput> GetDefaultPlayerInputClass();
	static TSubclassOf<UInputComponent> GetDefaultInputComponentClass();
	static void SetDefaultPlayerInputClass(TSubclassOf<UPlayerInput> NewDefaultPlayerInputClass);
	static void SetDefaultInputComponentClass(TSubclassOf<UInputComponent> NewDefaultInputComponentClass);

	// Dead zone, sensitivity, exponent and invert per analog key.
	UPROPERTY(Config, EditAnywhere, Category = "Bindings")
	TArray<FInputAxisConfigEntry> AxisConfig;

	UPROPERTY(Config, EditAnywhere, Category = "Bindings")
	uint8 bAltEnterTogglesFullscreen : 1;

	UPROPERTY(Config, EditAnywhere, Category = "Bindings")
	uint8 bF11TogglesFullscreen : 1;

	UPROPERTY(Config, EditAnywhere, Category = "MouseProperties")
	uint8 bUseMouseForTouch : 1;

	UPROPERTY(Config, EditAnywhere, Category = "MouseProperties")
	uint8 bEnableMouseSmoothing : 1;

	UPROPERTY(Config, EditAnywhere, Category = "MouseProperties")
	uint8 bEnableFOVScaling : 1;

	UPROPERTY(Config, EditAnywhere, Category = "MouseProperties")
	uint8 bCaptureMouseOnLaunch : 1;

	UPROPERTY(Config, EditAnywhere, Category = "Mobile")
	uint8 bAlwaysShowTouchInterface : 1;

	UPROPERTY(Config, EditAnywhere, Category = "Mobile")
	uint8 bShowConsoleOnFourFingerTap : 1;

	UPROPERTY(Config, EditAnywhere, Category = "Mobile")
	uint8 bEnableGestureRecognizer : 1;

	UPROPERTY(Config, EditAnywhere, Category = "ViewportProperties")
	EMouseCaptureMode DefaultViewportMouseCaptureMode = EMouseCaptureMode::CapturePermanently;

	UPROPERTY(Config, EditAnywhere, Category = "ViewportProperties")
	EMouseLockMode DefaultViewportMouseLockMode = EMouseLockMode::LockOnCapture;

	UPROPERTY(Config, EditAnywhere, Category = "MouseProperties")
	float FOVScale = 0.011110f;

	// Two presses of a key closer together than this make a double click.
	UPROPERTY(Config, EditAnywhere, Category = "MouseProperties")
	float DoubleClickTime = 0.2f;

	UPROPERTY(Config, EditAnywhere, Category = "Bindings")
	TArray<FInputActionKeyMapping> ActionMappings;

	UPROPERTY(Config, EditAnywhere, Category = "Bindings")
	TArray<FInputAxisKeyMapping> AxisMappings;

	UPROPERTY(Config, EditAnywhere, Category = "DefaultClasses")
	TSoftClassPtr<UPlayerInput> DefaultPlayerInputClass;

	UPROPERTY(Config, EditAnywhere, Category = "DefaultClasses")
	TSoftClassPtr<UInputComponent> DefaultInputComponentClass;

	// Keys that open the console.
	UPROPERTY(Config, EditAnywhere, Category = "Console")
	TArray<FKey> ConsoleKeys;
};
