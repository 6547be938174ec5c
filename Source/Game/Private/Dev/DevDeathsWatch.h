#pragma once

// UDevDeathsWatch: hears one victim of the deaths map start and finish its death strategy, for
// its director.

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

	TWeakObjectPtr<ADevDeathsDirector> Director;
	TWeakObjectPtr<APawn> Victim;
	int32 KillIndex = INDEX_NONE;
	bool bBegun = false;
};

