#pragma once

// ADevStoryRunner: runs the story of the story development map once, on its first frame: every
// condition and instruction the world's story database loaded, in load order, each through its
// own story object against the database's global variables, then the instructions named by
// ScriptKeys (scripts whose text only the story export holds). The log lists each result and
// each change notification of the variable sets, with the variable's full name.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DevStoryRunner.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevStory, Log, All);

class UArticyVariable;

UCLASS()
class ADevStoryRunner : public AActor
{
	GENERATED_BODY()

public:
	ADevStoryRunner(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	// Instruction keys run after the story objects, as "0x" and eight hexadecimal digits.
	UPROPERTY(EditAnywhere, Category = "Story")
	TArray<FString> ScriptKeys;

	// What the run did, for the log's last line and for tests.
	UPROPERTY(VisibleInstanceOnly, Category = "Story")
	int32 ConditionsRun = 0;
	UPROPERTY(VisibleInstanceOnly, Category = "Story")
	int32 InstructionsRun = 0;
	UPROPERTY(VisibleInstanceOnly, Category = "Story")
	int32 NotificationsHeard = 0;

	UFUNCTION()
	void OnStoryVariableChanged(UArticyVariable* Variable);

private:
	void RunStory();
};
