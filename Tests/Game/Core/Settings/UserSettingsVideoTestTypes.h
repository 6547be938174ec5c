#pragma once

// The game mode and listeners the video settings tests build on.

#include "CoreMinimal.h"
#include "Core/Settings/GameOption.h"
#include "Core/Framework/MyGameMode.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include "UserSettingsVideoTestTypes.generated.h"

class UCameraComponent;

// The game's pawn and controller, so the settings find a player character with a camera.
UCLASS()
class AVideoSettingsTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AVideoSettingsTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Notes the settings' events, and what the world looked like when the apply announced its end.
UCLASS()
class UVideoSettingsListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnSettingsApplied();
	UFUNCTION()
	void OnGameOptionPostChanged(EGameOption GameOption);

	int32 AppliedCount = 0;
	FString ReflectionMethodWhenApplied;
	float CameraFovWhenApplied = 0.0f;
	TArray<EGameOption> PostChanged;

	// The camera read when the apply ends.
	UPROPERTY()
	TObjectPtr<UCameraComponent> Camera;
};
