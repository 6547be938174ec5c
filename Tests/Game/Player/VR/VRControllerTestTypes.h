#pragma once

// Classes the VR controller tests build their worlds from: a player character that carries scripted
// camera moves itself (answering the cinematic question as told and noting every question), the
// game mode with the VR controller, and a listener of the pause announcement.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Player/FPPCharacter.h"
#include "Player/VR/VRPlayerCinematicInterface.h"

#include "VRControllerTestTypes.generated.h"

struct FCinematicQuestion
{
	bool bEnable = false;
	TWeakObjectPtr<AActor> NewTarget;
	TWeakObjectPtr<UUserWidget> MovieWidget;
};

UCLASS()
class AVRCinematicTestCharacter : public AFPPCharacter, public IVRPlayerCinematicInterface
{
	GENERATED_BODY()

public:
	EVRCinematicStatus OnVRCinematicMode_Implementation(bool bEnable, AActor* NewTarget, UUserWidget* MovieWidget) override
	{
		Questions.Add({ bEnable, NewTarget, MovieWidget });
		return bEnable ? AnswerToEnable : AnswerToDisable;
	}

	EVRCinematicStatus AnswerToEnable = EVRCinematicStatus::CS_Enable;
	EVRCinematicStatus AnswerToDisable = EVRCinematicStatus::CS_Disable;
	TArray<FCinematicQuestion> Questions;
};

// What carries the view along waypoints: a bare actor with a root to attach.
UCLASS()
class AVRWaypointFollowTestActor : public AActor
{
	GENERATED_BODY()

public:
	AVRWaypointFollowTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AVRControllerTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AVRControllerTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	// After the platform's controller class from the config: the VR one.
	void PostInitProperties() override;
};

UCLASS()
class UVRPauseListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnSetPause(bool bPaused) { Broadcasts.Add(bPaused); }

	TArray<bool> Broadcasts;
};
