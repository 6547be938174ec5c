#pragma once

// A character to talk to, with its dialogue interaction component, and a listener of the levels
// the game mode is asked to go to.

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "UObject/Object.h"

#include "UIManagerTestTypes.generated.h"

class UCameraComponent;
class UDialogueInteractiveComponent;

UCLASS()
class AUIManagerTestSpeaker : public ACharacter
{
	GENERATED_BODY()

public:
	AUIManagerTestSpeaker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UCameraComponent> Camera;

	UPROPERTY()
	TObjectPtr<UDialogueInteractiveComponent> Dialogue;
};

UCLASS()
class UUIManagerTestLevelListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnGoToTheLevel(FName LevelName) { Levels.Add(LevelName); }

	TArray<FName> Levels;
};
