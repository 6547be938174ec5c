#pragma once

// UBTS_LookAtFollowingObject: while the pawn follows an actor (the selected object key), it looks
// at that actor, unless it moves within 110 degrees of the actor's facing, when the look-at lets go.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTS_LookAtFollowingObject.generated.h"

class ABaseAIController;
class AActor;
class APawn;

struct FBTLookAtFollowingObjectMemory
{
	APawn* Pawn = nullptr;
	AActor* FollowedActor = nullptr;
	ABaseAIController* Controller = nullptr;
};

UCLASS()
class UBTS_LookAtFollowingObject : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_LookAtFollowingObject(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTLookAtFollowingObjectMemory); }
	void InitializeFromAsset(UBehaviorTree& Asset) override;
	FString GetStaticDescription() const override;

	// The actor followed (an object key).
	UPROPERTY(EditAnywhere, Category = "LookAt")
	FBlackboardKeySelector FollowingObject;

	// Beyond this angle between the actor's facing and the pawn's velocity the pawn keeps looking.
	static constexpr float KeepLookingAboveDegrees = 110.f;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
