#pragma once

// An object with console Exec functions, the way cheat managers and controllers declare them.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "ConsoleExecTestObjects.generated.h"

UCLASS()
class UConsoleExecTarget : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(Exec)
	void GiveAmmo(int32 Amount, float Scale);

	UFUNCTION(Exec)
	void Say(const FString& Message);

	// Callable from code, but not from the console.
	UFUNCTION(BlueprintCallable)
	void ResetProgress();

	int32 AmmoGiven = 0;
	float LastScale = 0.f;
	FString LastMessage;
	bool bProgressReset = false;
};
