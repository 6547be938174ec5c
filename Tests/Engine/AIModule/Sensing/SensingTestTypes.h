#pragma once

// Pawns, walls, a sensing controller and a recorder for the pawn sensing tests.

#include "CoreMinimal.h"
#include "AIController.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "PawnSensingComponent.h"

#include "SensingTestTypes.generated.h"

class UBoxComponent;
class UCapsuleComponent;
class UPawnNoiseEmitterComponent;

UCLASS()
class ASensingTestWall : public AActor
{
	GENERATED_BODY()

public:
	ASensingTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A pawn that carries a noise emitter.
UCLASS()
class ASensingTestPawn : public APawn
{
	GENERATED_BODY()

public:
	ASensingTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCapsuleComponent> Capsule;
	UPROPERTY()
	TObjectPtr<UPawnNoiseEmitterComponent> NoiseEmitter;
};

// Pawn sensing that does not look at pawns tagged "Unseen" (the kind of rule a game adds).
UCLASS()
class USensingTestTagFilteringComponent : public UPawnSensingComponent
{
	GENERATED_BODY()

public:
	bool ShouldCheckVisibilityOf(APawn* Pawn) const override;
};

// An AI controller sensing with a component of the class the test asks for.
UCLASS()
class ASensingTestController : public AAIController
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TObjectPtr<UPawnSensingComponent> Sensing;
};

// Hears a sensing component's events by UFUNCTION.
UCLASS()
class USensingTestRecorder : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UPawnSensingComponent& Sensing);

	UFUNCTION()
	void OnSeePawn(APawn* Pawn);
	UFUNCTION()
	void OnHearNoise(APawn* Instigator, const FVector& Location, float Volume);

	struct FHeard
	{
		TWeakObjectPtr<APawn> Instigator;
		FVector Location = FVector::ZeroVector;
		float Volume = 0.f;
		double Time = 0.0;
	};
	TArray<TWeakObjectPtr<APawn>> Seen;
	TArray<double> SeenTimes;
	TArray<FHeard> Heard;
	TWeakObjectPtr<UWorld> World;
};
