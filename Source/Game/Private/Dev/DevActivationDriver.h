#pragma once

// ADevActivationDriver: the player's walk and the level script of the activation development map.
// It moves the player pawn from Start to End in steps, past AI characters near and far, and takes
// the objective of ObjectiveClass through activation, a stage, a target and completion; it logs
// every switch of an activation component with its actor and reason, and the objective events in
// order with the telemetry records they sent.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "DevActivationDriver.generated.h"

class AObjective;

UCLASS()
class ADevActivationDriver : public AActor
{
	GENERATED_BODY()

public:
	ADevActivationDriver(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, Category = "Dev")
	FVector Start = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Dev")
	FVector End = FVector::ZeroVector;

	// Seconds the walk from Start to End takes.
	UPROPERTY(EditAnywhere, Category = "Dev")
	float WalkSeconds = 6.f;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TSubclassOf<AObjective> ObjectiveClass;

	// The objective's target (placed on the map).
	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<AActor> ObjectiveTarget;

	UFUNCTION()
	void OnActivated(AActor* Actor);
	UFUNCTION()
	void OnDeactivated(AActor* Actor);
	UFUNCTION()
	void OnObjectiveActivated(AObjective* Objective);
	UFUNCTION()
	void OnObjectiveCompleted(AObjective* Objective);
	UFUNCTION()
	void OnObjectiveTracked(AObjective* Objective, bool bTracked);
	UFUNCTION()
	void OnObjectiveStageChanged(AObjective* Objective, int32 OldStage, int32 NewStage);
	UFUNCTION()
	void OnObjectiveTrackedActorsChanged(AObjective* Objective);

private:
	void LogSwitch(AActor* Actor, const TCHAR* What) const;
	void LogObjective(const FString& What);
	// Runs the objective's next scripted step (one per second of the walk).
	void RunObjectiveStep(int32 Step);

	float Elapsed = 0.f;
	int32 NextObjectiveStep = 0;
	int32 TelemetryLogged = 0;
};
