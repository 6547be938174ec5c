/*
 * Turns the places and velocities of a world's active drones into one steering velocity for the
 * owner. The AI state picks the working parameter set; CalculateFlockingOffset reads that set,
 * gathers three sums in a single pass, then averages, normalises and weights them. BeginPlay has
 * to run first, because it loads the default set.
 */
#include "Enemies/Drones/DroneHiveComponent.h"

#include "Components/SceneComponent.h"
#include "Enemies/Drones/Drone.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PawnMovementComponent.h"

namespace DroneHiveComponentPrivate
{
// Weights at or below this switch their term off.
constexpr float MinWeight = 0.001f;
// A drone at the zero vector has no place (or no root) and is no neighbour.
constexpr double NoPlaceTolerance = 0.0001;
constexpr double MinSquaredLength = 1e-8;

// Vectors no longer than 0.0001 come back unchanged, which avoids a division by zero. Pushes that
// cancel out therefore stay near zero instead of being blown up to a full unit direction.
FVector NormalisedIfLong(const FVector& Vector)
{
	const double SquaredLength = Vector.SizeSquared();
	return SquaredLength > MinSquaredLength ? Vector / FMath::Sqrt(SquaredLength) : Vector;
}
}

UDroneHiveComponent::UDroneHiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// The values follow the struct's field order: separation distance, neighbour radius, then the
	// alignment, cohesion and separation weights. Reordering those fields would silently change
	// both sets.
	AggressiveParameters = {400.f, 1000.f, 0.f, 0.f, 650.f};
	DefaultParameters = {350.f, 2000.f, 40.f, 20.f, 140.f};
}

void UDroneHiveComponent::BeginPlay()
{
	Super::BeginPlay();
	// This is a copy, so an edit to either set at run time takes effect at the next state change,
	// not at once.
	CurrentParameters = DefaultParameters;
}

void UDroneHiveComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UDroneHiveComponent::OnAIStateChanged(EAIState NewState)
{
	CurrentParameters = NewState == EAIState::AGGRESIVE ? AggressiveParameters : DefaultParameters;
}

FVector UDroneHiveComponent::CalculateFlockingOffset(float MaxSpeed)
{
	using namespace DroneHiveComponentPrivate;
	const AActor* Owner = GetOwner();
	const USceneComponent* OwnerRoot = Owner ? Owner->GetRootComponent() : nullptr;
	const FVector Here = OwnerRoot ? OwnerRoot->GetComponentLocation() : FVector::ZeroVector;
	const TArray<FActiveDroneView>& Drones = ADrone::GetActiveDroneView(this);
	const int32 Count = Drones.Num();
	LastMaxSpeed = MaxSpeed;
	LastOwnerLocation = Here;
	LastActiveDroneCount = Count;

	const FDroneHiveParameters& Set = CurrentParameters;
	const bool bAlign = Set.AlignmentWeight > MinWeight;
	const bool bCohere = Set.CohesionWeight > MinWeight;
	FVector VelocitySum = FVector::ZeroVector;
	FVector LocationSum = FVector::ZeroVector;
	FVector AwaySum = FVector::ZeroVector;
	int32 Neighbours = 0;
	int32 TooClose = 0;
	// One walk serves the three terms: each drone's distance is taken once.
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FActiveDroneView& Drone = Drones[Index];
		if (!Drone.Root)
		{
			continue;
		}
		const FVector There = Drone.Root->GetComponentLocation();
		if (There.IsNearlyZero(NoPlaceTolerance))
		{
			continue;
		}
		const float Distance = float(FVector::Dist(Here, There));
		// Also the owner itself, and a drone on the very same spot.
		if (!(Distance > 0.f))
		{
			continue;
		}
		// The two ranges are tested independently. With the default set a drone 300 away counts
		// for all three terms, one 1500 away only for alignment and cohesion.
		if ((bAlign || bCohere) && Distance < Set.NeighbourRadius)
		{
			if (bAlign)
			{
				// The pawn's velocity: its movement's.
				if (Drone.Movement)
				{
					VelocitySum += Drone.Movement->Velocity;
				}
			}
			LocationSum += There;
			++Neighbours;
		}
		if (Distance < Set.SeparationDistance)
		{
			// A unit vector per drone: one 10 away pushes as hard as one 300 away, and only the
			// directions are averaged.
			AwaySum += NormalisedIfLong(Here - There);
			++TooClose;
		}
	}

	FVector Alignment = FVector::ZeroVector;
	FVector Cohesion = FVector::ZeroVector;
	FVector Separation = FVector::ZeroVector;
	if (Neighbours > 0)
	{
		if (bAlign)
		{
			Alignment = NormalisedIfLong(VelocitySum / double(Neighbours));
		}
		const FVector Centre = LocationSum / double(Neighbours);
		// MaxSpeed does not scale the result; a zero merely switches cohesion off.
		if (bCohere && MaxSpeed != 0.f && Centre != Here)
		{
			Cohesion = NormalisedIfLong(Centre - Here);
		}
	}
	if (TooClose > 0)
	{
		Separation = NormalisedIfLong(AwaySum / double(TooClose));
	}
	// Example with the default set and one resting drone 200 ahead: separation gives 140
	// backwards, cohesion 20 forwards and alignment nothing, so the offset is 120 backwards.
	return Separation * double(Set.SeparationWeight) + Alignment * double(Set.AlignmentWeight) + Cohesion * double(Set.CohesionWeight);
}
