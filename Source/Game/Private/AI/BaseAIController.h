#pragma once

// ABaseAIController: the controller of every AI character of the game: a shell of control
// components (targets, senses, states, alert, look-at, group, secondary move-to, shooting) that it
// connects to each pawn it possesses and switches on and off as one, with the AI's tuning record,
// its patrol engine and its blackboard. It is also the AI's request desk: waypoints, strafing,
// fire, look-at, moving back and the gates on the engine's moves.

#include "CoreMinimal.h"
#include "AI/AggressorsInterface.h"
#include "AI/BlockSecondaryMoveToReason.h"
#include "AI/AIControllerSaveData.h"
#include "AI/BaseAIController_Base.h"
#include "AI/CanShootResult.h"
#include "AI/CircleSector.h"
#include "AI/IdleLookAtData.h"
#include "AI/WaypointSystem.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AlertTypes.h"
#include "Characters/Components/AI/AIProperties.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "EnvironmentQuery/EnvQueryRequest.h"
#include "EnvironmentQuery/EnvQueryTypes.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Firearms/RifleParameters.h"

#include "AI/DeactivationReason.h"
#include "Engine/TimerHandle.h"
#include "BaseAIController.generated.h"

class AAIManager;
class AAIWaypoint;
class ACharacter;
class UAIPerceptionComponent;
class UAISenseConfig_Damage;
class UAIWeaponComponent;
class UEnvQuery;
class UFindNextTargetStrategy;
class UBlackboardComponent;
class UPlayerDetectionComponent;
class UWeaponComponent;
class UWaypointSystem;
struct FPathFindingQuery;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnControllerSecondaryMovementFinished, int32, RequestType, uint8, Result);

UCLASS(Blueprintable)
class ABaseAIController : public ABaseAIController_Base, public ISaveLoadObjectInterface, public IAggressorsInterface
{
	GENERATED_BODY()

public:
	ABaseAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- The controller's own virtual interface, in slot order ----

	// The AI is made to fight TargetPawn (see the targets component).
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void SetForcedTarget(APawn* TargetPawn, float TimeInSeconds, bool bInstantTargetToPlayer);
	// Stops the AI for Reason; it stays off until every reason is removed.
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void Deactivate(EDeactivationReason DeactivationReason);
	// Switches the AI on (nothing while it is on).
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void Activate();
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void TickAI(float /*DeltaTime*/) {}
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void StartFire(UAIWeaponComponent* WeaponComponent);
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void StopFire(UAIWeaponComponent* WeaponComponent);
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual bool ShouldResetLookAtAfterWaypoints() { return true; }
	// The current target is seen; with bUseConfirmationForTargetVisibility a lost sight is
	// checked with a trace of the controller's own.
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual bool IsTargetVisible();
	UFUNCTION(BlueprintCallable, Category = "AI|Waypoints")
	virtual void RequestNewBackgroundWaypoint(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, EStance Stance, EAIAttitude AIAttitude,
		bool bSoftBackground);
	virtual void RespondToAIStateChange(EAIState OldState, EAIState NewState);
	virtual void PrepareSaveData(FAIControllerSaveData& Out);
	// The latest can-shoot result of one weapon component, kept for target switching.
	virtual void HandleRequest(UObject* Requester, ECanShootResult Result);
	// Sums up the weapons' latest results into the blocked-fire keys.
	virtual void EvaluateBlockedFire();
	// Where this AI aims at Target: by default Target's own target location as seen from the
	// controlled pawn.
	virtual FVector GetAimTargetLocation(const AActor* Target) const;
	virtual APawn* GetStrafeCauser() const { return StrafeCauser.Get(); }
	virtual bool GetPendingMoveLocation(FVector& OutLocation) const;
	virtual bool CanMove();
	virtual bool CanPatrol() const;
	virtual bool IsInSpecialRotationMode() const { return false; }
	virtual bool GetIsInBlockingMode() const { return AIMode == ECanShootResult::LackOfShootingTokens; }
	virtual bool IsFacingTargetAllowed() const { return !(bAutoOrientInBlockingMode && GetIsInBlockingMode()); }
	UFUNCTION(BlueprintCallable, Category = "AI|Movement")
	virtual void ActivateSmoothMovement();
	UFUNCTION(BlueprintCallable, Category = "AI|Movement")
	virtual void DisableSmoothMovement();
	virtual bool CanTargetPlayer(const AActor* Target) const;
	// Wakes the AI after a faint, looking for whoever hurt it.
	virtual void ActivateLookAround();
	UFUNCTION(BlueprintCallable, Category = "AI|Waypoints")
	virtual void WaypointSystemStateChanged(EWaypointSystemState NewState);
	virtual void StartPawnComponentsInternal();
	virtual void StopPawnComponentsInternal();
	virtual void SetAIMode(ECanShootResult /*OldMode*/, ECanShootResult NewMode) { AIMode = NewMode; }
	virtual bool CanUseStrafeLogic() const { return AIParams.bShouldUseStrafeLogicInFight && bStrafeLogicUnlocked; }
	virtual void StrafeAroundTarget(APawn* Target);
	virtual void StrafeTimerUpdate(APawn* Causer, float Damage);
	// Writes the initial keys (subclasses add their own).
	virtual void AssignBlackboardValues(APawn* InPawn);
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void StopPawnComponents();
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void StartPawnComponents();
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void AlertWithInstigator(APawn* InstigPawn, float LifetimeInSec, bool bAlertAllies, EInstigatorAlertType AlertType);
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void AlertWithPosition(FVector Position, EPositionAlertType AlertType);

	// ---- Engine overrides ----

	void Serialize(FArchive& Ar) override;
	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	void PostInitializeComponents() override;
	void Reset() override;
	FPathFollowingRequestResult MoveTo(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr* OutPath = nullptr) override;
	FAIRequestID RequestMove(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr Path) override;
	void FindPathForMoveRequest(const FAIMoveRequest& MoveRequest, FPathFindingQuery& Query, FNavPathSharedPtr& OutPath) const override;
	void OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result) override;
	// The damage sense is the game's own (the engine's config would name its sense otherwise).
	void PostInitProperties() override;

	// ---- Lifecycle ----

	// The switch of the control components, on or off together.
	void StartAIComponents(bool bStart);
	// The components that switch, in their order: targets, alert, states, circle sector, look-at
	// control, secondary move-to, tree control, shooting control and the perception.
	TArray<UActorComponent*> GetSwitchedAIComponents() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	bool IsActive() const { return bIsAIActive; }
	bool IsAIActive() const { return bIsAIActive; }
	// Clears one reason; the AI comes back when it was the last (looking around after a faint).
	void RemoveDeactivationReason(EDeactivationReason Reason);
	bool HasDeactivationReason(EDeactivationReason Reason) const;
	// Some deactivation reason is set.
	bool IsDeactivated() const;
	EDeactivationReason GetLastDeactivationReason() const { return LastDeactivationReason; }
	UFUNCTION()
	void MyPawnForceDestroyed(APawn* MyPawn);
	UFUNCTION()
	void OnPawnDeath(APawn* MyPawn);

	// ---- Tuning and blackboard ----

	// The tuning record from now on (also the pawn's own with bAlsoApplyToAIComponent).
	void ApplyAIParams(const FAIProperties& Params, bool bAlsoApplyToAIComponent);
	void AssignBlackboardMovementValues(const FRandomPoints& Params);
	FRandomPoints GetRandomMovementParams() const;
	void SetPatrolOrigin(const FRandomPoints& Params, const FVector& Origin);
	// Forgets every target and what was heard.
	void ClearTargets();
	// After the pawn changed sides: forgets its targets and drops the now friendly pawns it sees.
	void ClearTargetsOnTeamChange();
	void UpdateMovementRenderedOnlyFlag();
	// The blackboard of the behaviour tree; null without one.
	UBlackboardComponent* GetBrainBlackboard() const;

	UFUNCTION()
	void OnSensingStanceChanged(EStance OldStance, EStance NewStance);
	UFUNCTION()
	void OnRotationInPlaceChanged(bool bNewState);
	UFUNCTION()
	void OnMovementModeChanged(ACharacter* AffectedCharacter, EMovementMode PrevMovementMode, uint8 PreviousCustomMode);
	UFUNCTION()
	void OnAIWeaponReload(bool bReloaded, bool bIsOwnerMoving);
	UFUNCTION()
	void OnWaypointSystemPathFinished(AAIWaypoint* LastWaypoint);
	UFUNCTION()
	void OnActiveFightAreasChanged(bool bInFightArea);

	// ---- Requests ----

	UFUNCTION(BlueprintCallable, Category = "AI|Waypoints")
	void RequestNewWaypoint(AAIWaypoint* Waypoint, bool bForceChange, EStance Stance, EAIAttitude AIAttitude);
	// Cancel the walk along the current foreground or background waypoint path.
	UFUNCTION(BlueprintCallable, Category = "AI|Waypoints")
	virtual void StopForegroundWaypoint();
	UFUNCTION(BlueprintCallable, Category = "AI|Waypoints")
	virtual void StopBackgroundWaypoint();
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Waypoints")
	AAIWaypoint* GetRequestedWaypoint() const { return RequestedWaypoint; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Waypoints")
	bool HasRequestedWaypoint() const { return RequestedWaypoint != nullptr; }
	UFUNCTION(BlueprintCallable, Category = "AI|Waypoints")
	AAIWaypoint* ConsumeRequestedWaypoint();
	// The waypoint the patrol goes on to, kept as requested so the tree follows it.
	void SetRequestedWaypoint(AAIWaypoint* Waypoint) { RequestedWaypoint = Waypoint; }
	// After a load, requests the saved waypoints again.
	void RestoreSavedWaypoint();
	bool IsRestoreWaypointPending() const { return bRestoreWaypointPending; }
	UFUNCTION(BlueprintCallable, Category = "AI|Waypoints")
	bool FallBack(AAIWaypoint* EscapeWaypoint, EStance Stance, EAIAttitude AIAttitude);

	UFUNCTION(BlueprintCallable, Category = "AI")
	void UnlockStrafeLogic() { bStrafeLogicUnlocked = true; }
	// The pawn was hurt.
	UFUNCTION()
	void DamageReceived(const FDamageInfo& DamageInfo);
	void DisableSmoothMovementIfAllowed();
	bool IsSmoothMovementLocked(bool bFromSecondaryMoveTo) const;
	// Copied from the running move-to task: the task leaves the orient-to-movement flag to the
	// controller's own logic.
	bool bAutoDeduceOrientRotation = false;
	UFUNCTION(BlueprintCallable, Category = "AI|Movement")
	void SetBlockSecondaryMoveToRequests(bool bState);
	// The same, for a named reason: each reason holds its own block.
	void SetBlockSecondaryMoveToRequests(bool bState, EBlockSecondaryMoveToReason Reason);
	UFUNCTION(BlueprintCallable, Category = "AI|Movement")
	void MoveBackIfNeeded();
	UFUNCTION(BlueprintCallable, Category = "AI|Movement")
	void ResetOrientOffsetAfterMoveBack(int32 Type, uint8 Result);
	// Hostile positions go into the custom path filter of Query (nothing on other navigation).
	void EvaluatePathAgainstHostiles(FPathFindingQuery& Query) const;

	UFUNCTION(BlueprintCallable, Category = "AI|LookAt")
	void LookAtLocation(FVector Location, bool bSingleLookAt, EGameplaySystemControlScheme ControlScheme);
	UFUNCTION(BlueprintCallable, Category = "AI|LookAt")
	void LookAtTarget(AActor* Target, EGameplaySystemControlScheme ControlScheme);
	// The pawn's look-at lets go of its target and returns to its neutral aim.
	UFUNCTION(BlueprintCallable, Category = "AI|LookAt")
	virtual void ResetLookAt(bool bUseInterpolation, EGameplaySystemControlScheme ControlScheme);
	UFUNCTION(BlueprintCallable, Category = "AI|LookAt")
	void ResetLookAtLocation(FVector Location, EGameplaySystemControlScheme ControlScheme);
	// The point last asked for, until a reset of that same point lets go of it (the AI movement
	// looks ahead along a turning path with it).
	bool IsLookingAtLocation() const { return bLookingAtLocation; }
	const FVector& GetLookAtLocationPoint() const { return LookAtLocationPoint; }

	UFUNCTION()
	void OnCharacterBeginOverlap(AActor* OverlappedActor, AActor* Other);
	UFUNCTION()
	void EnterDyingState();

	// ---- Forwards ----

	UFUNCTION(BlueprintCallable, Category = "AI")
	void ActivateBT();
	UFUNCTION(BlueprintCallable, Category = "AI")
	void DeactivateBT();
	UFUNCTION(BlueprintCallable, Category = "AI")
	void Blind();
	UFUNCTION(BlueprintCallable, Category = "AI")
	void Unblind();
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	bool IsBlinded() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	AActor* GetTargetCharacter() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	float GetVisualAttention() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	float GetTargetVisualAttention(APawn* Target) const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	bool HasEyeContactWithTarget() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	bool IsEnemySpotted() const;
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetAIState(EAIState NewState, bool bBlueprintCall);
	UFUNCTION(BlueprintCallable, Category = "AI|Circle")
	void SetCircleSector(FCircleSector InCircleSector, bool bFromLeaderOrSelf);
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Circle")
	bool IsInCorrectCircleSector() const;
	UFUNCTION(BlueprintCallable, Category = "AI|Circle")
	void ForceSectorOnCurrentPosition();

	UFUNCTION()
	void TargetSeen(APawn* SeenTarget, APawn* ControlledPawn, bool bTargetSeeUs);
	UFUNCTION()
	void TargetUnSeen(APawn* UnSeenTarget, APawn* ControlledPawn);
	UFUNCTION()
	void TargetSpotted(APawn* SpottedTarget, APawn* ControlledPawn);
	UFUNCTION()
	void TargetLost(APawn* ControlledPawn);
	UFUNCTION()
	void SecondaryMovementFinished(int32 RequestType, uint8 Result);

	// ---- Groups, aggressors, save ----

	// The leader's messages: a shared target joins the targets, a sector becomes the circle sector.
	void ReceiveGroupMessage(const FAIGroupMessage& Payload) override;
	// Queued at the leader from this controller's pawn, when the leader takes Recipient.
	void SendGroupRequest(const FAIGroupMessage& Payload, APawn* Recipient) override;
	// The pawns fighting this controller's pawn are its targets component's aggressors.
	void AddAggressor(APawn* Pawn) override;
	void RemoveAggressor(APawn* Pawn) override;
	const TSet<TWeakObjectPtr<APawn>>& GetAggressors() const override;

	// Saved under its pawn's id: "<pawn path>.Controller", so a respawned controller finds its data.
	FString GetSaveId() const override;
	// The pawn's object name followed by ".Controller".
	FString GetSaveObjectName() const;
	bool CanBeSaved() const { return true; }
	void OnAfterLoad() override { OnSaveDataLoaded(); }
	// The saved fields are back: the pawn returns to its place and stance, the waypoints follow.
	void OnSaveDataLoaded();

	// A lost-target delay of the controller's own: Target's record is expired after Delay seconds.
	void StartLostTargetDelay(AActor* Target, float Delay);

	// ---- Behaviour-tree control ----

	// The running behaviour tree of this controller.
	UBehaviorTreeComponent* GetBehaviorTreeComponent() const;
	// The tree runs and is not paused.
	bool IsBehaviorTreeControlRunning() const;
	// Pauses the running tree (a faint does, until the AI is up again).
	void PauseBehaviorTreeControl(const FString& Reason);

	// ---- Block reasons ----

	// The AI is blocked while any reason is set; removing the last one unblocks it.
	void AddBlockReason(uint8 Reason);
	void RemoveBlockReason(uint8 Reason);
	bool IsBlocked() const { return BlockReasons.Num() > 0; }
	const TArray<uint8>& GetBlockReasons() const { return BlockReasons; }

	// Set while the AI components of the controlled pawn run; the detection indicator counts the
	// AI's state only then.
	bool bAIComponentsRunning = false;

	// The damage sense of the perception component (the game's own damage sense).
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAISenseConfig_Damage> DamageSenseConfig;

	// ---- Forced aiming and fake shooting (scripted scenes) ----

	// Forced look-at at a place or an actor for Time seconds (-1: until cleared); ignored while a
	// fake-shooting request runs.
	UFUNCTION(BlueprintCallable, Category = "AI|FakeShooting")
	void SetLookAtLocation(FVector Location, float Time);
	UFUNCTION(BlueprintCallable, Category = "AI|FakeShooting")
	void SetLookAtTarget(AActor* Target, float Time);

	// Fake shooting at a place (in the pawn's space with bLocalSpace) or an actor, or along the aim
	// turned by a gun offset. WeaponComponent none = every weapon component of the pawn;
	// ShootingType VE_NotDefined keeps each rifle's own.
	UFUNCTION(BlueprintCallable, Category = "AI|FakeShooting")
	void SetFakeShootLocation(FVector Location, bool bLocalSpace, float Time);
	void SetFakeShootLocation(const FVector& Location, bool bLocalSpace, float Time, UWeaponComponent* WeaponComponent, EShootingType ShootingType);
	UFUNCTION(BlueprintCallable, Category = "AI|FakeShooting")
	void SetFakeShootTarget(AActor* Target, float Time);
	void SetFakeShootTarget(AActor* Target, float Time, UWeaponComponent* WeaponComponent, EShootingType ShootingType);
	UFUNCTION(BlueprintCallable, Category = "AI|FakeShooting")
	void SetFakeShootWithGunOffset(FRotator GunOffset, float Time);
	void SetFakeShootWithGunOffset(const FRotator& GunOffset, float Time, UWeaponComponent* WeaponComponent, bool bWaitForLookAt,
		EShootingType ShootingType);
	// Shots precisely aimed shots at Target, DelayBetweenShots apart.
	UFUNCTION(BlueprintCallable, Category = "AI|FakeShooting")
	void SetPreciseFakeShootTarget(AActor* Target, bool bPerfectAim, int32 Shots, float DelayBetweenShots, UWeaponComponent* WeaponComponent);
	// Ends every fake shooting; bResetLookAt also clears the record (the aim goes back to the AI's
	// own), else a forced look-at stays.
	UFUNCTION(BlueprintCallable, Category = "AI|FakeShooting")
	void StopFakeShooting(bool bResetLookAt);
	UFUNCTION(BlueprintCallable, Category = "AI|FakeShooting")
	void ClearIdleLookAtData();

	FIdleLookAtData& GetIdleLookAtData() { return IdleLookAtData; }
	const FIdleLookAtData& GetIdleLookAtData() const { return IdleLookAtData; }

	// ---- Waypoints of scripts and the snap helper ----

	UPROPERTY(BlueprintReadWrite, Category = "AI|Waypoints")
	TObjectPtr<AActor> ForegroundWaypoint;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Waypoints")
	TObjectPtr<AActor> BackgroundWaypoint;

	// The controller's patrol engine.
	UWaypointSystem* GetWaypointSystem();

	// The pawn's movement may skip updates while unseen only while the AI is calm: in the idle
	// state and not watchful.
	void UpdateMovementOrientationFlag();

	// ---- Reflected properties ----

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Waypoints")
	TObjectPtr<UWaypointSystem> WaypointSystem;

	// Made from AIParams' strategy class; the patrol runs it.
	UPROPERTY(BlueprintReadOnly, Category = "AI")
	TObjectPtr<UFindNextTargetStrategy> FindNextTargetStrategy;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	FAIProperties AIParams;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Debug")
	bool bDrawDebug = false;

	UPROPERTY(SaveGame)
	FAIControllerSaveData SaveData;

	UPROPERTY(BlueprintAssignable, Category = "AI")
	FTargetSpotted OnEnemySpotted;
	UPROPERTY(BlueprintAssignable, Category = "AI")
	FTargetLost OnEnemyLost;
	UPROPERTY(BlueprintAssignable, Category = "AI")
	FTargetSeen OnEnemySeen;
	UPROPERTY(BlueprintAssignable, Category = "AI")
	FTargetUnSeen OnEnemyUnseen;
	UPROPERTY(BlueprintAssignable, Category = "AI")
	FOnControllerSecondaryMovementFinished OnSecondaryMovementFinished;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "AI")
	bool bUseConfirmationForTargetVisibility = false;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "AI|Navigation")
	bool bUseDynamicCostsForPaths = false;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UPlayerDetectionComponent> DetectionComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Movement")
	TObjectPtr<UEnvQuery> MoveBackQuery;

	UPROPERTY(BlueprintReadOnly, Category = "AI")
	TWeakObjectPtr<APawn> StrafeCauser;

	// Written by the pawn's health component on damage.
	FVector LastDamageCauserLocation = FVector::ZeroVector;
	// Lets a bump of another pawn request a step aside.
	bool bStepAsideWhenBumped = false;
	// Set by the behaviour tree's move task: the pawn orients to its movement while blocked.
	bool bAutoOrientInBlockingMode = false;

	ECanShootResult GetAIMode() const { return AIMode; }
	bool IsStrafeLogicUnlocked() const { return bStrafeLogicUnlocked; }
	float GetStrafeDamageAccumulator() const { return StrafeDamageAccumulator; }
	bool IsSmoothMovementActivated() const { return bSmoothMovementActivated; }
	bool IsBlockedFireEvaluationPending() const { return bBlockedFireEvaluationPending; }
	bool IsInFightArea() const { return bFightAreaFlag; }
	EPathFollowingResult::Type GetLastMoveResultCode() const { return LastMoveResultCode; }
	const FTimerHandle& GetStrafeLockTimer() const { return StrafeLockTimer; }
	AAIManager* GetAIManager() const { return AIManager; }

protected:
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

	TArray<uint8> BlockReasons;

	FIdleLookAtData IdleLookAtData;

	// The move-back query finished.
	void OnMoveBackQueryFinished(TSharedPtr<FEnvQueryResult> Result);
	// The detection widget shows the AI's attention on the player and what it heard.
	void UpdateDetectionWidget();
	// Stops a background walk: its movement, the walk and the secondary moves.
	void StopBackgroundWalk();

	bool bIsAIActive = false;
	TArray<bool> DeactivationReasons;
	EDeactivationReason LastDeactivationReason = EDeactivationReason::NotSpecified;
	UPROPERTY(Transient)
	TObjectPtr<AAIWaypoint> RequestedWaypoint;
	bool bSmoothMovementActivated = false;
	bool bStrafeLogicUnlocked = true;
	float StrafeDamageAccumulator = 0.f;
	ECanShootResult AIMode = ECanShootResult::WeaponNotReady;
	FTimerHandle StrafeLockTimer;
	UPROPERTY(Transient)
	TObjectPtr<AAIManager> AIManager;
	bool bFightAreaFlag = false;
	bool bVisibilityConfirmationFailed = false;
	float LastVisibilityConfirmationTime = 0.f;
	float LastBlockedFireRequestTime = 0.f;
	bool bBlockedFireEvaluationPending = false;
	bool bRestoreWaypointPending = false;
	EPathFollowingResult::Type LastMoveResultCode = EPathFollowingResult::Invalid;
	FEnvQueryRequest MoveBackQueryRequest;
	bool bMoveBackQueryPrepared = false;
	FDelegateHandle StateChangedHandle;

private:
	FVector LookAtLocationPoint = FVector::ZeroVector;
	bool bLookingAtLocation = false;
	FTimerHandle LostTargetDelayTimer;
};
