#pragma once

// UAISndMoveToComponent: the AI's secondary move-to, the small repositioning moves the controller
// makes besides its main movement. Any set blocking reason holds its requests back; they resume
// when the last one is cleared.

#include "CoreMinimal.h"
#include "AI/BlockSecondaryMoveToReason.h"
#include "Components/ActorComponent.h"

#include "AISndMoveToComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAISndMoveToComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAISndMoveToComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sets (bState) or clears one reason.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetBlockSecondaryMoveToRequests(bool bState, EBlockSecondaryMoveToReason Reason);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	bool AreSecondaryMoveToRequestsBlocked() const { return BlockReasons.Num() > 0; }

	bool IsBlockedFor(EBlockSecondaryMoveToReason Reason) const { return BlockReasons.Contains(Reason); }

private:
	TArray<EBlockSecondaryMoveToReason> BlockReasons;
};
