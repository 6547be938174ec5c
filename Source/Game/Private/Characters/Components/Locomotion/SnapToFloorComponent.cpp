/*
 * Each tick traces straight down from the owner's root and turns the owner a limited step towards
 * the surface it hits. No progress is stored between ticks: the next step starts from whatever
 * rotation the root has by then.
 */
#include "Characters/Components/Locomotion/SnapToFloorComponent.h"

#include "CollisionQueryParams.h"
#include "Components/SceneComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Math/RotationMatrix.h"

namespace
{
// Degrees per second each rotation axis may turn towards the floor.
constexpr float FloorAlignmentSpeed = 100.f;
}

USnapToFloorComponent::USnapToFloorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void USnapToFloorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	AActor* Owner = GetOwner();
	UWorld* World = GetWorld();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	if (!Root || !World)
	{
		return;
	}
	const FVector Start = Root->GetComponentLocation();
	const FVector End = Start - FVector(0.0, 0.0, FloorTraceLength);
	const FCollisionQueryParams Params(FName(TEXT("FloorAlignmentTrace")), true, Owner);
	FHitResult Hit;
	// With no floor in reach the owner keeps its present tilt.
	if (!World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params) || !Hit.bBlockingHit)
	{
		return;
	}
	const FRotator Current = Root->GetComponentRotation();
	// Z matches the floor normal exactly and Y stays as near the current right vector as that
	// allows, so the owner tilts while roughly keeping its heading.
	const FRotator Target = FRotationMatrix::MakeFromZY(Hit.Normal, Root->GetRightVector()).Rotator();
	// At 100 degrees per second, a frame of 0.02 s turns each axis by at most 2 degrees.
	Owner->SetActorRotation(FMath::RInterpConstantTo(Current, Target, DeltaTime, FloorAlignmentSpeed), ETeleportType::None);
}
