/*
 * Scores items by whether collision blocks the way between each item and each context location.
 * RunTest binds the data providers, collects the context's locations and sets its actors to be
 * ignored, then hands over to TraceItems. TraceItems reads the bound values, so it must run after
 * the binding.
 */
#include "EnvironmentQuery/Tests/EnvQueryTest_Trace.h"

#include "CollisionQueryParams.h"
#include "Engine/World.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_VectorBase.h"
#include "GameFramework/Actor.h"

UEnvQueryTest_Trace::UEnvQueryTest_Trace()
{
	Cost = EEnvTestCost::High;
	ValidItemType = UEnvQueryItemType_VectorBase::StaticClass();
	// The outcome is a yes or no, so the test is filtered by match, not by a range of numbers.
	SetWorkOnFloatValues(false);
	FilterType = EEnvTestFilterType::Match;
	Context = UEnvQueryContext_Querier::StaticClass();
	TraceData.SetGeometryOnly();
}

void UEnvQueryTest_Trace::RunTest(FEnvQueryInstance& QueryInstance) const
{
	UObject* QueryOwner = QueryInstance.Owner.Get();
	if (!QueryOwner || !QueryInstance.GetWorld())
	{
		return;
	}
	const int32 QueryID = QueryInstance.QueryID;
	BoolValue.BindData(QueryOwner, QueryID);
	TraceFromContext.BindData(QueryOwner, QueryID);
	ItemHeightOffset.BindData(QueryOwner, QueryID);
	ContextHeightOffset.BindData(QueryOwner, QueryID);

	TArray<FVector> ContextLocations;
	if (!QueryInstance.PrepareContext(Context, ContextLocations))
	{
		return;
	}
	FCollisionQueryParams TraceParams(SCENE_QUERY_STAT(EnvQueryTrace), TraceData.bTraceComplex);
	TArray<AActor*> ContextActors;
	// Actors are optional here: a context made of points still has locations to trace to. Where
	// there are actors, their own bodies would otherwise block the traces that begin or end inside
	// them.
	if (QueryInstance.PrepareContext(Context, ContextActors))
	{
		for (const AActor* Actor : ContextActors)
		{
			if (Actor)
			{
				TraceParams.AddIgnoredActor(Actor);
			}
		}
	}
	TraceItems(QueryInstance, ContextLocations, TraceParams);
}

void UEnvQueryTest_Trace::TraceItems(FEnvQueryInstance& QueryInstance, const TArray<FVector>& ContextLocations, const FCollisionQueryParams& TraceParams) const
{
	const UWorld* World = QueryInstance.GetWorld();
	if (!World)
	{
		return;
	}
	const bool bWantsHit = BoolValue.GetValue();
	const bool bTraceFromContext = TraceFromContext.GetValue();
	const FVector ItemOffset(0.0, 0.0, ItemHeightOffset.GetValue());
	const FVector ContextOffset(0.0, 0.0, ContextHeightOffset.GetValue());
	const ECollisionChannel Channel = TraceData.GetCollisionChannel();
	const bool bLine = TraceData.TraceShape == EEnvTraceShape::Line;
	const FCollisionShape Shape = TraceData.GetCollisionShape();
	// Uses the test variants, which report only whether something was hit, as no hit location is
	// needed.
	auto Trace = [&](const FVector& Start, const FVector& End, const FCollisionQueryParams& Params)
	{
		return bLine ? World->LineTraceTestByChannel(Start, End, Channel, Params)
					 : World->SweepTestByChannel(Start, End, FQuat::Identity, Channel, Shape, Params);
	};

	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		const FVector ItemLocation = GetItemLocation(QueryInstance, It.GetIndex()) + ItemOffset;
		const AActor* ItemActor = GetItemActor(QueryInstance, It.GetIndex());
		FCollisionQueryParams ItemParams;
		if (ItemActor)
		{
			// A copy for each item, so that one item's actor is not also ignored for the next.
			// Items without an actor share TraceParams uncopied.
			ItemParams = TraceParams;
			ItemParams.AddIgnoredActor(ItemActor);
		}
		const FCollisionQueryParams& Params = ItemActor ? ItemParams : TraceParams;
		for (const FVector& ContextLocation : ContextLocations)
		{
			const FVector From = ContextLocation + ContextOffset;
			// Direction can matter, for instance with one-sided surfaces. Both ends keep their
			// height offsets either way.
			const bool bHit = bTraceFromContext ? Trace(From, ItemLocation, Params) : Trace(ItemLocation, From, Params);
			// Called once per context location, so three locations give an item three results.
			// With bWantsHit false, an unobstructed trace is the match.
			It.SetScore(TestPurpose, FilterType, bHit, bWantsHit);
		}
	}
}

FText UEnvQueryTest_Trace::GetDescriptionTitle() const
{
	const FString ContextName = Context ? Context->GetName() : FString(TEXT("nothing"));
	return FText::FromString(FString::Printf(TEXT("%s: %s %s"), *Super::GetDescriptionTitle().ToString(),
		TraceFromContext.DefaultValue ? TEXT("from") : TEXT("to"), *ContextName));
}
