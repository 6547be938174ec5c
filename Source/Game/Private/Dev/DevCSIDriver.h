#pragma once

// ADevCSIDriver: plays a crime scene of a development map as a player would: it enters the scene,
// turns its camera onto each clue in turn (through the player controller's look input), switches
// detective mode on to scan it, and lifts a block the way a level script would. It writes down
// each state the scene passes through and the scene's end.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"

#include "DevCSIDriver.generated.h"

class ACSIInitializer;
class AInvestigationHelper;

DECLARE_LOG_CATEGORY_EXTERN(LogDevCSIDriver, Log, All);

UCLASS(Blueprintable)
class ADevCSIDriver : public AActor
{
	GENERATED_BODY()

public:
	ADevCSIDriver(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<ACSIInitializer> Scene;

	// Seconds from the start of play until the player enters the scene.
	UPROPERTY(EditAnywhere, Category = "Dev")
	float EnterDelay = 1.0f;

	// How fast the camera is turned, degrees per second.
	UPROPERTY(EditAnywhere, Category = "Dev")
	float TurnSpeed = 60.0f;

	// Seconds a block is left in place before it is lifted.
	UPROPERTY(EditAnywhere, Category = "Dev")
	float UnblockDelay = 1.0f;

	void Tick(float DeltaSeconds) override;

	// The scene's state in the words of its state table.
	static FString DescribeState(const ACSIInitializer& Scene);

protected:
	void BeginPlay() override;

private:
	UFUNCTION()
	void OnStarted();
	UFUNCTION()
	void OnFinished(ACSIInitializer* FinishedScene);

	void Enter();
	void Unblock();
	AInvestigationHelper* NextClue() const;
	// Turns the camera towards Clue by at most MaxStep degrees; true once it looks at it.
	bool TurnTowards(const AInvestigationHelper& Clue, float MaxStep);
	double Now() const;

	FString LastState;
	TObjectPtr<AInvestigationHelper> AimedClue;
	FTimerHandle EnterTimer;
	FTimerHandle UnblockTimer;
};
