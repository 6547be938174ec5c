#pragma once

// UAISense_Sight: every listener with a sight config looks at every sight source. Each pair is a
// query; every update walks the queries round-robin, settles those decided without a trace
// (out of range, outside the view cone, the wrong attitude, still near where the target was
// last seen) and traces the others from the listener's eyes until MaxTracesPerTick traces are
// spent, so a crowd of listeners costs a bounded number of traces per frame. A target that
// implements IAISightTargetInterface runs its own test. Listeners hear of a target coming into
// view, moving while in view, and going out of view; a target in view is current news and does
// not age.

#include "CoreMinimal.h"
#include "CollisionQueryParams.h"
#include "Engine/EngineTypes.h"
#include "Perception/AISense.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AISense_Sight.generated.h"

class IAISightTargetInterface;
class UAISenseConfig_Sight;

UCLASS(ClassGroup = AI, config = Game)
class UAISense_Sight : public UAISense
{
	GENERATED_BODY()

public:
	enum class EVisibilityResult
	{
		Visible,
		NotVisible,
		Pending,
	};

	UAISense_Sight(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void RegisterSource(AActor& SourceActor) override;
	void UnregisterSource(AActor& SourceActor) override;
	void OnListenerForgetsActor(const FPerceptionListener& Listener, AActor& ActorToForget) override;
	void OnListenerForgetsAll(const FPerceptionListener& Listener) override;

	int32 GetNumQueries() const { return SightQueries.Num(); }
	int32 GetNumTargets() const { return ObservedTargets.Num(); }
	// Line of sight traces made by the last update (a target's own test counts what it reports).
	int32 GetLastUpdateTraceCount() const { return LastUpdateTraceCount; }

	// Traces one update may make; the rest wait for the next frames.
	UPROPERTY(config, EditAnywhere, Category = "AI Perception")
	int32 MaxTracesPerTick = 6;

	UPROPERTY(config, EditAnywhere, Category = "AI Perception")
	TEnumAsByte<ECollisionChannel> DefaultSightCollisionChannel = ECC_Visibility;

protected:
	float Update() override;

	void OnNewListenerImpl(const FPerceptionListener& NewListener);
	void OnListenerUpdateImpl(const FPerceptionListener& UpdatedListener);
	void OnListenerRemovedImpl(const FPerceptionListener& RemovedListener);

private:
	struct FDigestedSightProperties
	{
		float PeripheralVisionAngleCos = 0.f;
		float SightRadiusSq = 0.f;
		float LoseSightRadiusSq = 0.f;
		// Below zero: no automatic success.
		float AutoSuccessRangeSqFromLastSeenLocation = -1.f;
		uint8 AffiliationFlags = 0;

		FDigestedSightProperties() = default;
		explicit FDigestedSightProperties(const UAISenseConfig_Sight& Config);
	};
	struct FAISightTarget
	{
		TWeakObjectPtr<AActor> Target;
		// Valid while Target is.
		const IAISightTargetInterface* SightTargetInterface = nullptr;
		FGenericTeamId TeamId = FGenericTeamId::NoTeam;
	};
	struct FAISightQuery
	{
		FPerceptionListenerID ObserverId;
		const AActor* TargetKey = nullptr;
		// Where the last trace saw the target (auto success is measured from here).
		FVector LastSeenLocation = FVector::ZeroVector;
		// Where the listener was last told the target is.
		FVector LastReportedLocation = FVector::ZeroVector;
		bool bLastResult = false;
	};

	void AddQueriesForListener(const FPerceptionListener& Listener);
	void AddQueriesForTarget(const AActor* TargetKey);
	void RemoveQueriesOfListener(FPerceptionListenerID ListenerId);
	void RemoveQueriesOfTarget(const AActor* TargetKey);
	void RemoveQueryAt(int32 Index);

	TMap<FPerceptionListenerID, FDigestedSightProperties> DigestedProperties;
	TMap<const AActor*, FAISightTarget> ObservedTargets;
	TArray<FAISightQuery> SightQueries;
	int32 NextQueryIndex = 0;
	int32 LastUpdateTraceCount = 0;
	// Queries were added or moved out of listener order (sorted before the next update, so one
	// listener's queries follow each other and it is looked up once for all of them).
	bool bQueriesNeedSorting = false;
	// Reused by every trace, so a trace does not build its ignore list afresh.
	FCollisionQueryParams TraceParams;
};
