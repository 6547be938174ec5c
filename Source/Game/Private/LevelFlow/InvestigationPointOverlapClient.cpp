/*
 * Keeps CurrentInvestigationPoints in step with the investigation points its owner overlaps, by
 * listening to the owner's begin and end overlap events from BeginPlay on.
 */
#include "LevelFlow/InvestigationPointOverlapClient.h"

#include "AI/InvestigationPoint.h"
#include "GameFramework/Actor.h"

UInvestigationPointOverlapClient::UInvestigationPointOverlapClient(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UInvestigationPointOverlapClient::BeginPlay()
{
	Super::BeginPlay();
	if (AActor* Owner = GetOwner())
	{
		// These are actor-level events, so a point with several colliding components is not
		// reported once per component.
		Owner->OnActorBeginOverlap.AddUniqueDynamic(this, &UInvestigationPointOverlapClient::OnOverlap);
		Owner->OnActorEndOverlap.AddUniqueDynamic(this, &UInvestigationPointOverlapClient::OnEndOverlap);
	}
}

void UInvestigationPointOverlapClient::OnOverlap(AActor* /*OverlappedActor*/, AActor* Other)
{
	// The cast yields null for other actors, which leaves the collection untouched.
	if (AInvestigationPoint* Point = Cast<AInvestigationPoint>(Other))
	{
		CurrentInvestigationPoints.Add(Point);
	}
}

void UInvestigationPointOverlapClient::OnEndOverlap(AActor* /*OverlappedActor*/, AActor* Other)
{
	if (AInvestigationPoint* Point = Cast<AInvestigationPoint>(Other))
	{
		CurrentInvestigationPoints.Remove(Point);
	}
}
