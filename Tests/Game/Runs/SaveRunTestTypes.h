#pragma once

// A listener of the save manager's events for the save-run suite.

#include "CoreMinimal.h"
#include "Save/SaveTypes.h"
#include "UObject/Object.h"

#include "SaveRunTestTypes.generated.h"

UCLASS()
class USaveRunListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnSaving(ESavingStatus SavingStatus, ESaveType SaveType);

	TArray<ESavingStatus> Statuses;
};
