#pragma once

// What the viewport-client tests plug in: a listener for the client's pad events, the game mode
// of the game's player controller and character, and a menu that takes the focus and keeps
// every key it is given when asked to.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Core/Input/GamepadStatus.h"
#include "GameFramework/GameModeBase.h"
#include "InputCoreTypes.h"

#include "ViewportClientTestTypes.generated.h"

UCLASS()
class UViewportClientTestListener : public UObject
{
	GENERATED_BODY()

public:
	// "<controller id> <key>" per press.
	UFUNCTION()
	void HandlePadPressed(int32 ControllerId, FKey Key) { Presses.Add(FString::Printf(TEXT("%d %s"), ControllerId, *Key.ToString())); }

	UFUNCTION()
	void HandlePadStateChanged(EGamepadStatus GamepadStatus) { States.Add(GamepadStatus); }

	UFUNCTION()
	void HandleUserLoginStateChanged(bool bLoggedIn) { Logins.Add(bLoggedIn); }

	TArray<FString> Presses;
	TArray<EGamepadStatus> States;
	TArray<bool> Logins;
};

UCLASS()
class AViewportClientTestMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AViewportClientTestMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class UViewportClientTestMenu : public UUserWidget
{
	GENERATED_BODY()

public:
	UViewportClientTestMenu(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FReply NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;

	bool bTakesKeys = false;
	TArray<FString> KeysSeen;
};
