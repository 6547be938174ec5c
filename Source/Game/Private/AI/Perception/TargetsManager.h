#pragma once

// FTargetsManager: the targets component's choice among its records. It runs the configured
// strategies in order, remembers which one chose the current target, keeps switches apart by
// MinTimeBetweenSwitchTarget and evaluates again when a gun reports it cannot shoot the target.
// It also keeps the pawns fighting this AI (the aggressors) and the actor last seen on the AI's
// shooting line.

#include "CoreMinimal.h"
#include "AI/CanShootResult.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/AI/TargetsManagerConfig.h"
#include "Containers/Set.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class APawn;
class UAITargetsComponent;
struct FTargetInfo;

struct FTargetsManager
{
	void Init(UAITargetsComponent* InOwner);

	// Target becomes current at once, chosen by no strategy.
	void ForceTarget(APawn* Target);

	// bNow: evaluates at once and tells whether the target changed; otherwise asks for an
	// evaluation at the next allowed time and answers false.
	bool RequestEvaluation(bool bNow, APawn* Candidate);

	// Runs a requested (or, when configured, a periodic) evaluation once the minimum time since
	// the last switch has passed.
	void Tick(float DeltaTime);

	// Candidate (when given) stands for the current target; true when the target was switched.
	bool EvaluateTargets(float Now, APawn* Candidate);

	// Drops the candidates at or beyond the owner's current weapon range (0 without a weapon): the
	// last candidate takes a dropped one's place, so the order is not kept. A candidate whose actor
	// is gone stays. Nothing happens without an owner pawn or weapon component.
	void RemoveTargetsOutOfWeaponRange(TArray<FTargetInfo*>& Candidates) const;

	// The pawn Strategy picks among Records (front to back), or null.
	APawn* SelectTargetByStrategy(ETargetsManagerStrategy Strategy, APawn* Candidate, const TArray<FTargetInfo*>& Records);

	// How threatening Target is to Observer by the distance bands of its gameplay component.
	static float GetThreatByDistance(const APawn* Target, const APawn* Observer);

	// The latest can-shoot result of one weapon (any unique key per weapon).
	void SetWeaponShootResult(uint64 WeaponKey, ECanShootResult Result);
	const TArray<TPair<uint64, ECanShootResult>>& GetWeaponShootResults() const { return WeaponShootResults; }

	FTargetsManagerConfig Config;
	float LastSwitchTime = 0.f;
	bool bEvaluationPending = false;
	// Pawns whose AI holds this AI's pawn as its spotted enemy.
	TSet<TWeakObjectPtr<APawn>> Aggressors;
	// Set by the AI's shooting logic; read and cleared by the shooting-line strategy.
	TWeakObjectPtr<AActor> ActorOnShootingLine;
	ETargetsManagerStrategy CurrentStrategy = ETargetsManagerStrategy::None;

private:
	float GetNow() const;

	// Owned by value by the component, so it never outlives it.
	UAITargetsComponent* Owner = nullptr;
	// By increasing key: the order in which the results are scanned.
	TArray<TPair<uint64, ECanShootResult>> WeaponShootResults;
};
