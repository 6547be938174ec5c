#pragma once

// UBTS_LookAt: keeps the AI looking at its current target's aim point (or the target itself) while
// it is seen, else at the target's last known location, within the look-at range. The blackboard's
// "LookAtSuccessful" says whether the head reached it.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"

#include "BTS_LookAt.generated.h"

struct FBTLookAtMemory
{
	bool bLastSuccessful = true;
	bool bLookAtActive = false;
	bool bOutOfRange = false;
};

UCLASS()
class UBTS_LookAt : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_LookAt(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTLookAtMemory); }

	// The head goes back when the branch ends (while the AI lives).
	UPROPERTY(EditAnywhere, Category = "LookAt")
	bool bResetLookAt = true;

	// A target outside the look-at range (widened by LookAtRangeOffset) makes the head let go
	// until the target is back inside.
	UPROPERTY(EditAnywhere, Category = "LookAt")
	bool bResetLookAtOnTargetsNotInLookAtRange = false;

	// Degrees.
	UPROPERTY(EditAnywhere, Category = "LookAt")
	float LookAtRangeOffset = 10.f;

	UPROPERTY(EditAnywhere, Category = "LookAt")
	bool bDrawDebug = false;

	// The target's aim point rather than the target actor.
	UPROPERTY(EditAnywhere, Category = "LookAt")
	bool bLookAtLocation = true;

	static constexpr const TCHAR* LookAtSuccessfulKey = TEXT("LookAtSuccessful");

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
