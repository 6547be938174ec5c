#pragma once

// The cheats' test scene: a world of the player test game mode, whose HUD widget, chip and message
// target answer their blueprint events as content classes would, recording
// what they were given; the client messages of the player controller are captured.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "Debug/MessageHandlingInterface.h"
#include "GameFramework/Actor.h"
#include "GameplayEffect.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"
#include "Logging/ScopedLogCapture.h"
#include "PlayerTestGameMode.h"
#include "TestWorld.h"

#include "CheatsTestTypes.generated.h"

class AFPPCharacter;
class AMyGameState;
class AMyPlayerController;
class UBackpack;
class UBoxComponent;
class UHUDWidget;
class UPlayerProgressionManager;

// A box that blocks every trace; Message reaches it through the interface.
UCLASS()
class ACheatsTestTarget : public AActor, public IMessageHandlingInterface
{
	GENERATED_BODY()

public:
	ACheatsTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// An effect that stays on its target, so an application can be counted.
UCLASS()
class UCheatsTestLastingEffect : public UGameplayEffect
{
	GENERATED_BODY()

public:
	UCheatsTestLastingEffect();
};

// A story vocabulary with one approval number, so approval points have somewhere to go.
UCLASS()
class UCheatsTestApprovalVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCheatsTestApprovalVariables();

	UPROPERTY()
	TObjectPtr<UArticyInt> Mira;
};

UCLASS()
class UCheatsTestGlobalVariables : public UArticyGlobalVariables
{
	GENERATED_BODY()

public:
	UCheatsTestGlobalVariables();

	UPROPERTY()
	TObjectPtr<UCheatsTestApprovalVariables> Approval;
};

// What the blueprint events of the scene's classes received, in order: "Event" or "Event(args)".
struct FCheatsEventLog
{
	static TArray<FString>& Get();
	static int32 Count(const FString& Entry);
};

class FCheatsScene
{
public:
	FCheatsScene();

	AMyPlayerController* GetPlayer() const;
	AFPPCharacter* GetCharacter() const;
	AMyGameState* GetState() const;
	APlayerTestMyGameMode* GetMode() const;
	UBackpack* GetBackpack() const;
	UPlayerProgressionManager* GetProgression() const;
	UHUDWidget* GetHUD() const;

	// Runs a console line on the player controller; the client messages it gave.
	TArray<FString> Run(const FString& Command);

	// A target box of half size Extent at Location.
	ACheatsTestTarget* PlaceTarget(const FVector& Location, const FVector& Extent);

	// Classes made at run time that answer the blueprint events into FCheatsEventLog.
	static UClass* RecordingGameModeClass();
	static UClass* RecordingHUDClass();
	static UClass* RecordingChipClass();
	static UClass* RecordingTargetClass();

	FTestWorld World;

private:
	FScopedLogCapture Capture;
};
