#pragma once

// UAIComponent: the AI pawn's own AI data: its copy of the tuning record, its team, its attitude
// (with one request per attitude source), its sensing stance, whether it follows the player, its
// patrol state and the controller that possesses it. Team, attitude, stance and waypoint-leave
// changes reach the controller, behaviour trees and Blueprints only through its delegates. It
// also hands the pawn's body to the dead-body cleaner after death.

#include "CoreMinimal.h"
#include "AI/AIGroupLeader.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/AI/AIProperties.h"
#include "Components/ActorComponent.h"
#include "Delegates/DelegateCombinations.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIComponent.generated.h"

class AController;
class APawn;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FLeaveWaypoint);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAIAttitudeChanged, EAIAttitude, Attitude);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnSensingStanceChanged, EStance, OldStance, EStance, NewStance);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTeamChangedDelegate, APawn*, Pawn);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnAICachedControllerChanged, AController* /*Controller*/);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// Sources of attitude requests; 1 and 3 (the waypoints use 3) may lower a READY pawn's attitude.
	static constexpr int32 NumAttitudeSources = 4;

	UAIComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	// ---- Team ----

	// The new team for the pawn's controller too, with the game's attitude rule installed.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void ChangeTeam(EAITeamIdByType NewTeamType);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	EAITeamIdByType GetTeamID() const { return AIParams.TeamType; }

	// ---- Attitude ----

	// A plain request: every source request is cleared; DEFAULT changes nothing.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetAttitude(EAIAttitude Attitude);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	EAIAttitude GetAttitude() const { return AIParams.AiAttitude; }

	// A request of one source (0-3); with bResetAll it clears every source and is taken as asked.
	void SetAttitudeFromSource(EAIAttitude Attitude, int32 Source, bool bResetAll);
	// DEFAULT for a source without a request (or out of range).
	EAIAttitude GetAttitudeFromSource(int32 Source) const;
	bool IsNotAggressive() const;
	// Forbidding relaxing makes a relaxed or ready pawn aggressive again.
	void SetCanRelax(bool bCanRelax);

	UPROPERTY(BlueprintAssignable, Category = "AI")
	FOnAIAttitudeChanged OnAttitudeChanged;

	// ---- Stance ----

	// Announced before it is stored; DEFAULT and the current stance change nothing.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetStance(EStance Stance);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	EStance GetStance() const { return AIParams.Stance; }

	UPROPERTY(BlueprintAssignable, Category = "AI")
	FOnSensingStanceChanged OnSensingStanceChanged;

	// ---- Following, waypoints and patrol ----

	// A friendly AI's controller starts or stops following the player.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetIsFollowingPlayer(bool ShouldFollowPlayer);

	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetWaypointSystem(EWaypointSystem NewWaypointSystem);

	UFUNCTION(BlueprintCallable, Category = "AI")
	void EnableCanBeDamagedByFriendly(bool bEnable);

	// The waypoint the pawn waits at may be left: announced, written to the blackboard, and a
	// waypoint waiting for this event is finished.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void LeaveWaypoint();

	void SetPatrolState(EPatrolState State);
	EPatrolState GetPatrolState() const { return CurrentPatrolState; }

	UPROPERTY(BlueprintAssignable, Category = "AI")
	FLeaveWaypoint OnLeaveWaypoint;

	UPROPERTY(BlueprintReadOnly, Category = "AI")
	bool bIsFollowingPlayer = false;

	// ---- Body and removal ----

	// Removes the pawn at once.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void DestroyAI();

	// Hands the dead pawn to the dead-body cleaner (not before begin play, not while destroyed).
	UFUNCTION()
	void CleanBodyAfterDeath();

	// ---- Tuning record and controller ----

	// The whole record at once, then the initialisation steps again.
	void SetAIParams(const FAIProperties& Params);

	// Called on possession (the new controller) and unpossession (null).
	void SetCachedController(AController* Controller);
	AController* GetCachedController() const { return CachedController.Get(); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	FAIProperties AIParams;

	UPROPERTY(BlueprintAssignable, Category = "AI")
	FOnTeamChangedDelegate OnChangeTeam;

	// The leader class a group of this pawn is led by.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Group")
	TSubclassOf<AAIGroupLeader> GroupLeaderClass;

	// With the new controller whenever a valid one is cached; with the previous one when cleared.
	FOnAICachedControllerChanged OnCachedControllerSet;
	FOnAICachedControllerChanged OnCachedControllerCleared;

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	EPatrolState CurrentPatrolState = EPatrolState::NONE;

private:
	// The function bound to the owner's death.
	UFUNCTION()
	void ExecuteCleanBody();

	// The steps InitializeComponent and SetAIParams share.
	void ApplyAIParams();
	void ApplyAttitude(EAIAttitude Attitude);
	void ResetAttitudeRequests();
	void UnbindFromDeath();

	FDelegateHandle DeathBindingHandle;
	TWeakObjectPtr<AController> CachedController;
	int32 AttitudeRequests[NumAttitudeSources];
};
