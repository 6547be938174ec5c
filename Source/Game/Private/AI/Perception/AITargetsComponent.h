#pragma once

// UAITargetsComponent: an AI controller's knowledge of its possible targets, one FTargetInfo record
// per pawn it perceived or was told about. New records go to the front; the record at the back is
// the current target. So far it keeps the records; perception, ranking and the blackboard come
// with the AI's own target logic.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "GenericTeamAgentInterface.h"

#include "AITargetsComponent.generated.h"

class APawn;
class AActor;

USTRUCT(BlueprintType)
struct FTargetInfo
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	TWeakObjectPtr<APawn> Target;

	FTimerHandle LostTargetTimer;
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

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bAwaitingRemoval = false;

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bForcedTarget = false;

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bIsSeen = false;

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bWasSeenAtLeastOnce = false;

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bLostEyeContactWithEnemy = false;

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bIsClose = false;

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bAutoHandleCloseFlag = false;

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bCanBeRemoved = true;

	UPROPERTY(BlueprintReadOnly, Category = "Targets")
	bool bRemoveFlagForcedParameter = false;
};

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAITargetsComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAITargetsComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The current target's record (the back one); null without targets.
	FTargetInfo* GetTargetInfo();
	const FTargetInfo* GetTargetInfo() const;

	// The record of Actor; null when it has none.
	FTargetInfo* GetTargetInfoForActor(const AActor* Actor);

	// The current target's pawn; null without targets or when the pawn is gone.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Targets")
	APawn* GetTargetCharacter() const;

	// Adds a record at the front for a pawn without one, else refreshes its flags.
	void SetNewTarget(APawn* Target, bool bSeen, bool bClose, bool bFullAttention, bool bAlert);

	int32 GetNumTargets() const { return Targets.Num(); }
	// The records, front first (the current target last).
	const TArray<FTargetInfo>& GetTargets() const { return Targets; }

	// Single actors this AI regards otherwise than their team says (the targets' own rules fill it).
	TMap<TWeakObjectPtr<AActor>, ETeamAttitude::Type> AttitudeOverrides;

private:
	// Front first; the last entry is the current target.
	TArray<FTargetInfo> Targets;

public:
	// Every seen target is seen no longer: its record keeps that eye contact was lost.
	void LoseEyeContactWithSeenTargets();
};
