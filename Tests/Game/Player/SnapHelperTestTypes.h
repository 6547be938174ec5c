#pragma once

// What the snap helper tests put in the world: an AI character (AI component, AI movement, a body
// mesh whose anim instance really plays montages) possessed by an AI controller with a secondary
// move-to, montages of known lengths, and a listener that writes down the helper's events with the
// world time.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "Characters/AICharacter.h"
#include "UObject/Object.h"

#include "SnapHelperTestTypes.generated.h"

class ASnapHelper;
class UAIComponent;
class UAISndMoveToComponent;
class UAnimMontage;

namespace SnapHelperTest
{
// A montage of Seconds, kept for the whole test program.
UAnimMontage* Montage(const TCHAR* Name, float Seconds);
}

UCLASS()
class ASnapHelperTestController : public ABaseAIController
{
	GENERATED_BODY()

public:
	ASnapHelperTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAISndMoveToComponent> SecondaryMoveTo;
};

UCLASS()
class ASnapHelperTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	ASnapHelperTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UAIComponent> AI;
};

UCLASS()
class USnapHelperTestListener : public UObject
{
	GENERATED_BODY()

public:
	void Listen(ASnapHelper* Helper);

	UFUNCTION()
	void OnSnapInFinished();
	UFUNCTION()
	void OnSnapOutFinished();
	UFUNCTION()
	void OnStartMontageFinished();
	UFUNCTION()
	void OnEndMontageFinished();

	// "snapped in", "snapped out", "start montage finished", "end montage finished" with the time.
	TArray<TPair<FString, double>> Entries;
	// World time of the first entry named Name, -1 without one.
	double TimeOf(const FString& Name) const;

private:
	void Note(const TCHAR* Name);
	TWeakObjectPtr<ASnapHelper> Helper;
};
