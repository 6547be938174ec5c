#pragma once

// UAIPerceptionSystem: the perception of one world. It keeps the listeners (perception
// components) and the sources of each sense, makes a sense instance the first time a listener or
// source needs its class, updates each sense when the time it asked for has passed, hands
// delayed stimuli over on game time, lets listeners process what they were told and ages what
// they remember. Ticked by its world after the actors and timers.

#include "CoreMinimal.h"
#include "Perception/AIPerceptionTypes.h"
#include "Perception/AISense.h"
#include "Subsystems/WorldSubsystem.h"
#include "Templates/SubclassOf.h"
#include "Tickable.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIPerceptionSystem.generated.h"

class AActor;
class APawn;
class UAIPerceptionComponent;

UCLASS(ClassGroup = AI, config = Game)
class UAIPerceptionSystem : public UWorldSubsystem, public FTickableGameObject
{
	GENERATED_BODY()

public:
	void Deinitialize() override;

	// ---- Tickable ----

	void Tick(float DeltaSeconds) override;
	bool IsTickable() const override;
	UWorld* GetTickableGameObjectWorld() const override { return GetWorld(); }

	static UAIPerceptionSystem* GetCurrent(const UObject* WorldContextObject);
	static UAIPerceptionSystem* GetCurrent(const UWorld& World);

	// ---- Listeners ----

	// Registers a new listener (making the senses of its configs) or takes the new settings of a
	// known one; the senses hear of it either way.
	void UpdateListener(UAIPerceptionComponent& Listener);
	void UnregisterListener(UAIPerceptionComponent& Listener);
	bool IsListenerRegistered(const UAIPerceptionComponent& Listener) const;
	const TMap<FPerceptionListenerID, FPerceptionListener>& GetListenersMap() const { return ListenerContainer; }
	TMap<FPerceptionListenerID, FPerceptionListener>& GetListenersMap() { return ListenerContainer; }
	FPerceptionListener* FindListener(FPerceptionListenerID ListenerId) { return ListenerContainer.Find(ListenerId); }
	// A listener dropped what it knew of an actor (or of everything): senses that report only
	// changes report it afresh.
	void OnListenerForgetsActor(const UAIPerceptionComponent& Listener, AActor& ActorToForget);
	void OnListenerForgetsAll(const UAIPerceptionComponent& Listener);

	// ---- Senses ----

	// The sense instance of SenseClass, made (and told of every listener and pending source) when
	// the world has none yet.
	FAISenseID RegisterSenseClass(TSubclassOf<UAISense> SenseClass);
	UAISense* GetSenseInstance(FAISenseID SenseID) const;
	template<class TSense>
	TSense* GetSenseInstance() const
	{
		return Cast<TSense>(GetSenseInstance(UAISense::GetSenseID<TSense>()));
	}

	// ---- Sources ----

	// Target can be perceived by SenseClass (the sense is made when needed).
	bool RegisterSourceForSenseClass(TSubclassOf<UAISense> SenseClass, AActor& Target);
	// Target stops being a source of SenseClass (of every sense when none is given).
	void UnregisterSource(AActor& SourceActor, TSubclassOf<UAISense> SenseClass = nullptr);
	bool IsSourceRegistered(const AActor& SourceActor, FAISenseID SenseID) const;
	UFUNCTION(BlueprintCallable, Category = "AI|Perception", meta = (WorldContext = "WorldContextObject"))
	static bool RegisterPerceptionStimuliSource(UObject* WorldContextObject, TSubclassOf<UAISense> Sense, AActor* Target);

	// ---- Stimuli ----

	// Hands Stimulus to a listener now; it is processed at the end of this system tick.
	void RegisterStimulus(FPerceptionListenerID ListenerId, AActor* Source, const FAIStimulus& Stimulus);
	// The same after Delay seconds of game time (0 or less: now).
	void RegisterDelayedStimulus(FPerceptionListenerID ListenerId, float Delay, AActor* Instigator, const FAIStimulus& Stimulus);
	int32 GetNumDelayedStimuli() const { return DelayedStimuli.Num(); }

	// Hands an event to the world's instance of TSense (nothing when the world has none).
	template<class FEvent, class TSense>
	void OnEvent(const FEvent& Event)
	{
		if (TSense* Sense = GetSenseInstance<TSense>())
		{
			Sense->RegisterEvent(Event);
		}
	}
	template<class FEvent, class TSense>
	static void OnEvent(const UWorld* World, const FEvent& Event)
	{
		if (UAIPerceptionSystem* System = World != nullptr ? GetCurrent(*World) : nullptr)
		{
			System->OnEvent<FEvent, TSense>(Event);
		}
	}

	// The AI module's make-noise handler: the instigator's pawn noise emitter, then the world's
	// hearing sense.
	static void MakeNoiseImpl(AActor* NoiseMaker, float Loudness, APawn* NoiseInstigator, const FVector& NoiseLocation, float MaxRange, FName Tag);

	float GetPerceptionAgingRate() const { return PerceptionAgingRate; }

protected:
	// Seconds of game time between two agings of every listener's stimuli.
	UPROPERTY(config, EditAnywhere, Category = "Perception")
	float PerceptionAgingRate = 0.3f;

private:
	struct FStimuliSource
	{
		TWeakObjectPtr<AActor> SourceActor;
		// Bit per FAISenseID.
		uint32 RelevantSenses = 0;
		// Pawn-registering senses that have already seen this pawn (a pawn unregistered later
		// stays unregistered).
		uint32 AutoRegisteredSenses = 0;
	};
	struct FPendingSource
	{
		TWeakObjectPtr<AActor> Source;
		FAISenseID SenseID;
	};
	struct FDelayedStimulus
	{
		double DeliveryTimestamp = 0.0;
		FPerceptionListenerID ListenerId;
		TWeakObjectPtr<AActor> Instigator;
		FAIStimulus Stimulus;
	};

	// Index loop: a sense made while it runs (a game sense registering a source, say) is
	// visited too.
	template<typename FunctorType>
	void ForEachSense(FunctorType&& Functor)
	{
		for (int32 Index = 0; Index < Senses.Num(); ++Index)
		{
			if (UAISense* Sense = Senses[Index])
			{
				Functor(*Sense);
			}
		}
	}
	void NotifyListenerRemoved(const FPerceptionListener& Removed);
	FPerceptionListenerID NextListenerID();
	void RegisterSourceWithSense(AActor& Source, FAISenseID SenseID);
	void RegisterAllPawnsAsSources(FAISenseID SenseID);
	void RegisterNewPawns();
	// Gives a pawn to every sense that takes all pawns and does not have it yet.
	void RegisterPawnWithAutoSenses(APawn& Pawn);
	void OnActorSpawned(AActor* Actor);
	void DeliverDelayedStimuli();
	void RemoveInvalidListenersAndSources();
	double GetCurrentGameTime() const;

	TMap<FPerceptionListenerID, FPerceptionListener> ListenerContainer;
	// Index is the sense id; null where this world has no instance.
	UPROPERTY()
	TArray<TObjectPtr<UAISense>> Senses;
	TMap<const AActor*, FStimuliSource> RegisteredStimuliSources;
	// Sources of senses that have no instance yet.
	TArray<FPendingSource> SourcesToRegister;
	// Ordered by delivery time.
	TArray<FDelayedStimulus> DelayedStimuli;
	// Senses that make every pawn a source.
	uint32 AutoRegisterPawnSenses = 0;
	// Pawns spawned later reach the senses that take all pawns through the world's spawn event.
	FDelegateHandle ActorSpawnedHandle;
	// Spawned pawns wait for the next tick, so whoever spawned them has set their team and state.
	TArray<TWeakObjectPtr<APawn>> SpawnedPawnsToRegister;
	int32 LastListenerIndex = 0;
	float TimeSinceStimuliAging = 0.f;
};
