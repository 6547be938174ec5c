#pragma once

// UMyGameInstance: the game's game instance, host of the services that outlive a map (the
// platform activity manager) and keeper of the gamepad family the player uses.

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Templates/SubclassOf.h"

#include "MyGameInstance.generated.h"

class UMenuUserWidget;
class UMyActivityManager;
class USkippingComponent;

UCLASS(Config = Game)
class UMyGameInstance : public UGameInstance
{
	GENERATED_BODY()

public:
	UMyGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Engine step, then the platform activity manager is created.
	void Init() override;

	// Follows the hardware of the device whose input is being processed: a DualSense or
	// DualShock 4 makes the type PlayStation, an XInput pad makes it XBox. True when it changed.
	bool UpdateCurrentGamepadType();

	// 0 = XBox family (also the default), 1 = PlayStation family.
	uint8 GetCurrentGamepadType() const { return CurrentGamepadType; }

	// The save system's buffer that outlives map loads: the last loaded save's bytes, read as the
	// previous save when a new one merges its records. Created empty on first use.
	TSharedPtr<TArray<uint8>> GetSaveBytesCache();

	// The intranet screens' menu widget; implemented by the game's blueprint subclass.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "UI")
	UMenuUserWidget* GetIntranet();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Skipping")
	TObjectPtr<USkippingComponent> SkippingComponent;

	UPROPERTY(Config, EditAnywhere, Category = "Platform")
	TSubclassOf<UMyActivityManager> PlatformMyActivityManagerClass;

	UPROPERTY(BlueprintReadOnly, Category = "Platform")
	TObjectPtr<UMyActivityManager> MyActivityManager;

	// True from the start of a map load until the loading movie has finished.
	UPROPERTY(BlueprintReadOnly, Category = "Loading")
	bool bIsInLoadingScreen = false;

private:
	uint8 CurrentGamepadType = 0;
	TSharedPtr<TArray<uint8>> SaveBytesCache;
};
