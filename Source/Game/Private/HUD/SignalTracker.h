#pragma once

// USignalTracker: the blueprint base of a progress display (a radio call's countdown); whoever
// drives it writes the step reached into Progress.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "SignalTracker.generated.h"

UCLASS(Blueprintable)
class USignalTracker : public UUserWidget
{
	GENERATED_BODY()

public:
	USignalTracker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadWrite, Category = "Signal")
	int32 Progress = 0;
};
