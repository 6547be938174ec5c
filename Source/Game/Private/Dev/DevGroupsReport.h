#pragma once

// ADevGroupsReport: the report of the AI groups development map. At begin play it gives the allies'
// group its lines, and every second a member with no target asks its group for one (as the
// squad's behaviour trees will); it logs which leader each AI joined, each change of an AI's current target
// (so an enemy shared through the group shows up at every member), every line the talk manager
// starts with its speaker, each death and each body the dead-body cleaner removes.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"

#include "DevGroupsReport.generated.h"

class ABaseAIController;
class APawn;
class USoundBase;

UCLASS()
class ADevGroupsReport : public AActor
{
	GENERATED_BODY()

public:
	void BeginPlay() override;

	// The group whose members get the cues below.
	UPROPERTY(EditAnywhere, Category = "Dev")
	FName GroupTag = TEXT("GROUP_Allies");

	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<USoundBase> TargetSpottedCue;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<USoundBase> TargetCombatCue;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<USoundBase> ManDownCue;

	// Seconds between two rounds of members without a target asking their group.
	UPROPERTY(EditAnywhere, Category = "Dev")
	float AskInterval = 1.f;

	UFUNCTION()
	void OnTalkBegin(AActor* Actor);

	UFUNCTION()
	void OnPawnDeath(APawn* Pawn);

	UFUNCTION()
	void OnBodyEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason);

private:
	void Follow();
	void ReportTargets();
	void AskGroupsForTargets();

	FTimerHandle TargetsTimer;
	FTimerHandle AskTimer;
	TMap<TWeakObjectPtr<ABaseAIController>, TWeakObjectPtr<APawn>> LoggedTargets;
	TSet<TWeakObjectPtr<AActor>> DeadBodies;
};
