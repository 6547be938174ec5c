/*
 * Turns periodic overlap requests into enter and leave events. A tick starts a request unless one
 * is pending; the answer arrives later in OnOverlapCompleted, which compares the actors found with
 * DetectedActors, first reports the lost ones, then the new ones. InitializeComponent must have
 * bound the delegate before the first request is sent.
 */
#include "Interaction/InteractionDetectionComponent.h"

#include "CollisionQueryParams.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/OverlapResult.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

UInteractionDetectionComponent::UInteractionDetectionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	PrimaryComponentTick.TickInterval = 0.5f;
	// Without this flag the engine skips InitializeComponent, and the overlap delegate would stay
	// unbound.
	bWantsInitializeComponent = true;
}

void UInteractionDetectionComponent::InitializeComponent()
{
	Super::InitializeComponent();
	OverlapCompletedDelegate = FOverlapDelegate::CreateUObject(this, &UInteractionDetectionComponent::OnOverlapCompleted);
}

void UInteractionDetectionComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	StartDetection();
}

void UInteractionDetectionComponent::StartDetection()
{
	UWorld* World = GetWorld();
	if (!World || World->IsTraceHandleValid(PendingOverlapHandle, true))
	{
		return;
	}
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	const FVector Location = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	const FQuat Rotation = Root ? Root->GetComponentQuat() : FQuat::Identity;
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(Owner);
	FCollisionObjectQueryParams Objects;
	Objects.AddObjectTypesToQuery(ECC_WorldStatic);
	Objects.AddObjectTypesToQuery(ECC_WorldDynamic);
	PendingOverlapHandle = World->AsyncOverlapByObjectType(Location, Rotation, Objects, FCollisionShape::MakeSphere(DetectionRadius), Params, &OverlapCompletedDelegate, 0);
}

void UInteractionDetectionComponent::OnOverlapCompleted(const FTraceHandle& Handle, FOverlapDatum& Data)
{
	if (Handle != PendingOverlapHandle)
	{
		return;
	}
	// Only what is set up to overlap the detection channel counts.
	TArray<AActor*> Found;
	for (const FOverlapResult& Result : Data.OutOverlaps)
	{
		const UPrimitiveComponent* Component = Result.GetComponent();
		if (Component && Component->GetCollisionResponseToChannel(ECC_GameTraceChannel1) == ECR_Overlap)
		{
			Found.Add(Result.GetActor());
		}
	}
	// Runs backwards so that RemoveAt shifts just the entries already visited. A destroyed actor
	// leaves the list without OnActorLost, as there is no pointer left to report.
	for (int32 Index = DetectedActors.Num() - 1; Index >= 0; --Index)
	{
		AActor* Actor = DetectedActors[Index].Get();
		if (!Actor)
		{
			DetectedActors.RemoveAt(Index);
		}
		else if (!Found.Contains(Actor))
		{
			DetectedActors.RemoveAt(Index);
			OnActorLost.Broadcast(Actor);
		}
	}
	for (AActor* Actor : Found)
	{
		// An actor with three overlapping components is in Found three times; the first pass adds
		// it to DetectedActors, so the other two find it there and it is announced once.
		if (Actor && !DetectedActors.Contains(Actor))
		{
			DetectedActors.Add(Actor);
			OnActorDetected.Broadcast(Actor);
		}
	}
}
