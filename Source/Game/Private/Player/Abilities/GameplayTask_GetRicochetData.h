#pragma once

// UGameplayTask_GetRicochetData: the armour ricochet's search for targets. It sweeps a sphere
// around the player for pawns, keeps the hostile and living ones (in front of the player unless
// told otherwise), scores and filters them, then aims one shot per hit it was given: a weighted
// pick of a target and a random direction at one of its bones or within its capsule. It answers
// once, on a later frame, and ends.

#include "CoreMinimal.h"
#include "GameplayTask.h"
#include "WorldCollision.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Player/Abilities/RicochetAimMode.h"
#include "Player/Abilities/RicochetCandidate.h"
#include "Player/Abilities/RicochetTargetFilterOptions.h"
#include "Player/Abilities/RicochetTraceResult.h"

#include "GameplayTask_GetRicochetData.generated.h"

class AActor;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRicochetDataReady, const FRicochetTraceResult&, TraceResult);

UCLASS()
class UGameplayTask_GetRicochetData : public UGameplayTask
{
	GENERATED_BODY()

public:
	UGameplayTask_GetRicochetData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintAssignable)
	FOnRicochetDataReady OnRicochetDataReady;

	FRicochetTargetFilterOptions TargetFilterOptions;
	// The frame whose hits this search answers.
	uint64 FrameNumber = 0;
	// One shot is aimed per record, from its hit location.
	TArray<FDamageInfo> DamageInfos;
	ERicochetAimMode AimMode = ERicochetAimMode::Capsule;
	TArray<FName> BonesToAimAt;
	// Degrees; 0 aims straight at the bone.
	float SpreadConeHalfAngle = 0.f;
	float SearchRadius = 500.f;

	// Starts the sweep; the answer comes on a later frame.
	void Activate() override;

	FTraceDelegate TraceDelegate;

	UPROPERTY()
	TArray<FRicochetCandidate> Candidates;

	FRicochetTraceResult TraceResult;
	float TotalScore = 0.f;
	// Degrees; the cone of a capsule aim without a capsule, or from the capsule's very centre.
	float FallbackConeHalfAngle = 5.f;

	// Scores and filters the swept pawns, aims every record, answers and ends.
	void OnSweepFinished(const FTraceHandle& Handle, FTraceDatum& Datum);

	// The kept candidate a draw of FRand x TotalScore lands on; null past the end.
	AActor* PickTarget() const;

protected:
	void OnDestroy(bool bInOwnerFinished) override;

	void AimAtBones();
	void AimAtCapsules();
};
