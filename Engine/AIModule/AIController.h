#pragma once

// AAIController: the controller of a pawn the game drives. It moves the pawn along navigation
// paths through its path-following component and turns it towards what it focuses on.

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "AITypes.h"
#include "GenericTeamAgentInterface.h"
#include "GameFramework/Controller.h"
#include "Navigation/PathFollowingComponent.h"
#include "Perception/AIPerceptionListenerInterface.h"
#include "Templates/SubclassOf.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIController.generated.h"

class APawn;
class UAIPerceptionComponent;
class UBehaviorTree;
class UBlackboardComponent;
class UBlackboardData;
class UBrainComponent;
class UNavigationQueryFilter;
struct FPathFindingQuery;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FAIMoveCompletedSignature, FAIRequestID, RequestID, EPathFollowingResult::Type, Result);

// What the controller looks at, one slot per focus priority.
struct FFocusKnowledge
{
	struct FFocusItem
	{
		TWeakObjectPtr<AActor> Actor;
		FVector Position = FAISystem::InvalidLocation;
	};

	TArray<FFocusItem> Priorities;
};

UCLASS()
class AAIController : public AController, public IAIPerceptionListenerInterface, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	AAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Actor ----

	void Tick(float DeltaSeconds) override;
	void Reset() override;

	// Sight along the visibility channel from ViewPoint (the pawn's eyes by default) to Other's
	// target point; for pawns and capsule-rooted actors also to the head and the nearer sides,
	// pawns up to 80 m away, other actors up to 20 m. bAlternateChecks splits the extra traces
	// between calls (head on one call, sides on the next).
	bool LineOfSightTo(const AActor* Other, FVector ViewPoint = FVector(ForceInit), bool bAlternateChecks = false) const override;

	// Skips the side traces of LineOfSightTo.
	UPROPERTY(EditAnywhere, Category = "AI")
	uint8 bSkipExtraLOSChecks : 1;

	// Which half of the extra sight traces the next alternating LineOfSightTo runs.
	mutable uint8 bLOSflag : 1;

	// ---- Moves ----

	// Moves to Dest. AcceptanceRadius below zero takes the path-following component's default;
	// bStopOnOverlap counts the pawn's radius in the reach test.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (AdvancedDisplay = "bStopOnOverlap,bCanStrafe,bAllowPartialPath"))
	EPathFollowingRequestResult::Type MoveToLocation(const FVector& Dest, float AcceptanceRadius = -1, bool bStopOnOverlap = true,
		bool bUsePathfinding = true, bool bProjectDestinationToNavigation = false, bool bCanStrafe = true,
		TSubclassOf<UNavigationQueryFilter> FilterClass = {}, bool bAllowPartialPath = true);

	// Moves to Goal and keeps after it while it moves.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (AdvancedDisplay = "bStopOnOverlap,bCanStrafe,bAllowPartialPath"))
	EPathFollowingRequestResult::Type MoveToActor(AActor* Goal, float AcceptanceRadius = -1, bool bStopOnOverlap = true,
		bool bUsePathfinding = true, bool bCanStrafe = true, TSubclassOf<UNavigationQueryFilter> FilterClass = {},
		bool bAllowPartialPath = true);

	// Finds a path for MoveRequest and starts following it. A request that cannot start answers
	// Failed and its move finishes at once as Invalid; one already at its goal answers
	// AlreadyAtGoal and finishes at once as Success.
	virtual FPathFollowingRequestResult MoveTo(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr* OutPath = nullptr);

	// Hands a found path to the path-following component; returns the move's id.
	virtual FAIRequestID RequestMove(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr Path);
	// Fills Query for MoveRequest from the pawn's location; false without navigation data.
	virtual bool BuildPathfindingQuery(const FAIMoveRequest& MoveRequest, FPathFindingQuery& OutQuery) const;
	// A path for MoveRequest: found on the navigation data, or straight to the goal without
	// pathfinding. OutPath stays null when there is none.
	virtual void FindPathForMoveRequest(const FAIMoveRequest& MoveRequest, FPathFindingQuery& Query, FNavPathSharedPtr& OutPath) const;

	// Aborts the current move.
	void StopMovement() override;

	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	EPathFollowingStatus::Type GetMoveStatus() const;
	// The current move follows a path that stops short of its goal.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	bool HasPartialPath() const;
	// Where the pawn is heading on its path now.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	FVector GetImmediateMoveDestination() const;
	// A move is being followed (or waits for its path, or is paused).
	bool IsFollowingAPath() const override;
	// Switches the path-following component's block detection.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	void SetMoveBlockDetection(bool bEnable);

	// A move of the path-following component ended; broadcasts ReceiveMoveCompleted.
	virtual void OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result);

	UPROPERTY(BlueprintAssignable)
	FAIMoveCompletedSignature ReceiveMoveCompleted;

	UPathFollowingComponent* GetPathFollowingComponent() const { return PathFollowingComponent; }
	TSubclassOf<UNavigationQueryFilter> GetDefaultNavigationFilterClass() const { return DefaultNavigationFilterClass; }

	// The pawn's bottom: where navigation places it.
	FVector GetNavAgentLocation() const;
	// True while path updates (repaths, tasks refreshing their moves) should wait.
	virtual bool ShouldPostponePathUpdates() const { return false; }

	// ---- Perception and team ----

	// The component that perceives for this controller (none unless a subclass makes one).
	UAIPerceptionComponent* GetPerceptionComponent() override { return PerceptionComponent; }
	UAIPerceptionComponent* GetAIPerceptionComponent() const { return PerceptionComponent; }
	void SetPerceptionComponent(UAIPerceptionComponent& InPerceptionComponent);

	void SetGenericTeamId(const FGenericTeamId& NewTeamID) override { TeamID = NewTeamID; }
	FGenericTeamId GetGenericTeamId() const override { return TeamID; }

	// ---- Focus ----

	// Looks at a point (invalid location clears the slot).
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void SetFocalPoint(FVector NewFocus, EAIFocusPriority::Type InPriority = EAIFocusPriority::Gameplay);
	// Looks at an actor while it lives (null clears the slot).
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void SetFocus(AActor* NewFocus, EAIFocusPriority::Type InPriority = EAIFocusPriority::Gameplay);
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void ClearFocus(EAIFocusPriority::Type InPriority);

	// The point of the highest set slot (FAISystem::InvalidLocation when none).
	UFUNCTION(BlueprintCallable, Category = "AI")
	FVector GetFocalPoint() const;
	FVector GetFocalPointForPriority(EAIFocusPriority::Type InPriority) const;
	// The actor of the highest set slot, if that slot holds an actor.
	UFUNCTION(BlueprintCallable, Category = "AI")
	AActor* GetFocusActor() const;
	AActor* GetFocusActorForPriority(EAIFocusPriority::Type InPriority) const;
	// Where on an actor to look.
	virtual FVector GetFocalPointOnActor(const AActor* Actor) const;

	// Turns the control rotation (and the pawn, with bUpdatePawn) towards the focal point.
	virtual void UpdateControlRotation(float DeltaTime, bool bUpdatePawn = true);

	// ---- Logic (behaviour tree and blackboard) ----

	// Starts BTAsset looped on the controller's behaviour tree component (made on first use),
	// with a blackboard of the tree's asset; false without a tree or when the blackboard fails.
	virtual bool RunBehaviorTree(UBehaviorTree* BTAsset);
	// Makes (or re-initializes) the blackboard component for BlackboardAsset.
	bool UseBlackboard(UBlackboardData* BlackboardAsset, UBlackboardComponent*& BlackboardComponent);
	// Lays out the blackboard and puts the pawn into its self key.
	virtual bool InitializeBlackboard(UBlackboardComponent& BlackboardComp, UBlackboardData& BlackboardAsset);

	UBrainComponent* GetBrainComponent() const { return BrainComponent; }
	UBlackboardComponent* GetBlackboardComponent() const { return Blackboard; }

	// The logic running the pawn (a behaviour tree component).
	UPROPERTY(BlueprintReadWrite, Category = "AI")
	TObjectPtr<UBrainComponent> BrainComponent;

	UPROPERTY(BlueprintReadOnly, Category = "AI")
	TObjectPtr<UBlackboardComponent> Blackboard;

	// Losing the pawn stops the logic.
	UPROPERTY(EditAnywhere, Category = "AI")
	uint8 bStopAILogicOnUnposses : 1;

	// Without a focus, the control rotation follows the pawn.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	uint8 bSetControlRotationFromPawnOrientation : 1;

	// The current move may strafe (set from the last move request).
	UPROPERTY(BlueprintReadWrite, Category = "AI")
	uint8 bAllowStrafe : 1;

protected:
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

	UPROPERTY(VisibleDefaultsOnly, Category = "AI")
	TObjectPtr<UPathFollowingComponent> PathFollowingComponent;

	// Filter of moves that ask for none.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "AI")
	TSubclassOf<UNavigationQueryFilter> DefaultNavigationFilterClass;

	FFocusKnowledge FocusInformation;

	UPROPERTY(VisibleDefaultsOnly, Category = "AI")
	TObjectPtr<UAIPerceptionComponent> PerceptionComponent;

	FGenericTeamId TeamID;

};
