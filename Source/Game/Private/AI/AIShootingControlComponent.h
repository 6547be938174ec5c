#pragma once

// UAIShootingControlComponent: the controller's shooting decisions, weapon by weapon. It keeps one
// entry per AI weapon holder of the possessed pawn with the latest can-shoot verdict. Each update
// runs the chain of tests cheapest first (weapon ready, controller allows the target, not blinded
// nor sprinting, target valid, in range and cone, eye sight, the traced line, allies on the aim
// line), starts the weapons it may fire and stops the others; losing sight keeps a weapon firing a
// little longer. The traces run at once or through the asynchronous trace queue, whose completions
// update the verdict in a later frame. Pawns that attack only while stationary follow their moves.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "AI/WeaponShootingState.h"
#include "AITypes.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIShootingControlComponent.generated.h"

class ABaseAIController;
class APawn;
class AWeapon;
class UBaseMovementComponent;
class UDodgeComponent;
class UGameplayComponent;
class ULookAtComponent;
class UAISensesControlComponent;
class UAITargetsComponent;
class UBlackboardComponent;
class UWeaponComponent;
struct FPathFollowingResult;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIShootingControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIShootingControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Run the line-of-sight and shooting-line traces through the asynchronous trace queue.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	bool bUseAnynchronousTraceChecks = true;

	void PostInitProperties() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Rebuilds the weapon entries for Pawn (abandoning traces in flight for the old ones).
	virtual void ConnectToPawn(APawn* Pawn);

	APawn* GetConnectedPawn() const { return ConnectedPawn.Get(); }
	const TArray<FWeaponShootingState>& GetWeaponStates() const { return WeaponStates; }
	// The entry of WeaponComponent, or none.
	const FWeaponShootingState* FindEntry(const UAIWeaponComponent* WeaponComponent) const;
	bool IsStationary() const { return bIsStationary; }
	bool CanShootWhileMoving() const { return bCanShootWhileMoving; }
	bool IsShootingEnabled() const { return bShootingEnabled; }
	AActor* GetCurrentTarget() const { return CurrentTarget.Get(); }

	// ---- Driven by the behaviour tree's shooting services ----

	// Enabling starts an engagement against the current target; disabling stops every AI-run
	// weapon and resets the verdicts.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetShootingEnabled(bool bEnable);

	// The conditional shooting service's allies-fire flag.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetConditionalShootOverride(bool bCheckAllies);

	// Sets the result of WeaponComponent's entry, or of every entry without a component.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetWeaponShootResult(ECanShootResult Result, UAIWeaponComponent* WeaponComponent);

	// One decision per AI-run weapon: start or stop it.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void UpdateShooting(float DeltaTime);

	// ---- Decisions ----

	// The first failing test of the chain for the entry; EyeLineOfSightFailed tells whether this
	// run's own eye sight test failed.
	ECanShootResult ComputeCanShootResult(FWeaponShootingState& Entry, bool& bEyeLineOfSightFailed);
	ECanShootResult CheckTargetForWeapon(AActor* Target, FWeaponShootingState& Entry, ULookAtComponent* LookAt, bool& bEyeLineOfSightFailed);
	// Squared distance from the look-at's (else the pawn's) eye to Target's target point.
	float GetSquaredDistanceToTarget(AActor* Target, const ULookAtComponent* LookAt) const;
	// A friend in the sight cone no farther than the target (and the weapon's range) inside the cone.
	bool IsAnyTargetInRangeAndCone(float DistSq, const AWeapon* Weapon, ULookAtComponent* LookAt, float ConeCos) const;

	// ---- Traces ----

	// Where the entry's shots start: the look-at's eye, the weapon's muzzle, or the pawn's eye.
	FVector GetShootingOrigin(const FWeaponShootingState& Entry, const ULookAtComponent* LookAt) const;
	// The entry's look-at: its weapon holder's, else the pawn's weapon look-at.
	ULookAtComponent* GetEntryLookAt(const FWeaponShootingState& Entry) const;
	// Traces from the shooting origin of the entry to Target's target location; the verdict follows
	// from what it hits (at once, or on completion when asynchronous).
	void TraceLineOfSight(AActor* Target, int32 EntryIndex, float DistSq, ULookAtComponent* LookAt);
	// Traces along the pawn's looking direction as far as the target; a friendly pawn on it blocks fire.
	void TraceShootingLine(float DistSq, int32 EntryIndex, ULookAtComponent* LookAt);

	void OnShootingLineTraceDone(const FTraceHandle& Handle, FTraceDatum& TraceData);
	void OnLineOfSightTraceDone(const FTraceHandle& Handle, FTraceDatum& TraceData);

	// Judges what the line of sight hit and writes the entry's verdict.
	void ProcessLineOfSightHit(AActor* HitActor, AActor* Target, FWeaponShootingState& Entry, float DistSq, ULookAtComponent* LookAt);

	// Abandons every trace in flight.
	void ClearPendingTraces();

	// ---- Weapons and movement ----

	UFUNCTION()
	void WeaponEquipped(UWeaponComponent* WeaponComponent, AWeapon* Weapon);
	UFUNCTION()
	void WeaponUnequipped(UWeaponComponent* WeaponComponent, AWeapon* Weapon);
	// The rifle found an arc over the obstacle: aim along it.
	UFUNCTION()
	void OnFoundArc(UAIWeaponComponent* WeaponComponent, float Pitch);

	void OnMoveRequested(FAIRequestID RequestId);
	void OnMoveFinished(FAIRequestID RequestId, const FPathFollowingResult& Result);

	// Whether the friendly cone test and the shooting line run after a clear line of sight.
	bool bCheckAlliesFire = true;
	// Written by the aggressive activity manager; without a token the AI holds fire.
	bool bHasShootingToken = true;

private:
	// The nearest hit's actor strictly nearer than the segment's length (Initial when none is).
	static AActor* FindNearestHitActor(const FTraceDatum& TraceData, const FVector& Start, const FVector& End, AActor* Initial);
	FWeaponShootingState* FindEntryMutable(const UObject* WeaponComponent);
	void Report(FWeaponShootingState& Entry, ECanShootResult Result);
	void SetShootActionStateActive(bool bActive);

	// What every weapon of one UpdateShooting pass would look up or trace alike: the world does not
	// change between the weapons of a pass, so each is found once. Empty outside a pass.
	struct FPassLookups
	{
		bool bActive = false;
		bool bComponentsFound = false;
		const UDodgeComponent* Dodge = nullptr;
		const UBaseMovementComponent* Movement = nullptr;
		ULookAtComponent* PawnLookAt = nullptr;
		ULookAtComponent* WeaponLookAt = nullptr;
		const AActor* GameplayTarget = nullptr;
		const UGameplayComponent* Gameplay = nullptr;
		// The eye line from the pawn's view to the target, traced by the pass's first weapon.
		const AActor* EyeLineTarget = nullptr;
		bool bEyeLineVisible = false;
		// Where the last weapon's traces start: both of a weapon's lines leave from the same point.
		mutable const FWeaponShootingState* OriginEntry = nullptr;
		mutable const ULookAtComponent* OriginLookAt = nullptr;
		mutable FVector Origin = FVector::ZeroVector;
	};
	FVector GetPassTargetPoint(AActor* Target) const;
	void BeginPass();
	void EndPass();
	FPassLookups Pass;
	// The points aimed at this pass (the target's and its friends'), as this pawn asked them; kept
	// apart from the pass's lookups so that its storage outlives the pass.
	mutable TMap<const AActor*, FVector> PassTargetPoints;
	void FindPassComponents();
	const UGameplayComponent* FindGameplayComponent(const AActor* Target);

	TWeakObjectPtr<APawn> ConnectedPawn;
	UPROPERTY(Transient)
	TObjectPtr<ABaseAIController> OwnerController;
	TWeakObjectPtr<UAITargetsComponent> TargetsComponent;
	TWeakObjectPtr<UBlackboardComponent> BlackboardComponent;
	TWeakObjectPtr<UAISensesControlComponent> SensesControlComponent;
	// Shooting was enabled against a target never seen: the first lost sight still keeps it firing.
	bool bTargetUnseenWhenEnabled = false;
	TWeakObjectPtr<AActor> CurrentTarget;
	bool bShootingEnabled = false;
	TArray<FWeaponShootingState> WeaponStates;
	bool bCanShootWhileMoving = true;
	bool bIsStationary = false;
	FDelegateHandle MoveRequestedHandle;
	FDelegateHandle MoveFinishedHandle;
};
