#pragma once

// UDevDeathsWatch: hears one victim of the deaths map start and finish its death strategy, reach
// a critical state and die, for its director.

#include "Characters/Components/AI/AIEnums.h"
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevDeathsWatch.generated.h"

class ADevDeathsDirector;
class APawn;

UCLASS()
class UDevDeathsWatch : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnStrategyBegin();

	UFUNCTION()
	void OnStrategyFinished();

	UFUNCTION()
	void OnCriticalState(EAICriticallyDamaged CriticallyDamaged);

	UFUNCTION()
	void OnDeath(APawn* Pawn);

	TWeakObjectPtr<ADevDeathsDirector> Director;
	TWeakObjectPtr<APawn> Victim;
	int32 KillIndex = INDEX_NONE;
	bool bBegun = false;
	bool bCritical = false;
	bool bBoostReportPending = false;
	// Where the victim stood when it was shot.
	FVector ShotAt = FVector::ZeroVector;
};

