#pragma once

// UBTT_MyMoveTo: the engine move-to with the AI's movement settings from the blackboard: an
// acceptance radius with a random spread, orientation to movement, curve turning, a movement
// style held as an override while the task runs, slowing down near the goal, a request-only mode
// (the tree goes on while the pawn walks), the goal handed to the pawn's smooth movement, and
// flying moves that record their goal on the flying path following. While the AI's waypoint
// system drives the pawn the task succeeds at once. The node is shared by every tree that runs it:
// what one AI resolves lives in its node memory.

#include "CoreMinimal.h"
#include "AI/BehaviorTree/SmoothMoveToInterface.h"
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"
#include "Characters/Components/Locomotion/MovementEnums.h"
#include "Player/Context/PlayerContextTypes.h"

#include "BTT_MyMoveTo.generated.h"

class ABaseAIController;

struct FBTMyMoveToTaskMemory : public FBTMoveToTaskMemory
{
	bool bOnlyRequest = false;
	// The pawn moves with the floating movement component; never cleared.
	bool bFlyingMove = false;
	float SavedMaxSpeedRunning = 0.f;
	// An EMovementStyle: the style the last settings pass applied.
	int32 AppliedMovementStyle = int32(EMovementStyle::DEFAULT);
	// This AI's acceptance radius: the authored or keyed one, spread at random on each pass.
	float AcceptableRadius = 0.f;
	// The flying component's filter once a flying pass has run (the node's own until then).
	TSubclassOf<UNavigationQueryFilter> FilterClass;
};

UCLASS()
class UBTT_MyMoveTo : public UBTTask_MoveTo, public ISmoothMoveToInterface
{
	GENERATED_BODY()

public:
	UBTT_MyMoveTo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	uint32 GetInstanceMemorySize() const override { return sizeof(FBTMyMoveToTaskMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit InitType) const override;
	void CleanupMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryClear CleanupType) const override;
	FString GetStaticDescription() const override;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBAcceptableRadius;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBRadiusRandomDeviation;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBOrientRotationToMovement;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBEnableCurveTurning;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBCurveTurningMultiplier;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBMovementStyle;

	// Leaves the movement component's orient-to-movement flag to the controller.
	UPROPERTY(EditAnywhere, Category = "Movement")
	bool bAutoDeduceOrientRotationToMovement = false;

	UPROPERTY(EditAnywhere, Category = "Movement")
	bool bOrientRotationToMovement = true;

	UPROPERTY(EditAnywhere, Category = "Movement")
	ESwitchWithDefault EnableCurveTurning = ESwitchWithDefault::DEFAULT;

	UPROPERTY(EditAnywhere, Category = "Movement")
	float CurveTurningMultiplier = 1.f;

	// Finishes right after the move is requested; the pawn keeps walking.
	UPROPERTY(EditAnywhere, Category = "Movement")
	bool bOnlyRequest = false;

	// Flying moves: the goal is projected onto navigation and written back to the target key.
	UPROPERTY(EditAnywhere, Category = "Movement")
	bool bProjectPointToNavigation = true;

	UPROPERTY(EditAnywhere, Category = "Movement")
	EMovementStyle MovementStyle = EMovementStyle::DEFAULT;

	// Half-width of the random change of the acceptance radius.
	UPROPERTY(EditAnywhere, Category = "Movement")
	float RadiusRandomDeviation = 0.f;

	UPROPERTY(EditAnywhere, Category = "Movement")
	bool bSlowDownNearFinish = false;

	// The running speed at the goal tends to the saved speed divided by this.
	UPROPERTY(EditAnywhere, Category = "Movement")
	float SlowDownMultiplier = 1.5f;

	UPROPERTY(EditAnywhere, Category = "Movement")
	float SlowDownStartDistance = 200.f;

	UPROPERTY(EditAnywhere, Category = "Movement")
	bool bStopMovementAfterReachingDestination = false;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void OnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult) override;
	void AdjustMoveRequest(FAIMoveRequest& MoveReq, const uint8* NodeMemory) const override;

	// Reads the keyed settings and applies them to the pawn's movement; writes only node memory.
	void ApplySettings(UBehaviorTreeComponent& OwnerComp, FBTMyMoveToTaskMemory& Memory, ABaseAIController& Controller) const;
	// Steps 2 to 5 of the execution, shared with the direct variant.
	EBTNodeResult::Type StartMove(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, ABaseAIController& Controller);
	// Speed and style back as they were before the task.
	void RestoreMovement(UBehaviorTreeComponent& OwnerComp, const FBTMyMoveToTaskMemory& Memory) const;

	static ABaseAIController* GetController(const UBehaviorTreeComponent& OwnerComp);
	static bool IsWaypointSystemDriving(ABaseAIController& Controller);
};
