/*
 * Keeps queries that pair listeners with targets and settles as many per update as the trace limit
 * allows. The source and listener callbacks add and remove queries; Update walks them from where
 * the last walk stopped and reports changes to the listeners. bLastResult carries an outcome into
 * the next update: it picks the radius, permits success without a trace and decides whether a loss
 * is reported. Adding and removing can break the listener order, which Update restores before it
 * walks.
 */
#include "Perception/AISense_Sight.h"

#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISenseConfig_Sight.h"
#include "Perception/AISightTargetInterface.h"

namespace AISenseSightPrivate
{
// Inside the cone of half-angle acos(Cos) around Direction (a unit vector)?
bool IsInCone(const FVector& Direction, const FVector& ToTarget, double DistSq, float Cos)
{
	// At no distance there is no direction to measure, so a target at the listener's own location
	// counts as inside whatever the angle.
	if (DistSq <= UE_SMALL_NUMBER)
	{
		return true;
	}
	const double Dot = FVector::DotProduct(Direction, ToTarget);
	// Comparing squares avoids the root, but squaring drops the sign, hence the test for Dot above
	// zero. With Cos 0.5 (60 degrees) and a target 10 away, DistSq is 100 and Dot must reach 5, as
	// 25 >= 0.25 × 100.
	if (Cos >= 0.f)
	{
		return Dot > 0.0 && Dot * Dot >= double(Cos) * double(Cos) * DistSq;
	}
	// A cone wider than 90 degrees takes in targets behind, where squares would mislead: with Cos
	// -0.5 at distance 10, Dot may fall to -5.
	return Dot >= double(Cos) * FMath::Sqrt(DistSq);
}
}

// Squares the distances once so Update can compare them with squared lengths. A SightRadius of
// 3000 with a LoseSightRadius of 2500 gives 9,000,000 for both. A negative auto success range is
// kept as -1, because its square would be positive and switch the feature on.
UAISense_Sight::FDigestedSightProperties::FDigestedSightProperties(const UAISenseConfig_Sight& Config)
	: PeripheralVisionAngleCos(FMath::Cos(FMath::DegreesToRadians(FMath::Clamp(Config.PeripheralVisionAngleDegrees, 0.f, 180.f))))
	, SightRadiusSq(FMath::Square(Config.SightRadius))
	// Never lose a target nearer than where it can be first seen.
	, LoseSightRadiusSq(FMath::Square(FMath::Max(Config.LoseSightRadius, Config.SightRadius)))
	, AutoSuccessRangeSqFromLastSeenLocation(Config.AutoSuccessRangeFromLastSeenLocation >= 0.f ? FMath::Square(Config.AutoSuccessRangeFromLastSeenLocation) : -1.f)
	, AffiliationFlags(Config.DetectionByAffiliation.GetAsFlags())
{
}

UAISense_Sight::UAISense_Sight(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, TraceParams(SCENE_QUERY_STAT(AISightTrace), true)
{
	NotifyType = EAISenseNotifyType::OnPerceptionChange;
	bAutoRegisterAllPawnsAsSources = true;
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		OnNewListenerDelegate.BindUObject(this, &UAISense_Sight::OnNewListenerImpl);
		OnListenerUpdateDelegate.BindUObject(this, &UAISense_Sight::OnListenerUpdateImpl);
		OnListenerRemovedDelegate.BindUObject(this, &UAISense_Sight::OnListenerRemovedImpl);
	}
}

// ---- Sources ----

void UAISense_Sight::RegisterSource(AActor& SourceActor)
{
	FAISightTarget& Target = ObservedTargets.FindOrAdd(&SourceActor);
	// The key is a bare address, which a new actor can reuse; the weak pointer tells the two
	// apart. Registering a known actor again keeps its queries and their results.
	const bool bNew = Target.Target.Get() != &SourceActor;
	if (bNew)
	{
		// A fresh actor, or one where a freed actor used to live: drop the old pairs first.
		RemoveQueriesOfTarget(&SourceActor);
	}
	Target.Target = &SourceActor;
	Target.SightTargetInterface = Cast<IAISightTargetInterface>(&SourceActor);
	Target.TeamId = FGenericTeamId::GetTeamIdentifier(&SourceActor);
	if (bNew)
	{
		AddQueriesForTarget(&SourceActor);
	}
}

void UAISense_Sight::UnregisterSource(AActor& SourceActor)
{
	// The target goes first and its queries last: the loop below still needs their bLastResult and
	// LastSeenLocation.
	if (ObservedTargets.Remove(&SourceActor) == 0)
	{
		return;
	}
	// Listeners that see it lose it where they last saw it.
	if (UAIPerceptionSystem* System = GetPerceptionSystem())
	{
		for (const FAISightQuery& Query : SightQueries)
		{
			FPerceptionListener* Listener = Query.TargetKey == &SourceActor && Query.bLastResult ? System->FindListener(Query.ObserverId) : nullptr;
			if (Listener != nullptr)
			{
				Listener->RegisterStimulus(&SourceActor, FAIStimulus(*this, 0.f, Query.LastSeenLocation, Listener->CachedLocation, FAIStimulus::SensingFailed));
			}
		}
	}
	RemoveQueriesOfTarget(&SourceActor);
}

// ---- Listeners ----

void UAISense_Sight::OnNewListenerImpl(const FPerceptionListener& NewListener)
{
	const UAIPerceptionComponent* Component = NewListener.Listener.Get();
	const UAISenseConfig_Sight* Config = Component != nullptr ? Cast<UAISenseConfig_Sight>(Component->GetSenseConfig(GetSenseID())) : nullptr;
	if (Config == nullptr)
	{
		return;
	}
	// The digest also marks the listener as one with sight: AddQueriesForTarget pairs only
	// listeners that have one, and Update drops queries without one.
	DigestedProperties.Add(NewListener.ListenerID, FDigestedSightProperties(*Config));
	RemoveQueriesOfListener(NewListener.ListenerID);
	AddQueriesForListener(NewListener);
}

void UAISense_Sight::OnListenerUpdateImpl(const FPerceptionListener& UpdatedListener)
{
	const UAIPerceptionComponent* Component = UpdatedListener.Listener.Get();
	const UAISenseConfig_Sight* Config = Component != nullptr && UpdatedListener.HasSense(GetSenseID()) ? Cast<UAISenseConfig_Sight>(Component->GetSenseConfig(GetSenseID())) : nullptr;
	if (Config == nullptr)
	{
		OnListenerRemovedImpl(UpdatedListener);
		return;
	}
	// A known listener keeps its queries, so new settings apply from the next update without
	// targets in view being announced again.
	const bool bKnown = DigestedProperties.Contains(UpdatedListener.ListenerID);
	DigestedProperties.Add(UpdatedListener.ListenerID, FDigestedSightProperties(*Config));
	if (!bKnown)
	{
		AddQueriesForListener(UpdatedListener);
	}
}

void UAISense_Sight::OnListenerRemovedImpl(const FPerceptionListener& RemovedListener)
{
	if (DigestedProperties.Remove(RemovedListener.ListenerID) > 0)
	{
		RemoveQueriesOfListener(RemovedListener.ListenerID);
	}
}

void UAISense_Sight::OnListenerForgetsActor(const FPerceptionListener& Listener, AActor& ActorToForget)
{
	for (FAISightQuery& Query : SightQueries)
	{
		if (Query.ObserverId == Listener.ListenerID && Query.TargetKey == &ActorToForget)
		{
			// The next sighting counts as new: it needs SightRadius rather than the lose radius,
			// gets no automatic success, and is reported even if the target has not moved.
			Query.bLastResult = false;
		}
	}
}

void UAISense_Sight::OnListenerForgetsAll(const FPerceptionListener& Listener)
{
	int32 First = 0;
	if (!bQueriesNeedSorting)
	{
		// Sorted by listener: its queries start at the first one not below it.
		int32 Count = SightQueries.Num();
		// With Index values 1, 1, 4, 4, 7 and listener 4: position 2 is not below 4, so Count
		// becomes 2; position 1 holds 1, so First becomes 2 and Count 0.
		while (Count > 0)
		{
			const int32 Half = Count / 2;
			if (SightQueries[First + Half].ObserverId.Index < Listener.ListenerID.Index)
			{
				First += Half + 1;
				Count -= Half + 1;
			}
			else
			{
				Count = Half;
			}
		}
	}
	for (int32 Index = First; Index < SightQueries.Num(); ++Index)
	{
		FAISightQuery& Query = SightQueries[Index];
		if (Query.ObserverId == Listener.ListenerID)
		{
			Query.bLastResult = false;
		}
		else if (!bQueriesNeedSorting && Query.ObserverId.Index > Listener.ListenerID.Index)
		{
			break;
		}
	}
}

// ---- Queries ----

void UAISense_Sight::AddQueriesForListener(const FPerceptionListener& Listener)
{
	const AActor* Body = Listener.GetBodyActor();
	for (const TPair<const AActor*, FAISightTarget>& Pair : ObservedTargets)
	{
		if (Pair.Key != Body)
		{
			SightQueries.Add({Listener.ListenerID, Pair.Key});
			bQueriesNeedSorting = true;
		}
	}
}

void UAISense_Sight::AddQueriesForTarget(const AActor* TargetKey)
{
	const UAIPerceptionSystem* System = GetPerceptionSystem();
	if (System == nullptr)
	{
		return;
	}
	for (const TPair<FPerceptionListenerID, FPerceptionListener>& Pair : System->GetListenersMap())
	{
		if (DigestedProperties.Contains(Pair.Key) && Pair.Value.GetBodyActor() != TargetKey)
		{
			SightQueries.Add({Pair.Key, TargetKey});
			bQueriesNeedSorting = true;
		}
	}
}

void UAISense_Sight::RemoveQueryAt(int32 Index)
{
	// Fills the gap with the last query instead of shifting the rest: removing 2 of 0 to 4 puts
	// query 4 at 2. Removing the last one moves nothing, so the order holds.
	SightQueries.RemoveAtSwap(Index, 1, false);
	// The last query moved here: the listener order is gone until the next sort.
	bQueriesNeedSorting = Index < SightQueries.Num() || bQueriesNeedSorting;
	if (NextQueryIndex >= SightQueries.Num())
	{
		NextQueryIndex = 0;
	}
}

void UAISense_Sight::RemoveQueriesOfListener(FPerceptionListenerID ListenerId)
{
	// Backwards, because RemoveQueryAt fills Index with a query from the end, which this loop has
	// already checked.
	for (int32 Index = SightQueries.Num() - 1; Index >= 0; --Index)
	{
		if (SightQueries[Index].ObserverId == ListenerId)
		{
			RemoveQueryAt(Index);
		}
	}
}

void UAISense_Sight::RemoveQueriesOfTarget(const AActor* TargetKey)
{
	for (int32 Index = SightQueries.Num() - 1; Index >= 0; --Index)
	{
		if (SightQueries[Index].TargetKey == TargetKey)
		{
			RemoveQueryAt(Index);
		}
	}
}

// ---- Update ----

float UAISense_Sight::Update()
{
	LastUpdateTraceCount = 0;
	UAIPerceptionSystem* System = GetPerceptionSystem();
	const UWorld* World = GetWorld();
	const int32 NumQueries = SightQueries.Num();
	if (System == nullptr || World == nullptr || NumQueries == 0)
	{
		return 0.f;
	}
	TMap<FPerceptionListenerID, FPerceptionListener>& Listeners = System->GetListenersMap();
	if (bQueriesNeedSorting)
	{
		SightQueries.StableSort([](const FAISightQuery& A, const FAISightQuery& B) { return A.ObserverId.Index < B.ObserverId.Index; });
		bQueriesNeedSorting = false;
	}

	// Queries of one listener usually follow each other: look the listener up once for them.
	FPerceptionListenerID CachedId;
	FPerceptionListener* Listener = nullptr;
	const FDigestedSightProperties* Digest = nullptr;
	const AActor* Body = nullptr;

	// Removal waits until after the walk, since it would swap another query into a place already
	// passed.
	TArray<int32, TInlineAllocator<8>> Dead;
	int32 Index = NextQueryIndex < NumQueries ? NextQueryIndex : 0;
	int32 Checked = 0;
	// At most one full round per update: with 5 queries and a start at 3, the order is 3, 4, 0, 1,
	// 2.
	for (; Checked < NumQueries; ++Checked, Index = Index + 1 < NumQueries ? Index + 1 : 0)
	{
		FAISightQuery& Query = SightQueries[Index];
		if (!(Query.ObserverId == CachedId) || Listener == nullptr)
		{
			CachedId = Query.ObserverId;
			Listener = Listeners.Find(Query.ObserverId);
			Digest = DigestedProperties.Find(Query.ObserverId);
			Body = Listener != nullptr ? Listener->GetBodyActor() : nullptr;
		}
		const FAISightTarget* Target = ObservedTargets.Find(Query.TargetKey);
		AActor* TargetActor = Target != nullptr ? Target->Target.Get() : nullptr;
		if (Listener == nullptr || Digest == nullptr || TargetActor == nullptr)
		{
			if (Target != nullptr && TargetActor == nullptr)
			{
				// Destroyed: its other queries find no target either.
				ObservedTargets.Remove(Query.TargetKey);
			}
			Dead.Add(Index);
			continue;
		}
		if (TargetActor == Body)
		{
			continue;
		}

		const FVector TargetLocation = TargetActor->GetActorLocation();
		const FVector ListenerLocation = Listener->CachedLocation;
		const FVector ToTarget = TargetLocation - ListenerLocation;
		const double DistSq = ToTarget.SizeSquared();

		bool bSeen = false;
		float Strength = 1.f;
		FVector SeenLocation = TargetLocation;
		bool bTracedVisible = false;
		if (FAISenseAffiliationFilter::ShouldSenseTeam(Listener->TeamIdentifier, Target->TeamId, Digest->AffiliationFlags))
		{
			// Success here leaves LastSeenLocation alone, so small moves cannot add up: with a
			// range of 500, a target 300 and then 500 from the last traced spot passes, but at 501
			// it must be tested again.
			if (Query.bLastResult && Digest->AutoSuccessRangeSqFromLastSeenLocation >= 0.f
				&& (TargetLocation - Query.LastSeenLocation).SizeSquared() <= Digest->AutoSuccessRangeSqFromLastSeenLocation)
			{
				bSeen = true;
			}
			else if (DistSq <= (Query.bLastResult ? Digest->LoseSightRadiusSq : Digest->SightRadiusSq)
				&& AISenseSightPrivate::IsInCone(Listener->CachedDirection, ToTarget, DistSq, Digest->PeripheralVisionAngleCos))
			{
				if (LastUpdateTraceCount >= MaxTracesPerTick)
				{
					// Out of traces: this query goes first next frame.
					break;
				}
				if (Target->SightTargetInterface != nullptr)
				{
					FCanBeSeenFromContext Context;
					Context.ObserverLocation = ListenerLocation;
					Context.IgnoreActor = Body;
					Context.bWasVisible = &Query.bLastResult;
					int32 NumChecks = 0;
					int32 NumAsync = 0;
					bSeen = Target->SightTargetInterface->CanBeSeenFrom(Context, SeenLocation, NumChecks, NumAsync, Strength) == EVisibilityResult::Visible;
					// A test that reports no traces still costs one, so the number of tests per
					// update stays bounded.
					LastUpdateTraceCount += FMath::Max(NumChecks, 1);
				}
				else
				{
					// TraceParams is shared, so the previous listener's body must go or it would
					// be ignored here too.
					TraceParams.ClearIgnoredActors();
					TraceParams.AddIgnoredActor(Body);
					FHitResult Hit;
					const bool bBlocked = World->LineTraceSingleByChannel(Hit, ListenerLocation, TargetLocation, DefaultSightCollisionChannel, TraceParams);
					const AActor* HitActor = bBlocked ? Hit.GetActor() : nullptr;
					bSeen = !bBlocked || HitActor == TargetActor || (HitActor != nullptr && HitActor->IsOwnedBy(TargetActor));
					++LastUpdateTraceCount;
				}
				bTracedVisible = bSeen;
			}
		}

		if (bSeen)
		{
			if (bTracedVisible)
			{
				Query.LastSeenLocation = SeenLocation;
			}
			// Still in view where the listener already knows it to be: no news.
			if (!Query.bLastResult || SeenLocation != Query.LastReportedLocation)
			{
				Query.LastReportedLocation = SeenLocation;
				Listener->RegisterStimulus(TargetActor, FAIStimulus(*this, Strength, SeenLocation, ListenerLocation));
			}
			Query.bLastResult = true;
		}
		else if (Query.bLastResult)
		{
			// The loss is reported where the target was last traced, not where it is now, so the
			// listener does not learn where a hidden target went.
			Query.bLastResult = false;
			Listener->RegisterStimulus(TargetActor, FAIStimulus(*this, 0.f, Query.LastSeenLocation, ListenerLocation, FAIStimulus::SensingFailed));
		}
	}
	// After a full round Index is back at the start; after a break it is the query that found no
	// traces left. Stored before the removals so RemoveQueryAt can bring it back into range.
	NextQueryIndex = Index;

	// Highest index first so swapping the last query in does not move one still to remove.
	Dead.Sort([](int32 A, int32 B) { return A > B; });
	for (const int32 DeadIndex : Dead)
	{
		RemoveQueryAt(DeadIndex);
	}
	return 0.f;
}
