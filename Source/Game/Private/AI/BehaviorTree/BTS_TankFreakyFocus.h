#pragma once

// UBTS_TankFreakyFocus: the tracked heavy machine now and then turns one gun and that side's
// searchlight to a second target near where its body looks, and fires that gun at it with
// imperfect aim, until the focus time runs out or the target leaves the body's view.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTS_TankFreakyFocus.generated.h"

class AActor;
class ASkarnTank;
class ASkarnTankController;

struct FBTTankFreakyFocusMemory
{
	ASkarnTankController* Controller = nullptr;
	ASkarnTank* Tank = nullptr;
	TWeakObjectPtr<AActor> FocusTarget;
	float Timer = 0.f;
	bool bFocusing = false;
	// True: the left gun.
	bool bLeftSide = false;
};

UCLASS()
class UBTS_TankFreakyFocus : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_TankFreakyFocus(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTTankFreakyFocusMemory); }

	// Seconds between focuses.
	UPROPERTY(EditAnywhere, Category = "Focus")
	float IdleTime = 5.f;
	UPROPERTY(EditAnywhere, Category = "Focus")
	float IdleTimeDeviation = 2.f;
	// Seconds a focus lasts.
	UPROPERTY(EditAnywhere, Category = "Focus")
	float FocusTime = 18.f;
	UPROPERTY(EditAnywhere, Category = "Focus")
	float FocusTimeDeviation = 7.f;
	// Degrees from the body's look a second target may be to be taken.
	UPROPERTY(EditAnywhere, Category = "Focus")
	float AcceptanceDegreesThreshold = 45.f;
	// Degrees from the body's look at which the focus is lost.
	UPROPERTY(EditAnywhere, Category = "Focus")
	float LoosingFocusThreshold = 60.f;
	// Seconds before the first focus.
	UPROPERTY(EditAnywhere, Category = "Focus")
	float StartingIdleTime = 10.f;

	// The focus gun fires once the target is within this cosine (3.5 degrees) of its aim.
	static constexpr float FireConeCos = 0.9981348f;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

private:
	void TryStartFocus(FBTTankFreakyFocusMemory& Memory) const;
	// The side's gun back to the AI; bNewIdle draws the next idle time.
	void StopFocus(FBTTankFreakyFocusMemory& Memory, bool bNewIdle) const;
};
