/*
 * Runs one world's perception from registration to delivery. Listeners are kept by id, sources by
 * actor address with a bit per sense, and senses in an array indexed by sense id. Registering a
 * listener creates the senses it is configured with; a source naming a sense without an instance
 * is queued until RegisterSenseClass makes one. Tick brings registrations up to date, runs the
 * senses that are due, adds delayed stimuli whose time has come, and then lets listeners process
 * and age what they hold. Calls into senses and components may change these containers, so several
 * loops work from copies.
 */
#include "Perception/AIPerceptionSystem.h"

#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AISenseConfig.h"
#include "Perception/AISense_Hearing.h"

namespace AIPerceptionSystemPrivate
{
// Every MakeNoise reaches the AI module's handler from the moment the module is loaded.
const bool bMakeNoiseHandlerInstalled = []()
{
	// The delegate is shared by all worlds, hence a static function; the constant exists to make
	// this lambda run during static initialization.
	AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateStatic(&UAIPerceptionSystem::MakeNoiseImpl));
	return true;
}();

// Id 3 gives 8 (binary 1000). An invalid id gives 0, which matches nothing when tested against a
// mask. Ids must stay below 32, the width of the masks.
uint32 SenseBit(FAISenseID SenseID)
{
	return SenseID.IsValid() ? 1u << SenseID.Index : 0u;
}
}

void UAIPerceptionSystem::Deinitialize()
{
	for (TPair<FPerceptionListenerID, FPerceptionListener>& Pair : ListenerContainer)
	{
		if (UAIPerceptionComponent* Component = Pair.Value.Listener.Get())
		{
			// The ids point into a map that is about to be emptied. With an invalid id, a
			// component that outlives the system counts as unregistered, and a late
			// UnregisterListener returns early.
			Component->StoreListenerId(FPerceptionListenerID::InvalidID());
		}
	}
	if (UWorld* World = GetWorld(); World != nullptr && ActorSpawnedHandle.IsValid())
	{
		World->RemoveOnActorSpawnedHandler(ActorSpawnedHandle);
	}
	ActorSpawnedHandle.Reset();
	SpawnedPawnsToRegister.Empty();
	ListenerContainer.Empty();
	RegisteredStimuliSources.Empty();
	SourcesToRegister.Empty();
	DelayedStimuli.Empty();
	Senses.Empty();
	Super::Deinitialize();
}

UAIPerceptionSystem* UAIPerceptionSystem::GetCurrent(const UObject* WorldContextObject)
{
	const UWorld* World = WorldContextObject != nullptr ? WorldContextObject->GetWorld() : nullptr;
	return World != nullptr ? GetCurrent(*World) : nullptr;
}

UAIPerceptionSystem* UAIPerceptionSystem::GetCurrent(const UWorld& World)
{
	return World.GetSubsystem<UAIPerceptionSystem>();
}

bool UAIPerceptionSystem::IsTickable() const
{
	const UWorld* World = GetWorld();
	// The class default object is a tickable too and must not run. Until the world has begun play
	// nothing ticks, so stimuli and spawned pawns gathered earlier wait for the first tick.
	return !HasAnyFlags(RF_ClassDefaultObject) && World != nullptr && World->HasBegunPlay();
}

double UAIPerceptionSystem::GetCurrentGameTime() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? World->GetTimeSeconds() : 0.0;
}

void UAIPerceptionSystem::Tick(float DeltaSeconds)
{
	// The list is moved out first, so pawns spawned while these are being registered collect in
	// the emptied member for the next tick instead of changing the array under the loop.
	const TArray<TWeakObjectPtr<APawn>> Spawned = MoveTemp(SpawnedPawnsToRegister);
	SpawnedPawnsToRegister.Reset();
	for (const TWeakObjectPtr<APawn>& Entry : Spawned)
	{
		// A pawn destroyed between its spawn and this tick is dropped here.
		if (APawn* Pawn = Entry.Get(); Pawn != nullptr && IsValid(Pawn))
		{
			RegisterPawnWithAutoSenses(*Pawn);
		}
	}
	RemoveInvalidListenersAndSources();

	// Comes before the senses run, so that they work from this tick's listener locations.
	for (TPair<FPerceptionListenerID, FPerceptionListener>& Pair : ListenerContainer)
	{
		Pair.Value.CacheLocation();
	}

	ForEachSense([DeltaSeconds](UAISense& Sense)
	{
		if (Sense.ProgressTime(DeltaSeconds))
		{
			Sense.Tick();
		}
	});

	// Placed after the senses and before the listeners are gathered, so a stimulus that falls due
	// now is processed in this same tick.
	DeliverDelayedStimuli();

	// Listeners' handlers may register or unregister listeners: work from a copy.
	TArray<TWeakObjectPtr<UAIPerceptionComponent>, TInlineAllocator<16>> ToProcess;
	for (TPair<FPerceptionListenerID, FPerceptionListener>& Pair : ListenerContainer)
	{
		if (Pair.Value.bHasStimulusToProcess)
		{
			// Cleared before any handler runs: if a handler causes a new stimulus, the flag it
			// raises survives until the next tick.
			Pair.Value.bHasStimulusToProcess = false;
			ToProcess.Add(Pair.Value.Listener);
		}
	}
	for (const TWeakObjectPtr<UAIPerceptionComponent>& Weak : ToProcess)
	{
		if (UAIPerceptionComponent* Component = Weak.Get())
		{
			Component->ProcessStimuli();
		}
	}

	TimeSinceStimuliAging += DeltaSeconds;
	if (TimeSinceStimuliAging >= PerceptionAgingRate)
	{
		// Ages by the time really elapsed, not by the nominal rate. With a rate of 0.3 and ticks
		// of 0.125 s, the third tick reaches 0.375, ages everything by 0.375 and restarts from 0,
		// so no time is lost.
		const float Aging = TimeSinceStimuliAging;
		TimeSinceStimuliAging = 0.f;
		TArray<TWeakObjectPtr<UAIPerceptionComponent>, TInlineAllocator<16>> ToAge;
		for (TPair<FPerceptionListenerID, FPerceptionListener>& Pair : ListenerContainer)
		{
			ToAge.Add(Pair.Value.Listener);
		}
		for (const TWeakObjectPtr<UAIPerceptionComponent>& Weak : ToAge)
		{
			if (UAIPerceptionComponent* Component = Weak.Get())
			{
				Component->AgeStimuli(Aging);
			}
		}
	}
}

// ---- Listeners ----

FPerceptionListenerID UAIPerceptionSystem::NextListenerID()
{
	// Ids count up from 0 and are not handed back on removal, so a delayed stimulus for a listener
	// that has left finds no entry rather than reaching a newer listener.
	return FPerceptionListenerID(LastListenerIndex++);
}

void UAIPerceptionSystem::UpdateListener(UAIPerceptionComponent& Listener)
{
	if (!IsValid(&Listener) || Listener.GetWorld() != GetWorld())
	{
		return;
	}
	// Senses first, so a sense made now does not also greet the listener as an existing one.
	for (UAISenseConfig* Config : Listener.GetSensesConfig())
	{
		if (Config != nullptr)
		{
			RegisterSenseClass(Config->GetSenseImplementation());
		}
	}

	const FPerceptionListenerID ExistingId = Listener.GetListenerId();
	if (FPerceptionListener* Existing = ExistingId.IsValid() ? ListenerContainer.Find(ExistingId) : nullptr)
	{
		// A sense created just above saw this entry with its old settings, so if it is new to the
		// listener it learns of it through OnListenerUpdate rather than OnNewListener.
		Existing->UpdateListenerProperties(Listener);
		// A copy, because a sense that registers another listener in its callback could make the
		// map reallocate and leave Existing dangling.
		const FPerceptionListener Snapshot = *Existing;
		// Goes to every sense, not just those the listener has now, so one that was switched off
		// hears of the change as well.
		ForEachSense([&Snapshot](UAISense& Sense) { Sense.OnListenerUpdate(Snapshot); });
		return;
	}

	const FPerceptionListenerID NewId = NextListenerID();
	Listener.StoreListenerId(NewId);
	FPerceptionListener& Added = ListenerContainer.Add(NewId, FPerceptionListener(Listener));
	const FPerceptionListener Snapshot = Added;
	ForEachSense([&Snapshot](UAISense& Sense)
	{
		if (Snapshot.HasSense(Sense.GetSenseID()))
		{
			Sense.OnNewListener(Snapshot);
		}
	});
}

void UAIPerceptionSystem::UnregisterListener(UAIPerceptionComponent& Listener)
{
	const FPerceptionListenerID Id = Listener.GetListenerId();
	const FPerceptionListener* Found = Id.IsValid() ? ListenerContainer.Find(Id) : nullptr;
	if (Found == nullptr)
	{
		return;
	}
	// Copied before the removal destroys the entry. The map and the component's id are both
	// updated before the senses are told, so a callback that looks the listener up already finds
	// it gone.
	const FPerceptionListener Removed = *Found;
	ListenerContainer.Remove(Id);
	Listener.StoreListenerId(FPerceptionListenerID::InvalidID());
	NotifyListenerRemoved(Removed);
}

void UAIPerceptionSystem::NotifyListenerRemoved(const FPerceptionListener& Removed)
{
	ForEachSense([&Removed](UAISense& Sense)
	{
		if (Removed.HasSense(Sense.GetSenseID()))
		{
			Sense.OnListenerRemoved(Removed);
		}
	});
}

bool UAIPerceptionSystem::IsListenerRegistered(const UAIPerceptionComponent& Listener) const
{
	const FPerceptionListenerID Id = Listener.GetListenerId();
	const FPerceptionListener* Found = Id.IsValid() ? ListenerContainer.Find(Id) : nullptr;
	// The id alone is not enough: the entry must also refer back to this very component.
	return Found != nullptr && Found->Listener.Get() == &Listener;
}

void UAIPerceptionSystem::OnListenerForgetsActor(const UAIPerceptionComponent& Listener, AActor& ActorToForget)
{
	if (const FPerceptionListener* Found = ListenerContainer.Find(Listener.GetListenerId()))
	{
		ForEachSense([Found, &ActorToForget](UAISense& Sense) { Sense.OnListenerForgetsActor(*Found, ActorToForget); });
	}
}

void UAIPerceptionSystem::OnListenerForgetsAll(const UAIPerceptionComponent& Listener)
{
	if (const FPerceptionListener* Found = ListenerContainer.Find(Listener.GetListenerId()))
	{
		ForEachSense([Found](UAISense& Sense) { Sense.OnListenerForgetsAll(*Found); });
	}
}

void UAIPerceptionSystem::RemoveInvalidListenersAndSources()
{
	// Gathered first, since the map must not shrink while it is being iterated, and copied because
	// the senses are told after the entry has gone.
	TArray<FPerceptionListener, TInlineAllocator<4>> Gone;
	for (const TPair<FPerceptionListenerID, FPerceptionListener>& Pair : ListenerContainer)
	{
		if (!Pair.Value.Listener.IsValid())
		{
			Gone.Add(Pair.Value);
		}
	}
	for (const FPerceptionListener& Removed : Gone)
	{
		ListenerContainer.Remove(Removed.ListenerID);
		// The component is already dead here, so a sense can identify the listener by its id but
		// not reach it through the weak pointer.
		NotifyListenerRemoved(Removed);
	}

	TArray<const AActor*, TInlineAllocator<4>> GoneSources;
	for (const TPair<const AActor*, FStimuliSource>& Pair : RegisteredStimuliSources)
	{
		if (!Pair.Value.SourceActor.IsValid())
		{
			GoneSources.Add(Pair.Key);
		}
	}
	for (const AActor* Key : GoneSources)
	{
		// The key is used purely as an address and is not dereferenced, as its actor no longer
		// exists.
		RegisteredStimuliSources.Remove(Key);
	}
}

// ---- Senses ----

FAISenseID UAIPerceptionSystem::RegisterSenseClass(TSubclassOf<UAISense> SenseClass)
{
	UClass* Class = SenseClass.Get();
	const FAISenseID SenseID = UAISense::GetSenseID(SenseClass);
	if (Class == nullptr || !SenseID.IsValid())
	{
		return FAISenseID::InvalidID();
	}
	if (Senses.Num() <= SenseID.Index)
	{
		// Slots for ids not in use yet stay null. Growing from one slot for id 3 gives four, with
		// 1 and 2 empty, and ForEachSense skips them.
		Senses.SetNum(SenseID.Index + 1);
	}
	if (Senses[SenseID.Index] != nullptr)
	{
		return SenseID;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogAIPerception, Warning, TEXT("%s is abstract and cannot be a sense of the perception system"), *Class->GetName());
		return FAISenseID::InvalidID();
	}
	UAISense* Sense = NewObject<UAISense>(this, Class);
	// Stored before pawns and waiting sources are registered, because RegisterSourceWithSense
	// looks the instance up here. It also lets a nested call for the same class return early.
	Senses[SenseID.Index] = Sense;

	if (Sense->ShouldAutoRegisterAllPawnsAsSources())
	{
		AutoRegisterPawnSenses |= AIPerceptionSystemPrivate::SenseBit(SenseID);
		RegisterNewPawns();
		if (UWorld* World = GetWorld(); World != nullptr && !ActorSpawnedHandle.IsValid())
		{
			ActorSpawnedHandle = World->AddOnActorSpawnedHandler(UWorld::FOnActorSpawned::FDelegate::CreateUObject(this, &UAIPerceptionSystem::OnActorSpawned));
		}
	}
	// Sources that waited for this sense.
	for (int32 Index = 0; Index < SourcesToRegister.Num();)
	{
		if (SourcesToRegister[Index].SenseID == SenseID)
		{
			if (AActor* Source = SourcesToRegister[Index].Source.Get())
			{
				RegisterSourceWithSense(*Source, SenseID);
			}
			// Removal shifts the next entry into this index, so the index advances only when
			// nothing was removed.
			SourcesToRegister.RemoveAt(Index);
		}
		else
		{
			++Index;
		}
	}
	// Listeners that already have it.
	TArray<FPerceptionListener, TInlineAllocator<16>> Having;
	// A listener being registered for the first time is not in the map yet, so UpdateListener can
	// greet it itself without the sense hearing of it twice.
	for (const TPair<FPerceptionListenerID, FPerceptionListener>& Pair : ListenerContainer)
	{
		if (Pair.Value.HasSense(SenseID))
		{
			Having.Add(Pair.Value);
		}
	}
	for (const FPerceptionListener& Listener : Having)
	{
		Sense->OnNewListener(Listener);
	}
	return SenseID;
}

UAISense* UAIPerceptionSystem::GetSenseInstance(FAISenseID SenseID) const
{
	return SenseID.IsValid() && Senses.IsValidIndex(SenseID.Index) ? Senses[SenseID.Index].Get() : nullptr;
}

// ---- Sources ----

bool UAIPerceptionSystem::RegisterSourceForSenseClass(TSubclassOf<UAISense> SenseClass, AActor& Target)
{
	const FAISenseID SenseID = UAISense::GetSenseID(SenseClass);
	if (!SenseID.IsValid() || !IsValid(&Target))
	{
		return false;
	}
	if (GetSenseInstance(SenseID) != nullptr)
	{
		RegisterSourceWithSense(Target, SenseID);
		return true;
	}
	// Without an instance the request is queued, once per actor and sense. The result is true for
	// a queued source as well as a registered one.
	for (const FPendingSource& Pending : SourcesToRegister)
	{
		if (Pending.SenseID == SenseID && Pending.Source.Get() == &Target)
		{
			return true;
		}
	}
	SourcesToRegister.Add({&Target, SenseID});
	return true;
}

void UAIPerceptionSystem::RegisterSourceWithSense(AActor& Source, FAISenseID SenseID)
{
	UAISense* Sense = GetSenseInstance(SenseID);
	if (Sense == nullptr)
	{
		return;
	}
	FStimuliSource& Entry = RegisteredStimuliSources.FindOrAdd(&Source);
	if (Entry.SourceActor.Get() != &Source)
	{
		// A new actor where a freed one used to live.
		Entry = FStimuliSource();
		Entry.SourceActor = &Source;
	}
	const uint32 Bit = AIPerceptionSystemPrivate::SenseBit(SenseID);
	if ((Entry.RelevantSenses & Bit) != 0)
	{
		return;
	}
	// Set before the call, so a repeated registration from inside the sense stops at the check
	// above. Entry is not touched afterwards, as the map may have reallocated by then.
	Entry.RelevantSenses |= Bit;
	Sense->RegisterSource(Source);
}

void UAIPerceptionSystem::UnregisterSource(AActor& SourceActor, TSubclassOf<UAISense> SenseClass)
{
	const FAISenseID OnlySense = SenseClass.Get() != nullptr ? UAISense::GetSenseID(SenseClass) : FAISenseID::InvalidID();
	// An invalid OnlySense means "every sense" below, so a class that has no id must leave here or
	// it would unregister the source from everything.
	if (SenseClass.Get() != nullptr && !OnlySense.IsValid())
	{
		return;
	}
	for (int32 Index = 0; Index < SourcesToRegister.Num();)
	{
		const FPendingSource& Pending = SourcesToRegister[Index];
		if (Pending.Source.Get() == &SourceActor && (!OnlySense.IsValid() || Pending.SenseID == OnlySense))
		{
			SourcesToRegister.RemoveAt(Index);
		}
		else
		{
			++Index;
		}
	}
	FStimuliSource* Entry = RegisteredStimuliSources.Find(&SourceActor);
	if (Entry == nullptr || Entry->SourceActor.Get() != &SourceActor)
	{
		return;
	}
	// With RelevantSenses 1011 and sense id 1, the mask is 0010: that one sense is told and 1001
	// remains. The entry stays in the map even at zero, because its AutoRegisteredSenses keeps a
	// pawn from being registered again automatically.
	const uint32 Mask = OnlySense.IsValid() ? AIPerceptionSystemPrivate::SenseBit(OnlySense) : ~0u;
	const uint32 ToUnregister = Entry->RelevantSenses & Mask;
	Entry->RelevantSenses &= ~Mask;
	ForEachSense([ToUnregister, &SourceActor](UAISense& Sense)
	{
		if ((ToUnregister & AIPerceptionSystemPrivate::SenseBit(Sense.GetSenseID())) != 0)
		{
			Sense.UnregisterSource(SourceActor);
		}
	});
}

bool UAIPerceptionSystem::IsSourceRegistered(const AActor& SourceActor, FAISenseID SenseID) const
{
	const FStimuliSource* Entry = RegisteredStimuliSources.Find(&SourceActor);
	return Entry != nullptr && Entry->SourceActor.Get() == &SourceActor && (Entry->RelevantSenses & AIPerceptionSystemPrivate::SenseBit(SenseID)) != 0;
}

bool UAIPerceptionSystem::RegisterPerceptionStimuliSource(UObject* WorldContextObject, TSubclassOf<UAISense> Sense, AActor* Target)
{
	UAIPerceptionSystem* System = GetCurrent(WorldContextObject);
	return System != nullptr && Target != nullptr && System->RegisterSourceForSenseClass(Sense, *Target);
}

void UAIPerceptionSystem::RegisterNewPawns()
{
	const UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	for (TActorIterator<APawn> It(World); It; ++It)
	{
		// Pawns that other senses already took in are visited again, but only receive the senses
		// they have not been offered.
		RegisterPawnWithAutoSenses(**It);
	}
}

void UAIPerceptionSystem::OnActorSpawned(AActor* Actor)
{
	if (APawn* Pawn = Cast<APawn>(Actor); Pawn != nullptr && AutoRegisterPawnSenses != 0)
	{
		SpawnedPawnsToRegister.Add(Pawn);
	}
}

void UAIPerceptionSystem::RegisterPawnWithAutoSenses(APawn& Pawn)
{
	FStimuliSource* Entry = RegisteredStimuliSources.Find(&Pawn);
	// Bits are believed only if the entry still refers to this pawn; an entry left by a freed
	// actor at the same address counts as nothing handled. With auto senses 0110 and 0010 handled,
	// 0100 is missing.
	const uint32 Handled = Entry != nullptr && Entry->SourceActor.Get() == &Pawn ? Entry->AutoRegisteredSenses : 0u;
	const uint32 Missing = AutoRegisterPawnSenses & ~Handled;
	if (Missing == 0)
	{
		return;
	}
	ForEachSense([this, Missing, &Pawn](UAISense& Sense)
	{
		if ((Missing & AIPerceptionSystemPrivate::SenseBit(Sense.GetSenseID())) != 0)
		{
			RegisterSourceWithSense(Pawn, Sense.GetSenseID());
		}
	});
	// Looked up again because registering may have added the entry or moved the map's storage,
	// which makes the earlier pointer unusable.
	if (FStimuliSource* Registered = RegisteredStimuliSources.Find(&Pawn))
	{
		Registered->AutoRegisteredSenses |= Missing;
	}
}

// ---- Stimuli ----

void UAIPerceptionSystem::RegisterStimulus(FPerceptionListenerID ListenerId, AActor* Source, const FAIStimulus& Stimulus)
{
	if (FPerceptionListener* Listener = ListenerContainer.Find(ListenerId))
	{
		Listener->RegisterStimulus(Source, Stimulus);
	}
}

void UAIPerceptionSystem::RegisterDelayedStimulus(FPerceptionListenerID ListenerId, float Delay, AActor* Instigator, const FAIStimulus& Stimulus)
{
	if (Delay <= 0.f)
	{
		RegisterStimulus(ListenerId, Instigator, Stimulus);
		return;
	}
	FDelayedStimulus Delayed;
	Delayed.DeliveryTimestamp = GetCurrentGameTime() + Delay;
	Delayed.ListenerId = ListenerId;
	Delayed.Instigator = Instigator;
	Delayed.Stimulus = Stimulus;
	// Equal times keep the order they were made in.
	int32 InsertAt = DelayedStimuli.Num();
	// Searches from the back, past strictly later times only. With deliveries at 1, 2 and 2, a new
	// one at 2 goes last and one at 1.5 goes to index 1.
	while (InsertAt > 0 && DelayedStimuli[InsertAt - 1].DeliveryTimestamp > Delayed.DeliveryTimestamp)
	{
		--InsertAt;
	}
	DelayedStimuli.Insert(MoveTemp(Delayed), InsertAt);
}

void UAIPerceptionSystem::DeliverDelayedStimuli()
{
	const double Now = GetCurrentGameTime();
	int32 Delivered = 0;
	// The array is sorted by time, so the first entry still in the future ends the search.
	while (Delivered < DelayedStimuli.Num() && DelayedStimuli[Delivered].DeliveryTimestamp <= Now)
	{
		const FDelayedStimulus& Delayed = DelayedStimuli[Delivered];
		// A source destroyed while the news travelled leaves nothing to know about.
		if (AActor* Instigator = Delayed.Instigator.Get())
		{
			RegisterStimulus(Delayed.ListenerId, Instigator, Delayed.Stimulus);
		}
		++Delivered;
	}
	if (Delivered > 0)
	{
		DelayedStimuli.RemoveAt(0, Delivered);
	}
}

void UAIPerceptionSystem::MakeNoiseImpl(AActor* NoiseMaker, float Loudness, APawn* NoiseInstigator, const FVector& NoiseLocation, float MaxRange, FName Tag)
{
	// Installing this handler replaced the engine's default one, so that is called explicitly;
	// without it pawn noise emitters would no longer be told of noises.
	AActor::MakeNoiseImpl(NoiseMaker, Loudness, NoiseInstigator, NoiseLocation, MaxRange, Tag);
	UAISense_Hearing::ReportNoiseEvent(NoiseMaker, NoiseLocation, Loudness, NoiseInstigator, MaxRange, Tag);
}
