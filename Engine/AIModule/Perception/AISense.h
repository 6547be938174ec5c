#pragma once

// UAISense: one way of perceiving (sight, hearing, ...), one instance per perception system.
// The system calls Update when the time it returned last has passed (FLT_MAX sleeps until an
// event asks for an immediate update) and tells it of sources and of listeners coming, changing
// and going; subclasses keep per-listener data through the three listener delegates.

#include "CoreMinimal.h"
#include "Perception/AIPerceptionTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include "AISense.generated.h"

class AActor;
class UAIPerceptionSystem;

DECLARE_DELEGATE_OneParam(FOnPerceptionListenerUpdateDelegate, const FPerceptionListener&);

UCLASS(ClassGroup = AI, Abstract, config = Game)
class UAISense : public UObject
{
	GENERATED_BODY()

public:
	UAISense(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UWorld* GetWorld() const override;
	void PostInitProperties() override;

	// Counts the time down; true when an update is due.
	bool ProgressTime(float DeltaSeconds);
	// Runs Update and keeps the time it asks for.
	void Tick();
	// The next system tick updates this sense.
	void RequestImmediateUpdate() { TimeUntilNextUpdate = 0.f; }
	float GetTimeUntilNextUpdate() const { return TimeUntilNextUpdate; }

	// An actor that can be perceived by this sense; senses that track sources keep it.
	virtual void RegisterSource(AActor& /*SourceActor*/) {}
	virtual void UnregisterSource(AActor& /*SourceActor*/) {}

	// The listener dropped what it knew of an actor, or of everything; senses that report only
	// changes report what they sense afresh.
	virtual void OnListenerForgetsActor(const FPerceptionListener& /*Listener*/, AActor& /*ActorToForget*/) {}
	virtual void OnListenerForgetsAll(const FPerceptionListener& /*Listener*/) {}

	void OnNewListener(const FPerceptionListener& NewListener) { OnNewListenerDelegate.ExecuteIfBound(NewListener); }
	void OnListenerUpdate(const FPerceptionListener& UpdatedListener) { OnListenerUpdateDelegate.ExecuteIfBound(UpdatedListener); }
	void OnListenerRemoved(const FPerceptionListener& RemovedListener) { OnListenerRemovedDelegate.ExecuteIfBound(RemovedListener); }

	bool ShouldAutoRegisterAllPawnsAsSources() const { return bAutoRegisterAllPawnsAsSources; }
	EAISenseNotifyType GetNotifyType() const { return NotifyType; }
	bool WantsUpdateOnlyOnPerceptionValueChange() const { return NotifyType == EAISenseNotifyType::OnPerceptionChange; }
	FAISenseID GetSenseID() const { return SenseID; }

	static FAISenseID GetSenseID(const TSubclassOf<UAISense> SenseClass) { return FAISenseID::FromSenseClass(SenseClass.Get()); }
	template<class TSense>
	static FAISenseID GetSenseID()
	{
		return FAISenseID::FromSenseClass(TSense::StaticClass());
	}

	UAIPerceptionSystem* GetPerceptionSystem() const;

protected:
	// Seconds until the next update; TNumericLimits<float>::Max() sleeps.
	virtual float Update() { return TNumericLimits<float>::Max(); }

	// New listeners, listener changes and removals of this world's perception system.
	FOnPerceptionListenerUpdateDelegate OnNewListenerDelegate;
	FOnPerceptionListenerUpdateDelegate OnListenerUpdateDelegate;
	FOnPerceptionListenerUpdateDelegate OnListenerRemovedDelegate;

	EAISenseNotifyType NotifyType = EAISenseNotifyType::OnEveryPerception;

	// Every pawn of the world becomes a source of this sense.
	UPROPERTY(config)
	uint32 bAutoRegisterAllPawnsAsSources : 1;

private:
	float TimeUntilNextUpdate = 0.f;
	FAISenseID SenseID;
};
