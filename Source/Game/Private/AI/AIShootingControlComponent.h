#pragma once

// UAIShootingControlComponent: the controller's shooting decisions, weapon by weapon. It keeps one
// entry per AI weapon holder of the possessed pawn with the latest can-shoot verdict, checks the
// line of sight and the shooting line with asynchronous traces whose completions update that verdict
// in a later frame, and, for pawns that attack only while stationary, follows their move requests.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "AI/WeaponShootingEntry.h"
#include "AITypes.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIShootingControlComponent.generated.h"

class ABaseAIController;
class APawn;
class UAITargetsComponent;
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
	const TArray<FWeaponShootingEntry>& GetWeaponEntries() const { return WeaponEntries; }
	// The entry of WeaponComponent, or none.
	const FWeaponShootingEntry* FindEntry(const UAIWeaponComponent* WeaponComponent) const;
	bool IsStationary() const { return bIsStationary; }
	bool CanShootWhileMoving() const { return bCanShootWhileMoving; }

	// Sets the result of WeaponComponent's entry, or of every entry without a component.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetWeaponShootResult(ECanShootResult Result, UAIWeaponComponent* WeaponComponent);

	// ---- Traces ----

	// Traces from the shooting origin of the entry to Target's target location; the verdict follows
	// from what it hits (at once, or on completion when asynchronous).
	void TraceLineOfSight(AActor* Target, int32 EntryIndex, float DistSq, ULookAtComponent* LookAt);
	// Traces along the pawn's looking direction as far as the target; a friendly pawn on it blocks fire.
	void TraceShootingLine(float DistSq, int32 EntryIndex, ULookAtComponent* LookAt);

	void OnShootingLineTraceDone(const FTraceHandle& Handle, FTraceDatum& TraceData);
	void OnLineOfSightTraceDone(const FTraceHandle& Handle, FTraceDatum& TraceData);

	// Judges what the line of sight hit and writes the entry's verdict; returns whether it hit anything.
	bool EvaluateLineOfSightHit(AActor* HitActor, AActor* Target, float DistSq, FWeaponShootingEntry& Entry, ULookAtComponent* LookAt);

	// Abandons every trace in flight.
	void ClearPendingTraces();

	// ---- Movement ----

	void OnMovementStarted(FAIRequestID RequestId);
	void OnMovementStopped(FAIRequestID RequestId, const FPathFollowingResult& Result);

	// Whether the friendly cone test and the shooting line run after a clear line of sight.
	bool bCheckAlliesFire = true;

private:
	// The nearest hit's actor strictly nearer than the segment's length (Initial when none is).
	static AActor* FindNearestHitActor(const FTraceDatum& TraceData, const FVector& Start, const FVector& End, AActor* Initial);
	// Where the entry's shots start: the look-at's eye, the weapon's muzzle, or the pawn's eye.
	FVector GetShootingOrigin(const FWeaponShootingEntry& Entry, const ULookAtComponent* LookAt) const;
	void Report(FWeaponShootingEntry& Entry, ECanShootResult Result);

	TWeakObjectPtr<APawn> ConnectedPawn;
	UPROPERTY(Transient)
	TObjectPtr<ABaseAIController> OwnerController;
	TWeakObjectPtr<UAITargetsComponent> TargetsComponent;
	TArray<FWeaponShootingEntry> WeaponEntries;
	bool bCanShootWhileMoving = true;
	bool bIsStationary = false;
	FDelegateHandle MoveRequestedHandle;
	FDelegateHandle MoveFinishedHandle;
};
