/*
 * Collects stimuli for one listener, files the latest per actor and sense, and tells handlers what
 * changed. RegisterStimulus only queues; ProcessStimuli later moves the batch into PerceptualData
 * and broadcasts, and AgeStimuli ages those entries until an actor with nothing known left is
 * dropped. PerceptualData is keyed by raw actor pointer, so each entry also holds a weak Target
 * that tells whether the key still means the same actor. Registration, sense settings and
 * forgetting are passed on to the world's perception system when there is one.
 */
#include "Perception/AIPerceptionComponent.h"

#include "AITypes.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISense.h"
#include "Perception/AISenseConfig.h"

// ---- FActorPerceptionInfo ----

const FAIStimulus* FActorPerceptionInfo::FindStimulus(FAISenseID Sense) const
{
	// The sense's index is its slot in LastSensedStimuli. The array grows only as far as the
	// highest sense filed, so both the range and the slot's own validity are tested.
	return Sense.IsValid() && LastSensedStimuli.IsValidIndex(Sense.Index) && LastSensedStimuli[Sense.Index].IsValid() ? &LastSensedStimuli[Sense.Index] : nullptr;
}

// An active stimulus of the dominant sense wins even over a fresher one of another sense. Once it
// is no longer active it competes by age: at age 5 it loses to a noise of age 2. With nothing
// unexpired the result is InvalidLocation and the age NeverHappenedAge, so callers must check
// before using the place.
FVector FActorPerceptionInfo::GetLastStimulusLocation(float* OptionalAge) const
{
	if (const FAIStimulus* Dominant = FindStimulus(DominantSense); Dominant != nullptr && Dominant->IsActive())
	{
		if (OptionalAge != nullptr)
		{
			*OptionalAge = Dominant->GetAge();
		}
		return Dominant->StimulusLocation;
	}
	const FAIStimulus* Newest = nullptr;
	for (const FAIStimulus& Stimulus : LastSensedStimuli)
	{
		// The strict comparison lets the lower sense index win when two ages are equal.
		if (Stimulus.IsValid() && !Stimulus.IsExpired() && (Newest == nullptr || Stimulus.GetAge() < Newest->GetAge()))
		{
			Newest = &Stimulus;
		}
	}
	if (OptionalAge != nullptr)
	{
		*OptionalAge = Newest != nullptr ? Newest->GetAge() : FAIStimulus::NeverHappenedAge;
	}
	return Newest != nullptr ? Newest->StimulusLocation : FAISystem::InvalidLocation;
}

// Current means sensed right now; HasAnyKnownStimulus also accepts what was lost but has not yet
// expired.
bool FActorPerceptionInfo::HasAnyCurrentStimulus() const
{
	for (const FAIStimulus& Stimulus : LastSensedStimuli)
	{
		if (Stimulus.IsValid() && Stimulus.IsActive())
		{
			return true;
		}
	}
	return false;
}

bool FActorPerceptionInfo::HasAnyKnownStimulus() const
{
	for (const FAIStimulus& Stimulus : LastSensedStimuli)
	{
		if (Stimulus.IsValid() && !Stimulus.IsExpired())
		{
			return true;
		}
	}
	return false;
}

bool FActorPerceptionInfo::IsSenseActive(FAISenseID Sense) const
{
	const FAIStimulus* Stimulus = FindStimulus(Sense);
	return Stimulus != nullptr && Stimulus->IsActive();
}

// ---- UAIPerceptionComponent ----

UAIPerceptionComponent::UAIPerceptionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UAIPerceptionSystem* UAIPerceptionComponent::GetPerceptionSystem() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? UAIPerceptionSystem::GetCurrent(*World) : nullptr;
}

void UAIPerceptionComponent::OnRegister()
{
	Super::OnRegister();
	// Resolved before the system is told, so that the id is in place when the first stimuli are
	// filed.
	DominantSenseID = UAISense::GetSenseID(DominantSense);
	if (UAIPerceptionSystem* System = GetPerceptionSystem())
	{
		System->UpdateListener(*this);
	}
}

void UAIPerceptionComponent::OnUnregister()
{
	if (UAIPerceptionSystem* System = GetPerceptionSystem())
	{
		System->UnregisterListener(*this);
	}
	Super::OnUnregister();
}

void UAIPerceptionComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UAIPerceptionSystem* System = GetPerceptionSystem())
	{
		System->UnregisterListener(*this);
	}
	// Stimuli still queued are dropped, so no handler is called for them after play has ended.
	StimuliToProcess.Empty();
	Super::EndPlay(EndPlayReason);
}

// Keeps one config per sense: one for a sense already listed takes over its slot, otherwise it is
// appended. GetSenseConfig returns the first match, so a duplicate appended behind it would have
// no effect there.
void UAIPerceptionComponent::ConfigureSense(UAISenseConfig& Config)
{
	const FAISenseID SenseID = Config.GetSenseID();
	if (!SenseID.IsValid())
	{
		UE_LOG(LogAIPerception, Warning, TEXT("%s: sense config %s names no sense class"), *GetName(), *Config.GetName());
		return;
	}
	bool bReplaced = false;
	for (TObjectPtr<UAISenseConfig>& Existing : SensesConfig)
	{
		if (Existing != nullptr && Existing->GetSenseID() == SenseID)
		{
			Existing = &Config;
			bReplaced = true;
			break;
		}
	}
	if (!bReplaced)
	{
		SensesConfig.Add(&Config);
	}
	// Before registration there is no listener to refresh; OnRegister hands the component to the
	// system later.
	if (PerceptionListenerId.IsValid())
	{
		RequestStimuliListenerUpdate();
	}
}

UAISenseConfig* UAIPerceptionComponent::GetSenseConfig(const FAISenseID& SenseID) const
{
	for (UAISenseConfig* Config : SensesConfig)
	{
		if (Config != nullptr && Config->GetSenseID() == SenseID)
		{
			return Config;
		}
	}
	return nullptr;
}

// Sets one bit per enabled sense: enabled senses with indices 0 and 2 give 1 | 4 = 5. The 32-bit
// mask requires indices below 32.
uint32 UAIPerceptionComponent::GetEnabledSenseMask() const
{
	uint32 Mask = 0;
	for (const UAISenseConfig* Config : SensesConfig)
	{
		// A null config maps to the invalid id, so the test below also guards the use of Config.
		const FAISenseID SenseID = Config != nullptr ? Config->GetSenseID() : FAISenseID::InvalidID();
		if (SenseID.IsValid() && Config->IsEnabled())
		{
			Mask |= 1u << SenseID.Index;
		}
	}
	return Mask;
}

void UAIPerceptionComponent::SetDominantSense(TSubclassOf<UAISense> InDominantSense)
{
	DominantSense = InDominantSense;
	DominantSenseID = UAISense::GetSenseID(InDominantSense);
	// Each entry carries its own copy of the dominant sense, so those already filed are updated
	// here; ProcessStimuli sets it on new ones.
	for (TPair<const AActor*, FActorPerceptionInfo>& Pair : PerceptualData)
	{
		Pair.Value.DominantSense = DominantSenseID;
	}
}

void UAIPerceptionComponent::RequestStimuliListenerUpdate()
{
	if (UAIPerceptionSystem* System = GetPerceptionSystem())
	{
		System->UpdateListener(*this);
	}
}

void UAIPerceptionComponent::ForgetActor(AActor* ActorToForget)
{
	// An actor that was not known leaves the system untouched. Forgetting on request does not
	// broadcast OnTargetPerceptionForgotten; only ageing out does.
	if (ActorToForget == nullptr || PerceptualData.Remove(ActorToForget) == 0)
	{
		return;
	}
	if (UAIPerceptionSystem* System = GetPerceptionSystem())
	{
		System->OnListenerForgetsActor(*this, *ActorToForget);
	}
}

void UAIPerceptionComponent::ForgetAll()
{
	// Keeps the storage: what is seen next is filed without growing it again.
	PerceptualData.Reset();
	if (UAIPerceptionSystem* System = GetPerceptionSystem())
	{
		System->OnListenerForgetsAll(*this);
	}
}

void UAIPerceptionComponent::GetCurrentlyPerceivedActors(TSubclassOf<UAISense> SenseToUse, TArray<AActor*>& OutActors) const
{
	OutActors.Reset();
	// When SenseToUse yields no valid id, the sense filter falls away and a stimulus of any sense
	// is enough.
	const FAISenseID SenseID = UAISense::GetSenseID(SenseToUse);
	for (const TPair<const AActor*, FActorPerceptionInfo>& Pair : PerceptualData)
	{
		// Entries of destroyed actors stay in the map until AgeStimuli clears them, so the weak
		// pointer is resolved and such entries are passed over.
		AActor* Actor = Pair.Value.Target.Get();
		if (Actor != nullptr && (SenseID.IsValid() ? Pair.Value.IsSenseActive(SenseID) : Pair.Value.HasAnyCurrentStimulus()))
		{
			OutActors.Add(Actor);
		}
	}
}

void UAIPerceptionComponent::GetKnownPerceivedActors(TSubclassOf<UAISense> SenseToUse, TArray<AActor*>& OutActors) const
{
	OutActors.Reset();
	const FAISenseID SenseID = UAISense::GetSenseID(SenseToUse);
	for (const TPair<const AActor*, FActorPerceptionInfo>& Pair : PerceptualData)
	{
		AActor* Actor = Pair.Value.Target.Get();
		if (Actor == nullptr)
		{
			continue;
		}
		const FAIStimulus* Stimulus = SenseID.IsValid() ? Pair.Value.FindStimulus(SenseID) : nullptr;
		if (SenseID.IsValid() ? (Stimulus != nullptr && !Stimulus->IsExpired()) : Pair.Value.HasAnyKnownStimulus())
		{
			OutActors.Add(Actor);
		}
	}
}

// A new actor can be allocated at the address of a destroyed one; comparing Target keeps it from
// being given the old actor's entry. The returned pointer leads into the map and holds only until
// PerceptualData changes.
const FActorPerceptionInfo* UAIPerceptionComponent::GetActorInfo(const AActor& Actor) const
{
	const FActorPerceptionInfo* Info = PerceptualData.Find(&Actor);
	return Info != nullptr && Info->Target.Get() == &Actor ? Info : nullptr;
}

FGenericTeamId UAIPerceptionComponent::GetTeamIdentifier() const
{
	return FGenericTeamId::GetTeamIdentifier(GetOwner());
}

AActor* UAIPerceptionComponent::GetBodyActor() const
{
	AActor* Owner = GetOwner();
	if (const AController* Controller = Cast<AController>(Owner))
	{
		return Controller->GetPawn();
	}
	return Owner;
}

void UAIPerceptionComponent::GetLocationAndDirection(FVector& OutLocation, FVector& OutDirection) const
{
	const AActor* Owner = GetOwner();
	if (Owner == nullptr)
	{
		// Without an owner the outputs still get defined values: the world origin, facing along
		// the X axis.
		OutLocation = FVector::ZeroVector;
		OutDirection = FVector::ForwardVector;
		return;
	}
	FRotator ViewRotation;
	Owner->GetActorEyesViewPoint(OutLocation, ViewRotation);
	OutDirection = ViewRotation.Vector();
}

// Only queues, so handlers run later from ProcessStimuli and not inside the caller. Invalid
// stimuli are turned away here because ProcessStimuli uses the sense index without testing it
// again.
void UAIPerceptionComponent::RegisterStimulus(AActor* Source, const FAIStimulus& Stimulus)
{
	if (Source == nullptr || !Stimulus.IsValid())
	{
		return;
	}
	StimuliToProcess.Add({Source, Stimulus});
}

// Files each queued stimulus in its actor's slot for that sense, then broadcasts per stimulus and
// once for the whole batch. Storing comes before the broadcast, so a handler that queries the
// component already sees the new state.
void UAIPerceptionComponent::ProcessStimuli()
{
	if (StimuliToProcess.Num() == 0)
	{
		return;
	}
	const UAIPerceptionSystem* System = GetPerceptionSystem();
	// Handlers may register new stimuli: those wait for the next batch.
	Swap(ProcessingStimuli, StimuliToProcess);
	StimuliToProcess.Reset();
	// The batch's list of actors is only made for someone who listens for it.
	const bool bCollectUpdatedActors = OnPerceptionUpdated.IsBound();
	TArray<AActor*> UpdatedActors;
	FAISenseID CachedType;
	float CachedMaxAge = 0.f;
	bool bCachedOnlyChanges = false;

	for (FStimulusToProcess& Item : ProcessingStimuli)
	{
		AActor* Source = Item.Source.Get();
		if (Source == nullptr)
		{
			continue;
		}
		FAIStimulus& Stimulus = Item.Stimulus;
		// Looked up again for each item, since a handler called for an earlier one may have
		// removed entries.
		FActorPerceptionInfo* Info = PerceptualData.Find(Source);
		if (Info != nullptr && Info->Target.Get() != Source)
		{
			// What was known of a freed actor at the same address.
			PerceptualData.Remove(Source);
			Info = nullptr;
		}
		if (Info == nullptr)
		{
			// Losing what was never sensed is no news.
			if (!Stimulus.WasSuccessfullySensed())
			{
				continue;
			}
			Info = &PerceptualData.Add(Source, FActorPerceptionInfo(Source));
			Info->DominantSense = DominantSenseID;
		}
		if (Info->LastSensedStimuli.Num() <= Stimulus.Type.Index)
		{
			// A first stimulus with sense index 3 grows the array to 4. Slots 0 to 2 have then
			// received nothing, which is why readers test IsValid.
			Info->LastSensedStimuli.SetNum(Stimulus.Type.Index + 1);
		}
		FAIStimulus& Stored = Info->LastSensedStimuli[Stimulus.Type.Index];
		// Has to be read before Stored is overwritten below, as the change test compares the old
		// state with the new one.
		const bool bWasSensed = Stored.IsValid() && Stored.IsActive();
		if (!Stimulus.WasSuccessfullySensed() && !bWasSensed)
		{
			// Still not sensed: the older news keeps ageing.
			continue;
		}
		// A batch is mostly one sense's: look its settings up once.
		if (Stimulus.Type != CachedType)
		{
			CachedType = Stimulus.Type;
			const UAISenseConfig* Config = GetSenseConfig(Stimulus.Type);
			const UAISense* Sense = System != nullptr ? System->GetSenseInstance(Stimulus.Type) : nullptr;
			// A sense without a config here gets a maximum age of 0.
			CachedMaxAge = Config != nullptr ? Config->GetMaxAge() : 0.f;
			bCachedOnlyChanges = Sense != nullptr && Sense->WantsUpdateOnlyOnPerceptionValueChange();
		}
		// Set before the copy, so that the stored stimulus carries the expiration age AgeStimuli
		// works with.
		Stimulus.SetExpirationAge(CachedMaxAge);
		Stored = Stimulus;

		// For a sense that reports only changes, a second sighting in a row refreshes the stored
		// place but broadcasts nothing. Repeated losses were already dropped above.
		if (bCachedOnlyChanges && bWasSensed == Stimulus.WasSuccessfullySensed())
		{
			continue;
		}
		if (bCollectUpdatedActors)
		{
			// An actor reported by two senses in the same batch is listed once.
			UpdatedActors.AddUnique(Source);
		}
		// The handler may forget actors: Info and Stored are not used after this.
		OnTargetPerceptionUpdated.Broadcast(Source, Stimulus);
	}
	ProcessingStimuli.Reset();
	if (UpdatedActors.Num() > 0)
	{
		OnPerceptionUpdated.Broadcast(UpdatedActors);
	}
}

// Works in three steps: age the stimuli and note which entries are done, remove those, then tell
// the system and the handlers. Removing inside the first loop would disturb the map being walked,
// and broadcasting last lets handlers change PerceptualData freely.
void UAIPerceptionComponent::AgeStimuli(float ConstPerceptionAgingRate)
{
	UAIPerceptionSystem* System = GetPerceptionSystem();
	TArray<const AActor*, TInlineAllocator<4>> Stale;
	TArray<TWeakObjectPtr<AActor>, TInlineAllocator<4>> Forgotten;
	for (TPair<const AActor*, FActorPerceptionInfo>& Pair : PerceptualData)
	{
		if (!Pair.Value.Target.IsValid())
		{
			// A destroyed actor's entry is removed without a broadcast, as there is no actor left
			// to name.
			Stale.Add(Pair.Key);
			continue;
		}
		bool bAnyKnown = false;
		for (FAIStimulus& Stimulus : Pair.Value.LastSensedStimuli)
		{
			if (!Stimulus.IsValid() || Stimulus.IsExpired())
			{
				continue;
			}
			// A sense that reports changes reports the loss: until then what it senses is current.
			const UAISense* Sense = System != nullptr ? System->GetSenseInstance(Stimulus.Type) : nullptr;
			if (Stimulus.IsActive() && Sense != nullptr && Sense->WantsUpdateOnlyOnPerceptionValueChange())
			{
				bAnyKnown = true;
				continue;
			}
			if (!Stimulus.AgeStimulus(ConstPerceptionAgingRate))
			{
				// The stimulus stays in its slot but no longer counts as known. The actor is kept
				// as long as another sense still knows it.
				Stimulus.MarkExpired();
				continue;
			}
			bAnyKnown = true;
		}
		if (!bAnyKnown)
		{
			Stale.Add(Pair.Key);
			Forgotten.Add(Pair.Value.Target);
		}
	}
	for (const AActor* Key : Stale)
	{
		// The key may point to a destroyed actor; it serves for the lookup alone and is not
		// dereferenced.
		PerceptualData.Remove(Key);
	}
	for (const TWeakObjectPtr<AActor>& Weak : Forgotten)
	{
		// Resolved again for each actor, because a handler called for an earlier one may have
		// destroyed it.
		if (AActor* Actor = Weak.Get())
		{
			if (System != nullptr)
			{
				System->OnListenerForgetsActor(*this, *Actor);
			}
			OnTargetPerceptionForgotten.Broadcast(Actor);
		}
	}
}
