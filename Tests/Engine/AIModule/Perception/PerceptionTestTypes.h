#pragma once

// Actors, a controller and recorders the perception tests build their scenes from.

#include "CoreMinimal.h"
#include "AIController.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "GenericTeamAgentInterface.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AISenseConfig.h"
#include "Perception/AISense_Hearing.h"
#include "Perception/AISightTargetInterface.h"

#include "PerceptionTestTypes.generated.h"

class UBoxComponent;
class UCapsuleComponent;

// A solid box that blocks sight.
UCLASS()
class APerceptionTestWall : public AActor
{
	GENERATED_BODY()

public:
	APerceptionTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A pawn with a capsule and a team of its own (no controller needed to have one).
UCLASS()
class APerceptionTestPawn : public APawn, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	APerceptionTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetGenericTeamId(const FGenericTeamId& NewTeamID) override { TeamID = NewTeamID; }
	FGenericTeamId GetGenericTeamId() const override { return TeamID; }

	UPROPERTY()
	TObjectPtr<UCapsuleComponent> Capsule;

	FGenericTeamId TeamID;
};

// A pawn that answers the sight test itself with a fixed answer, counting the questions.
UCLASS()
class APerceptionSelfTestedPawn : public APerceptionTestPawn, public IAISightTargetInterface
{
	GENERATED_BODY()

public:
	bool CanBeSeenFrom(const FVector& ObserverLocation, FVector& OutSeenLocation, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
		const AActor* IgnoreActor = nullptr, const bool* bWasVisible = nullptr, int32* UserData = nullptr) const override;

	bool bAnswer = false;
	mutable int32 Questions = 0;
};

// An AI controller with a perception component, as the game's controllers make one.
UCLASS()
class APerceptionTestController : public AAIController
{
	GENERATED_BODY()

public:
	APerceptionTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Hears a perception component's events by UFUNCTION, with the world time of each.
UCLASS()
class UPerceptionTestRecorder : public UObject
{
	GENERATED_BODY()

public:
	struct FUpdate
	{
		TWeakObjectPtr<AActor> Actor;
		FAIStimulus Stimulus;
		double Time = 0.0;
	};

	void Listen(UAIPerceptionComponent& Component);

	UFUNCTION()
	void OnTargetPerceptionUpdated(AActor* Actor, FAIStimulus Stimulus);
	UFUNCTION()
	void OnTargetPerceptionForgotten(AActor* Actor);

	// Updates of one sense.
	int32 CountUpdates(FAISenseID Sense, bool bSensed) const;

	TArray<FUpdate> Updates;
	TArray<double> ForgottenTimes;
	TWeakObjectPtr<UWorld> World;
};

// A game-style hearing sense that takes over noise reporting: its handler sends every MakeNoise
// to the world's instance of this sense only.
UCLASS()
class UPerceptionTestReplacementHearing : public UAISense_Hearing
{
	GENERATED_BODY()

public:
	void RegisterMakeNoiseDelegate() override;

	static void HandleMakeNoise(AActor* NoiseMaker, float Loudness, APawn* NoiseInstigator, const FVector& NoiseLocation, float MaxRange, FName Tag);
	static int32 NoisesHandled;
};

// A sense that counts its updates and asks for the next one after Interval seconds.
UCLASS()
class UPerceptionTestTimedSense : public UAISense
{
	GENERATED_BODY()

public:
	float Interval = 0.25f;
	TArray<double> UpdateTimes;

protected:
	float Update() override;
};

UCLASS()
class UPerceptionTestTimedSenseConfig : public UAISenseConfig
{
	GENERATED_BODY()

public:
	TSubclassOf<UAISense> GetSenseImplementation() const override { return UPerceptionTestTimedSense::StaticClass(); }
};
