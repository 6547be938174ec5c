#pragma once

// UAISense_Close: hostile actors that come within a listener's close distance and are not hidden
// behind geometry. Every pawn is a source; listeners hear only of changes (one success when a
// source comes close, one failure when it leaves). Updates every 0.3 s.

#include "CoreMinimal.h"
#include "AI/Perception/CloseSource.h"
#include "Perception/AISense.h"

#include "AISense_Close.generated.h"

UCLASS(ClassGroup = AI, config = Game)
class UAISense_Close : public UAISense
{
	GENERATED_BODY()

public:
	// The trace tag of the line check.
	static const FName CloseCheckTraceTag;
	// Seconds between two updates.
	static constexpr float UpdateInterval = 0.3f;
	// Only hostiles are sensed (bit per attitude: friendly 0, neutral 1, hostile 2).
	static constexpr uint8 AffiliationMask = 4;

	UAISense_Close(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void RegisterSource(AActor& SourceActor) override;
	void UnregisterSource(AActor& SourceActor) override;

	const TMap<FName, FCloseSource>& GetSources() const { return Sources; }
	const TMap<FPerceptionListenerID, float>& GetListenerDistances() const { return ListenerDistances; }

	// One pass over every listener and source (what the perception system runs on its interval).
	float Update() override;

protected:
	void OnNewListenerImpl(const FPerceptionListener& NewListener);
	void OnListenerUpdateImpl(const FPerceptionListener& UpdatedListener);
	void OnListenerRemovedImpl(const FPerceptionListener& RemovedListener);

	// Nothing blocks the line from the listener to the source, or what blocks lies beyond it or is
	// the source itself.
	bool PassesCloseLineCheck(const FPerceptionListener& Listener, const AActor& Body, const AActor& SourceActor, double DistanceSq) const;

	// Per listener with a close config: the square of its CloseDistanceThreshold.
	TMap<FPerceptionListenerID, float> ListenerDistances;
	// Keyed by the source actor's object name.
	TMap<FName, FCloseSource> Sources;

private:
	struct FPassSource
	{
		FCloseSource* Source = nullptr;
		AActor* Actor = nullptr;
		FVector Location;
		FGenericTeamId Team;
	};
	// The sources of the update in progress; kept so its storage is reused.
	TArray<FPassSource> PassSources;
};
