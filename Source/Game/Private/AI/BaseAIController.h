#pragma once

// ABaseAIController: the controller of every AI character of the game: a shell of control
// components (targets, senses, states, alert, look-at, group) that it connects to each pawn it
// possesses and switches on and off as one, with the AI's tuning record.

#include "CoreMinimal.h"
#include "AIController.h"
#include "AI/AggressorsInterface.h"
#include "AI/AIGroupActorInterface.h"
#include "AI/CanShootResult.h"
#include "AI/IdleLookAtData.h"
#include "Characters/Components/AI/AIProperties.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Firearms/RifleParameters.h"

#include "AI/DeactivationReason.h"
#include "Engine/TimerHandle.h"
#include "BaseAIController.generated.h"

class UAIAlertComponent;
class UAICircleSectorComponent;
class UAIGroupComponent;
class UAILookAtControlComponent;
class UAISenseConfig_Damage;
class UAIBTControlComponent;
class UAISensesControlComponent;
class UAIStatesComponent;
class UAITargetsComponent;
class UFindNextTargetStrategy;
class UBehaviorTreeComponent;
class UBlackboardComponent;
class UWeaponComponent;
class UWaypointSystem;

UCLASS(Blueprintable)
class ABaseAIController : public AAIController, public ISaveLoadObjectInterface, public IAggressorsInterface, public IAIGroupActorInterface
{
	GENERATED_BODY()

public:
	ABaseAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Possession and the control components ----

	void Reset() override;
	// The senses are configured here and start switched off.
	void PostInitializeComponents() override;

	// The tuning record from now on (also the pawn's own with bAlsoApplyToAIComponent): the senses
	// take it and a patrol strategy of its class is made.
	void ApplyAIParams(const FAIProperties& Params, bool bAlsoApplyToAIComponent);

	// Switches the control components on or off together.
	void StartAIComponents(bool bStart);
	bool IsAIActive() const { return bIsAIActive; }

	// ---- Targets ----

	// The AI is made to fight TargetPawn (see the targets component).
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void SetForcedTarget(APawn* TargetPawn, float TimeInSeconds, bool bInstantTargetToPlayer);

	// Forgets every target and what was heard.
	void ClearTargets();

	// The pawn was hurt.
	UFUNCTION()
	void DamageReceived(const FDamageInfo& DamageInfo);

	// The latest can-shoot result of one weapon component, kept for target switching.
	virtual void HandleRequest(UObject* Requester, ECanShootResult Result);
	bool IsBlockedFireEvaluationPending() const { return bBlockedFireEvaluationPending; }

	// A lost-target delay of the controller's own: Target's record is expired after Delay seconds.
	void StartLostTargetDelay(AActor* Target, float Delay);

	// The pawns fighting this controller's pawn are its targets component's aggressors.
	void AddAggressor(APawn* Pawn) override;
	void RemoveAggressor(APawn* Pawn) override;
	const TSet<TWeakObjectPtr<APawn>>& GetAggressors() const override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	FAIProperties AIParams;

	// Made from AIParams' strategy class; the patrol runs it.
	UPROPERTY(BlueprintReadOnly, Category = "AI")
	TObjectPtr<UFindNextTargetStrategy> FindNextTargetStrategy;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIGroupComponent> AIGroupComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAICircleSectorComponent> AICircleSectorComponent;

	// The leader's messages: a shared target joins the targets, a sector becomes the circle sector.
	void ReceiveGroupMessage(const FAIGroupMessage& Payload) override;
	// Queued at the leader from this controller's pawn, when the leader takes Recipient.
	void SendGroupRequest(const FAIGroupMessage& Payload, APawn* Recipient) override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIStatesComponent> AIStateComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIBTControlComponent> AIBTControlComponent;

	// Forwarded to the behaviour-tree control and senses control components.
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

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIAlertComponent> AIAlertComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAILookAtControlComponent> AILookAtControlComponent;

	// Saved under its pawn's id: "<pawn path>.Controller", so a respawned controller finds its data.
	FString GetSaveId() const override;

	// The blackboard of the brain component; null without one.
	UBlackboardComponent* GetBrainBlackboard() const;

	// Where this AI aims at Target: by default Target's own target location as seen from the
	// controlled pawn.
	virtual FVector GetAimTargetLocation(const AActor* Target) const;

	// What the AI knows of its targets.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAITargetsComponent> AITargetsComponent;

	// The damage sense is the game's own (the engine's config would name its sense otherwise).
	void PostInitProperties() override;

	// ---- Behaviour-tree control ----

	// The running behaviour tree of this controller (none before one was started).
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

	void Tick(float DeltaSeconds) override;

	// ---- Waypoints ----

	// Cancel the walk along the current foreground or background waypoint path.
	virtual void StopForegroundWaypoint();
	virtual void StopBackgroundWaypoint();

	UPROPERTY(BlueprintReadWrite, Category = "AI|Waypoints")
	TObjectPtr<AActor> ForegroundWaypoint;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Waypoints")
	TObjectPtr<AActor> BackgroundWaypoint;

protected:
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

	TArray<uint8> BlockReasons;

	FIdleLookAtData IdleLookAtData;

public:
	// The controller's waypoint walk, made when first asked for.
	UWaypointSystem* GetWaypointSystem();

	// The pawn's look-at lets go of its target and returns to its neutral aim.
	virtual void ResetLookAt(bool bUseInterpolation, EGameplaySystemControlScheme ControlScheme);

	// The pawn's movement may skip updates while unseen only while the AI is calm: in the idle
	// state and not watchful.
	void UpdateMovementOrientationFlag();

	UPROPERTY(Transient, BlueprintReadOnly, Category = "AI|Waypoints")
	TObjectPtr<UWaypointSystem> WaypointSystem;

public:
	// Stops the AI: its behaviour tree and movement. Reason says why.
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void Deactivate(EDeactivationReason DeactivationReason);

	bool IsDeactivated() const { return bDeactivated; }
	EDeactivationReason GetLastDeactivationReason() const { return LastDeactivationReason; }

private:
	bool bDeactivated = false;
	EDeactivationReason LastDeactivationReason = EDeactivationReason::NotSpecified;
	bool bIsAIActive = false;
	bool bBlockedFireEvaluationPending = false;
	FTimerHandle LostTargetDelayTimer;

public:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAISensesControlComponent> AISensesControlComponent;
};
