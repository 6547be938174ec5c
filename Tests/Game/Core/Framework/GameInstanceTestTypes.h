#pragma once

// Small classes the game-instance tests plug in: an activity manager that counts its calls, a
// listener for the instance's events, a game mode with the game's player controller and a menu
// that can take the focus.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Core/Framework/MyActivityManager.h"
#include "GameFramework/GameModeBase.h"

#include "GameInstanceTestTypes.generated.h"

UCLASS()
class UCountingActivityManager : public UMyActivityManager
{
	GENERATED_BODY()

public:
	void TerminateActivities() override { ++NumTerminations; }
	void OnGameLoaded() override { ++NumGameLoaded; }

	int32 NumTerminations = 0;
	int32 NumGameLoaded = 0;
};

UCLASS()
class UGameInstanceEventListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleInstallationFinished() { ++NumInstallationFinished; }

	UFUNCTION()
	void HandleLoadingScreenClosed() { ++NumLoadingScreenClosed; }

	int32 NumInstallationFinished = 0;
	int32 NumLoadingScreenClosed = 0;
};

// The game's player controller and player character on an otherwise plain game mode.
UCLASS()
class AGameInstanceTestMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AGameInstanceTestMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class UFocusTestMenu : public UUserWidget
{
	GENERATED_BODY()

public:
	UFocusTestMenu(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		SetIsFocusable(true);
	}
};
