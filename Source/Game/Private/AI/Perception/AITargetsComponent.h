#pragma once

// UAITargetsComponent: an AI controller's knowledge of its possible targets, one FTargetInfo record
// per pawn it perceived or was told about. New records go to the front; the record at the back is
// the current target. Sight and closeness build visual attention (0 to 100) per record in the
// tick; at 100 the target becomes the spotted enemy the AI fights. The component mirrors all of
// it into the blackboard, keeps per-actor attitude overrides, the non-hostile pawns in sight and
// the AIs fighting this one (its aggressors), and lets its targets manager choose among records.

#include "CoreMinimal.h"
#include "AI/Perception/TargetsManager.h"
#include "Characters/Components/AI/TargetsManagerConfig.h"
#include "Components/ActorComponent.h"
#include "Containers/List.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include "GenericTeamAgentInterface.h"
#include "TimerManager.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AITargetsComponent.generated.h"

class AAIController;
class AAIManager;
class AActor;
class AMyGameState;
class APawn;
class UAIAlertComponent;
class UAIComponent;
class UAICoverControlComponent;
class UAIGroupComponent;
class UAILookAtControlComponent;
class UAISensesControlComponent;
class UAIStatesComponent;
class UBlackboardComponent;
class ULookAtComponent;
struct FDamageInfo;

USTRUCT(BlueprintType)
struct FTargetInfo
{
	GENERATED_BODY()

	// The perceived pawn; the record's key.
	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	TWeakObjectPtr<APawn> Target;

	// The lost-target delay, and the removal delay after the target died in sight.
	FTimerHandle LostTargetTimer;
	// The end of a time-limited forced target or of an alert's lifetime.
	FTimerHandle ForcedTargetTimer;

	// World time in seconds.
	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	float LastDamageTime = 0.f;

	// 0 to 100; 100 is full attention.
	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	float VisualAttention = 0.f;

	// Damage taken from this target in the current damage chain.
	UPROPERTY(BlueprintReadWrite, Category = "Targets")
	float DamageReceived = 0.f;

	// (0,0,0) means unknown.
	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	FVector LastShootingLocation = FVector::ZeroVector;

	// The target died and the record waits for its removal delay; it is not refreshed meanwhile.
	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bAwaitingRemoval = false;

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bForcedTarget = false;

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bIsSeen = false;

	// Seen or sensed close at least once (also set when a forced flag is dropped).
	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bWasSeenAtLeastOnce = false;

	// The AI had the target at full attention and then lost sight of it.
	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bLostEyeContactWithEnemy = false;

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bIsClose = false;

	// The close flag is dropped by distance instead of by the close sense.
	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bAutoHandleCloseFlag = false;

	// The record may go once its attention has dropped to 0.
	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bCanBeRemoved = true;

	// The forced flag came with a time limit and is dropped when the target is seen or close.
	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bRemoveFlagForcedParameter = false;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FTargetSpotted, APawn*, SpottedTarget, APawn*, ControlledPawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FTargetChanged, APawn*, PreviousTarget, APawn*, CurrentTarget, APawn*, ControlledPawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FTargetLost, APawn*, ControlledPawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FTargetSeen, APawn*, SeenTarget, APawn*, ControlledPawn, bool, bTargetSeeUs);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FTargetUnSeen, APawn*, UnSeenTarget, APawn*, ControlledPawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FAggressorAdded, APawn*, Aggressor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FAggressorRemoved, APawn*, Aggressor);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAITargetsComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	using FTargetList = TDoubleLinkedList<FTargetInfo>;
	using FTargetNode = FTargetList::TDoubleLinkedListNode;

	UAITargetsComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// ---- Connection (the controller calls these at possession and unpossession) ----

	virtual void ConnectToPawn(APawn* Pawn);
	void DisconnectFromPawn();

	// ---- Queries ----

	// The current target's pawn; null without targets or when the pawn is gone.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Targets")
	APawn* GetTargetCharacter() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Targets")
	float GetVisualAttention() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Targets")
	float GetTargetVisualAttention(APawn* Target) const;

	// The spotted enemy still exists (the rat and flying-machine variants answer otherwise).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Targets")
	virtual bool IsEnemySpotted() const;

	// False only while the spotted enemy's record has lost eye contact.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Targets")
	bool HasEyeContactWithTarget() const;

	// The current target is in sight now.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Targets")
	bool SimpleIsTargetVisible() const;

	APawn* GetSpottedEnemy() const { return SpottedEnemy.Get(); }

	// The current target's record (the back one); null without targets.
	FTargetInfo* GetTargetInfo();
	const FTargetInfo* GetTargetInfo() const;

	// The first record, from the front, of Actor; null when it has none.
	FTargetInfo* GetTargetInfoForActor(const AActor* Actor);
	const FTargetInfo* GetTargetInfoForActor(const AActor* Actor) const;

	// Every record, front to back; while the pawn stands in a cover, only the targets inside one
	// of the cover's shoot cones.
	TArray<FTargetInfo*> GetAllTargets();

	int32 GetNumTargets() const { return Targets.Num(); }
	// The records, front first (the current target last).
	const FTargetList& GetTargets() const { return Targets; }

	APawn* GetOwnerPawn() const;

	// The last known location of Actor's record (of the current target without an actor).
	FVector GetLastKnownLocation(const AActor* Actor = nullptr) const;
	void SetLastKnownLocation(const FVector& Location, const AActor* Actor = nullptr);
	void ClearLastKnownLocation(const AActor* Actor = nullptr);

	// Whether Actor's record (the spotted enemy's without an actor) is forced.
	bool IsActorSpotted(const AActor* Actor = nullptr) const;

	// ---- Records ----

	// Adds a record at the front for a pawn without one, else refreshes it.
	void SetNewTarget(APawn* Target, bool bSeen, bool bClose, bool bFullAttention, bool bAlert);

	// Makes Actor's record current (without an actor: the current one, if still fit).
	void ChangeTarget(AActor* Actor);

	// Lets the targets manager replace Actor when it is the spotted enemy; without an actor or
	// targets, forgets the current target.
	void ClearTarget(AActor* Actor);

	// Forgets every target.
	void ClearTargets();

	// Stops the record's timers, unlinks it with bUnlink and lets go of its target.
	void RemoveEnemy(FTargetInfo& Record, bool bUnlink);
	void RemoveEnemyNode(FTargetInfo& Record);
	void RemoveEnemyFromSightCone(AActor* Actor);
	void MoveTargetToFront(FTargetInfo& Record);

	// The target the AI fights (blackboard "TargetCharacter"), with the aggressor hand-over.
	void SetSpottedEnemy(APawn* NewEnemy);

	void UpdateVisualBlackboard();
	void ClearSeenSomething();
	void ClearTargetSensing(FTargetInfo& Record, bool bClearSeen, bool bClearClose);
	void UpdateDeathBinding(FTargetInfo& Record);

	// The AI is made to fight TargetPawn; a positive time limits it, 0 drops it at once, a
	// negative time keeps it until something else unforces the record.
	void SetForcedTarget(APawn* TargetPawn, float TimeInSeconds, bool bInstantTargetToPlayer, bool bSwitchNow);

	// An alert about Pawn: its record at full attention, kept from removal for LifetimeInSec.
	void AddAlertedTarget(APawn* Pawn, float LifetimeInSec, bool bAlertAllies);

	void ForcedTargetExpired(AActor* Actor, bool bUnforce, bool bResetAttention);

	// Damage from a target's controller extends or restarts its damage chain.
	void RegisterDamage(const FDamageInfo& DamageInfo);

	UFUNCTION(BlueprintCallable, Category = "Targets")
	void BroadcastTargetDetection(APawn* Target);

	UFUNCTION(BlueprintCallable, Category = "Targets")
	void TargetPawnDead(APawn* DeadPawn);

	// The target was destroyed by force.
	UFUNCTION()
	void OnTargetRemoved(APawn* Target);

	// ---- Perception (the senses control component calls these) ----

	UFUNCTION(BlueprintCallable, Category = "Targets")
	void OnSeePawn(APawn* SeenPawn);

	UFUNCTION(BlueprintCallable, Category = "Targets")
	void OnLostEyeContact(APawn* SeenPawn);

	UFUNCTION(BlueprintCallable, Category = "Targets")
	void OnPawnClose(APawn* SensedPawn, bool bAutoHandleCloseFlag);

	UFUNCTION(BlueprintCallable, Category = "Targets")
	void OnPawnNotClose(APawn* SensedPawn);

	// Every seen target is seen no longer and the close ones are close no longer (a blinding).
	void LoseEyeContactWithSeenTargets();

	// After a target was forced: the current record gets a little attention and Pawn is told.
	void OnPawnDetected(APawn* Pawn);

	void IncreaseVisualAttention(FTargetInfo& Record, float Delta);
	void StartLostTargetTimer(FTargetInfo& Record);
	void LostTargetTimerExpired(AActor* Actor);
	// For delays run elsewhere: a timer delegate that expires Actor's record as the lost-target
	// timer would.
	FTimerDelegate GetLostTargetDelegate(AActor* Actor);
	// Degrees between where the AI looks and Target, on the horizontal plane.
	float GetAngleToTarget(const AActor* Target, const ULookAtComponent* LookAt) const;

	// ---- Attitude, friendlies and aggressors ----

	bool IsFriendly(const AActor* Actor) const;
	bool IsHostile(const AActor* Actor) const;

	// Overrides how this AI regards Target; the teams' own attitude removes the override.
	UFUNCTION(BlueprintCallable, Category = "Targets")
	void ChangeAIAttitudeTowardsTarget(APawn* Target, ETeamAttitude::Type Attitude);

	// This AI changed team.
	UFUNCTION()
	void OnTeamChanged(APawn* MyPawn);

	UFUNCTION()
	void OnTargetTeamChanged(APawn* Target);

	UFUNCTION()
	void OnTargetGameplayDeactivated(AActor* Actor);

	UFUNCTION()
	void OnTargetInvisibleForSensing(APawn* DeactivatedPawn);

	void BindFriendlyDelegates(APawn* Pawn);
	void UnbindFriendlyDelegates(AActor* Actor);

	UFUNCTION()
	void RemoveFriendlyFromSightCone(APawn* Friendly);

	UFUNCTION()
	void RemoveDestroyedActorFromSightCone(AActor* Actor);

	void RemoveAllFriendliesFromSightCone();

	void AddAggressor(APawn* Pawn);
	void RemoveAggressor(APawn* Pawn);
	const TSet<TWeakObjectPtr<APawn>>& GetAggressors() const { return TargetsManager.Aggressors; }

	UFUNCTION()
	void OnAggressorEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason);

	UFUNCTION()
	void OnAggressorDeactivated(AActor* Actor);

	FTargetsManager& GetTargetsManager() { return TargetsManager; }
	const FTargetsManager& GetTargetsManager() const { return TargetsManager; }

	// ---- Settings and events ----

	// Used unless the pawn's tuning record brings its own.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	FTargetsManagerConfig SwitchTargetsManagerConfig;

	UPROPERTY(BlueprintAssignable, Category = "Targets")
	FTargetSpotted OnTargetSpotted;

	// The spotted enemy was set (also from none).
	UPROPERTY(BlueprintAssignable, Category = "Targets")
	FTargetChanged OnTargetChanged;

	// The spotted enemy was cleared.
	UPROPERTY(BlueprintAssignable, Category = "Targets")
	FTargetLost OnTargetLost;

	// The current target is (again) in sight.
	UPROPERTY(BlueprintAssignable, Category = "Targets")
	FTargetSeen OnTargetSeen;

	// Eye contact with the fully attended current target was lost.
	UPROPERTY(BlueprintAssignable, Category = "Targets")
	FTargetUnSeen OnTargetUnseen;

	UPROPERTY(BlueprintAssignable, Category = "Targets")
	FAggressorAdded OnAggressorAdded;

	UPROPERTY(BlueprintAssignable, Category = "Targets")
	FAggressorRemoved OnAggressorRemoved;

	// Attention of records neither seen nor close decays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	bool bShouldLoseAttention = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	bool bShouldBroadcastTargetDetection = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets|Debug")
	bool bDebugOnScreenMessage = false;

	// A record at full attention may become the spotted enemy whatever the visual alert level.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	bool bSpotIgnoringAlertLevel = true;

	// After a target died in sight, the AI may keep firing at it for OverkillDuration.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets|Overkill")
	bool bEnableOverkill = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets|Overkill")
	float OverkillProbability = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets|Overkill")
	float OverkillDuration = 2.f;

	// Single actors this AI regards otherwise than their team says.
	TMap<TWeakObjectPtr<AActor>, ETeamAttitude::Type> AttitudeOverrides;

	// Non-hostile pawns the sight sense reports and has not lost yet.
	TSet<TWeakObjectPtr<APawn>> FriendliesInSightCone;

protected:
	AAIController* GetController() const { return OwnerController.Get(); }
	const IGenericTeamAgentInterface* GetTeamAgent() const;
	const struct FAIProperties* GetAIProperties() const;
	UBlackboardComponent* GetBlackboard() const;

	// The enemy the AI fights.
	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	TWeakObjectPtr<APawn> SpottedEnemy;

private:
	FTargetNode* FindNode(const FTargetInfo& Record) const;
	FTargetNode* FindNodeForActor(const AActor* Actor) const;
	bool IsBackRecord(const FTargetInfo& Record) const;
	bool IsAnyRecordSeen() const;
	bool IsTargetInReferencePoint(const APawn* Target) const;
	void FocusOnTarget(APawn* Target);
	void ApplyCurrentTargetSighting(APawn* Target);
	void BindTargetDelegates(APawn* Target);
	void UnbindTargetDelegates(APawn* Target);
	void UnforceRecord(FTargetInfo& Record);
	void ForgetInPerception(AActor* Actor);
	void ClearRecordTimers(FTargetInfo& Record);
	void WriteBlackboardBool(FName Key, bool bValue);
	void PostDebugMessage(const FString& Message, const FColor& Color) const;
	void UpdateSpottedEnemy();
	// Forgets the current target, unless the spotted enemy is forced (no record is made current).
	void LoseCurrentTarget();
	void FreeNode(FTargetNode* Node);
	void EmptyTargets();
	void UpdateSoundDetection();
	float GetDifficultyMultiplier(bool bClose) const;

	FTargetList Targets;
	// Counts freed records, so a walk over the list notices that a node it holds may be gone.
	uint32 RemovalCount = 0;
	FTargetsManager TargetsManager;

	TWeakObjectPtr<AAIController> OwnerController;
	TWeakObjectPtr<AAIManager> AIManager;
	TWeakObjectPtr<UAIComponent> PawnAIComponent;
	TWeakObjectPtr<UBlackboardComponent> Blackboard;
	TWeakObjectPtr<UAIGroupComponent> GroupComponent;
	TWeakObjectPtr<UAIStatesComponent> StatesComponent;
	TWeakObjectPtr<UAIAlertComponent> AlertComponent;
	TWeakObjectPtr<UAILookAtControlComponent> LookAtControlComponent;
	TWeakObjectPtr<UAICoverControlComponent> CoverControlComponent;
	TWeakObjectPtr<UAISensesControlComponent> SensesControlComponent;
	TWeakObjectPtr<AMyGameState> GameState;
	// The targets of the tick that stopped being close; kept to reuse its memory.
	TArray<TWeakObjectPtr<APawn>> NoLongerClose;
};
