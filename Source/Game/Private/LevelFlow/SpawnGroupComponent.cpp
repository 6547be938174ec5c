/*
 * Lays out, spawns and despawns a group of pawns round the owner. The capsule is measured first,
 * because the area count, the resize and the locations are all worked out from it. A request
 * raises a pending flag and goes to the spawning manager; each spawn step then takes the next
 * location, spawns and tags one pawn and moves the counters, until the count is reached or a step
 * fails. Despawning takes one pawn per call from the front of the list and asks the manager again
 * while some remain and no spawn is pending. Transforms of despawned pawns are stored and used
 * ahead of the generated locations.
 */
#include "LevelFlow/SpawnGroupComponent.h"

#include "Characters/Components/AI/AIComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/GroupSpawnerCuttingVolume.h"
#include "LevelFlow/SpawningManager.h"

const TCHAR* USpawnGroupComponent::TooManyActorsMessage = TEXT("Cannot spawn that many actors! Adjust spawner's area.");

namespace SpawnGroupComponentPrivate
{
// Uniform in [0, 1] from the global generator, as every random draw of the group.
double Uniform()
{
	// The mask keeps 15 bits, whatever the range of the platform's generator. The result can be
	// exactly 1, so callers that turn it into an index must clamp.
	return static_cast<double>(FMath::Rand() & 0x7fff) * (1.0 / 32767.0);
}

const ACharacter* CharacterDefault(UClass* Class)
{
	// Reads the class default object, so nothing is spawned to measure it. Gives null for no
	// class, a class that is not a pawn, or a pawn that is not a character.
	return Class && Class->IsChildOf(APawn::StaticClass()) ? Cast<ACharacter>(Class->GetDefaultObject()) : nullptr;
}

FName GroupTag(const FName& Prefix, const FString& Suffix = FString())
{
	// Prefix "Wolf" with suffix "2" gives "GROUP_Wolf2"; an unset prefix gives "GROUP_None".
	return FName(FString(TEXT("GROUP_")) + Prefix.ToString() + Suffix);
}
}

USpawnGroupComponent::USpawnGroupComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USpawnGroupComponent::BeginPlay()
{
	if (GeneratedSpawnLocations.IsEmpty())
	{
		// Measuring comes first because the spacing uses the capsule radius, and both come before
		// the base class begins play, so the locations exist by then.
		UpdateCapsuleParameters();
		GenerateSpawnLocations();
	}
	Super::BeginPlay();
}

bool USpawnGroupComponent::CanSpawn() const
{
	// With a class list it is enough that the list is not empty; a null entry is found later, when
	// its unit fails to spawn.
	const bool bClasses = bDifferentActorClassForUnits ? !UnitClassesToSpawn.IsEmpty() : GetPawnClass(SpawnActorClass) != nullptr;
	return bClasses && NumberOfActorsRequestedToSpawn >= 1 && !bSpawnRequestPending && !bDespawnRequestPending && !bDestroyed;
}

void USpawnGroupComponent::SpawnRequest()
{
	if (!SpawningManager || !CanSpawn())
	{
		return;
	}
	// Raised before the manager is called, so that CanSpawn refuses a second request and a step
	// that ends the request at once is not overruled afterwards.
	bSpawnRequestPending = true;
	SpawningManager->RequestSpawnStep(this, NumberOfSpawnsPerSpawnStep);
}

void USpawnGroupComponent::UpdateCapsuleParameters()
{
	using namespace SpawnGroupComponentPrivate;
	auto Measure = [](const ACharacter* Character, float& OutRadius, float& OutHalfHeight)
	{
		const UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
		if (!Capsule)
		{
			OutRadius = OutHalfHeight = 0.f;
			return;
		}
		const FVector Scale = Capsule->GetComponentScale();
		// The smaller horizontal scale counts: radius 40 at scale (2, 1.5, 1) gives 60.
		OutRadius = Capsule->GetUnscaledCapsuleRadius() * static_cast<float>(FMath::Min(Scale.X, Scale.Y));
		OutHalfHeight = Capsule->GetUnscaledCapsuleHalfHeight() * static_cast<float>(Scale.Z);
	};
	if (bDifferentActorClassForUnits)
	{
		CapsuleRadius = 0.f;
		CapsuleHalfHeight = 0.f;
		for (const TSubclassOf<APawn>& Class : UnitClassesToSpawn)
		{
			if (const ACharacter* Character = CharacterDefault(Class.Get()))
			{
				float Radius = 0.f;
				float HalfHeight = 0.f;
				Measure(Character, Radius, HalfHeight);
				// The two maxima are taken separately and may come from different classes: 34 by
				// 88 and 60 by 70 give 60 by 88.
				CapsuleRadius = FMath::Max(CapsuleRadius, Radius);
				CapsuleHalfHeight = FMath::Max(CapsuleHalfHeight, HalfHeight);
			}
		}
	}
	else if (const ACharacter* Character = CharacterDefault(SpawnActorClass.Get()))
	{
		Measure(Character, CapsuleRadius, CapsuleHalfHeight);
	}
}

void USpawnGroupComponent::UpdateDebug()
{
	UpdateCapsuleParameters();
	const double R = CapsuleRadius;
	const double S = SpaceBetweenSpawnedActors;
	const double W = SpaceBetweenAnotherSpawningRow;
	const int32 N = NumberOfActorsRequestedToSpawn;

	int32 Count = 0;
	if (AreaType == ESpawnerAreaType::CIRCLE)
	{
		// The last test makes the radius shrink on each pass; without it the loop might not end.
		if ((R > 0.0 || W > 0.0) && R + S > 0.0 && 2.0 * R + W > 0.0)
		{
			for (double E = SpawnRadius - R - W; E > 0.0; E -= 2.0 * R + W)
			{
				// A ring of radius E holds E * PI / (R + S) pawns, its circumference over a pitch
				// of 2 * (R + S). With SpawnRadius 100, R 34 and no gaps, E is 66 and the ring
				// holds 6; the next radius is -2, so the count is 6.
				Count = static_cast<int32>(Count + E * PI / (R + S));
			}
		}
	}
	else
	{
		const double RowDivisor = 0.5 * W + R;
		const double ColumnDivisor = 0.5 * S + R;
		if (RowDivisor > 0.0 && ColumnDivisor > 0.0)
		{
			const uint16 Rows = static_cast<uint16>(static_cast<int32>(YSideHalfLength / RowDivisor));
			const uint16 Columns = static_cast<uint16>(static_cast<int32>(XSideHalfLength / ColumnDivisor));
			Count = Rows * Columns;
		}
	}
	MaxActorsInArea = Count;

	if (bAdjustSpawnArea)
	{
		const double C = 0.5 * (W + S) + R;
		// Equals C times the root of N, half the side of a square with N cells of side 2 * C. For
		// R 34, no gaps and N 4, A is 68 and the circle gets radius 85.
		const double A = FMath::Sqrt(C * C * N);
		if (AreaType == ESpawnerAreaType::CIRCLE)
		{
			SpawnRadius = static_cast<float>(1.25 * A);
		}
		else if (YSideHalfLength != 0.f)
		{
			// The ratio is taken before Y changes, so that X can be set from the new Y and the
			// rectangle keeps its proportions.
			const double K = XSideHalfLength / YSideHalfLength;
			YSideHalfLength = static_cast<float>(1.2 * A / K);
			XSideHalfLength = static_cast<float>(YSideHalfLength * K);
		}
	}
	else if (Count < N && GEngine)
	{
		// Key -1 adds a new message instead of replacing an earlier one; it stays for 5 seconds.
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, TooManyActorsMessage);
	}
	GenerateSpawnLocations();
}

void USpawnGroupComponent::GenerateSpawnLocations()
{
	using namespace SpawnGroupComponentPrivate;
	GeneratedSpawnLocations.Empty();
	const AActor* Owner = GetOwner();
	const bool bRooted = Owner && Owner->GetRootComponent();
	const FVector Centre = bRooted ? Owner->GetActorLocation() : FVector::ZeroVector;
	const FRotator Orientation = bRooted ? Owner->GetActorRotation() : FRotator::ZeroRotator;
	const double R = CapsuleRadius;
	const double S = SpaceBetweenSpawnedActors;
	const double W = SpaceBetweenAnotherSpawningRow;
	int32 ToPlace = NumberOfActorsRequestedToSpawn;

	TArray<const AGroupSpawnerCuttingVolume*> Cutting;
	if (UWorld* World = GetWorld())
	{
		const FCollisionShape Shape = AreaType == ESpawnerAreaType::CIRCLE ? FCollisionShape::MakeSphere(SpawnRadius)
																			: FCollisionShape::MakeBox(FVector(XSideHalfLength, YSideHalfLength, 200.0));
		TArray<FHitResult> Hits;
		// Start and end are the same point, so the sweep works as an overlap test of the whole
		// area. Just WorldDynamic objects are looked for, so a cutting volume must be of that
		// type.
		World->SweepMultiByObjectType(Hits, Centre, Centre, Orientation.Quaternion(), FCollisionObjectQueryParams(ECC_WorldDynamic), Shape);
		for (const FHitResult& Hit : Hits)
		{
			if (const AGroupSpawnerCuttingVolume* Volume = Cast<AGroupSpawnerCuttingVolume>(Hit.GetActor()))
			{
				// A volume may be hit more than once, but needs testing once per candidate.
				Cutting.AddUnique(Volume);
			}
		}
	}
	auto Append = [this, &Cutting](const FVector& Candidate)
	{
		for (const AGroupSpawnerCuttingVolume* Volume : Cutting)
		{
			if (Volume->ContainsLocation(Candidate))
			{
				// A rejected candidate is not replaced, though it has used up a place, so fewer
				// locations than requested may result.
				return;
			}
		}
		GeneratedSpawnLocations.Add(Candidate);
	};
	auto Jitter = [this, S, W](double& OutX, double& OutY)
	{
		OutX = OutY = 0.0;
		if (bUseCoordRandomizer)
		{
			// The shift is 0 to S and 0 to W and is subtracted by the callers, so it goes one way
			// along each axis.
			OutX = Uniform() * S;
			OutY = Uniform() * W;
		}
	};

	if (AreaType == ESpawnerAreaType::CIRCLE)
	{
		if (R + S <= 0.0)
		{
			return;
		}
		for (double G = SpawnRadius - R - W; G > 0.0; G -= W + 2.0 * R)
		{
			// No place fits when M is 0, and the step of 360 / M below could not be computed.
			const int32 M = static_cast<int32>(FMath::FloorToDouble(G * PI / (R + S)));
			if (M == 0)
			{
				break;
			}
			// The last ring is filled in part: 2 pawns on a ring of 6 stand at 0 and 60 degrees,
			// and ToPlace drops to -4, which ends the loop below.
			const int32 K = (bFillEntireAreaWithPoints || ToPlace >= M) ? M : ToPlace;
			ToPlace -= M;
			const double Step = 360.0 / M;
			for (int32 Index = 0; Index < K; ++Index)
			{
				const double Theta = FMath::DegreesToRadians(Index * Step);
				double DX = 0.0;
				double DY = 0.0;
				Jitter(DX, DY);
				FVector Candidate = Centre + FVector(G * FMath::Cos(Theta) - DX, G * FMath::Sin(Theta) - DY, 0.0);
				const FVector Offset = Candidate - Centre;
				if (Offset.Size() > SpawnRadius)
				{
					// Jitter can push a candidate past the rim; it is brought back onto it in the
					// same direction.
					Candidate = Centre + Offset.GetSafeNormal() * SpawnRadius;
				}
				Append(Candidate);
			}
			// The second test stops after one ring when the radius would not shrink.
			if ((!bFillEntireAreaWithPoints && ToPlace <= 0) || W + 2.0 * R <= 0.0)
			{
				break;
			}
		}
		return;
	}

	const double ColumnDivisor = 0.5 * S + R;
	if (ColumnDivisor <= 0.0)
	{
		return;
	}
	for (double F = YSideHalfLength - R - W; F > -YSideHalfLength; F -= W + 2.0 * R)
	{
		// A column takes twice the divisor: half length 100, R 34 and no gap give 2 columns, at x
		// 66 and -2 before rotation.
		const int32 Columns = static_cast<int32>(FMath::FloorToDouble(XSideHalfLength / ColumnDivisor));
		const int32 K = (bFillEntireAreaWithPoints || ToPlace >= Columns) ? Columns : ToPlace;
		if (K <= 0)
		{
			break;
		}
		ToPlace -= K;
		double U = XSideHalfLength - R - S;
		for (int32 Column = 0; Column < K; ++Column)
		{
			double DX = 0.0;
			double DY = 0.0;
			Jitter(DX, DY);
			FVector Candidate = Centre + Orientation.RotateVector(FVector(U - DX, F - DY, 0.0));
			Candidate.X = FMath::Clamp(Candidate.X, Centre.X - XSideHalfLength, Centre.X + XSideHalfLength);
			Candidate.Y = FMath::Clamp(Candidate.Y, Centre.Y - YSideHalfLength, Centre.Y + YSideHalfLength);
			Append(Candidate);
			U -= S + 2.0 * R;
		}
		if (!bFillEntireAreaWithPoints && ToPlace < 1)
		{
			break;
		}
		if (W + 2.0 * R <= 0.0)
		{
			break;
		}
	}
}

void USpawnGroupComponent::GroupUpIntoSmallerGroups()
{
	using namespace SpawnGroupComponentPrivate;
	UpdateDebug();
	// Only indices that hold a location: cutting volumes or a generous estimate leave fewer.
	const int32 Total = FMath::Min3<int32>(static_cast<uint16>(FMath::Min(MaxActorsInArea, NumberOfActorsRequestedToSpawn)), GeneratedSpawnLocations.Num(), MAX_uint16);
	auto DrawSize = [this]() -> int32
	{
		if (MaxGroupSize < MinGroupSize)
		{
			// A maximum below the minimum is ignored and the minimum is used.
			return MinGroupSize;
		}
		const int32 Span = MaxGroupSize - MinGroupSize;
		// Sizes 3 to 7 have a span of 4: a draw of 0.5 gives 3 + 2 = 5, and a draw of 1 would give
		// 3 + 5 without the clamp to 7.
		return static_cast<uint8>(MinGroupSize + FMath::Min(static_cast<int32>(FMath::FloorToDouble(Uniform() * (Span + 1))), Span));
	};
	const double R = CapsuleRadius;
	int32 Size = DrawSize();
	if (Size == 0)
	{
		// Size 0 would leave Begin where it is and the loop below would not end.
		return;
	}
	int32 Begin = 0;
	// Stops while at least one location is left for the final cluster. With Total 10 and sizes of
	// 4, clusters take 0 to 3 and 4 to 7, and 8 and 9 remain.
	while (Begin < Total - Size)
	{
		// Copied, not referenced, because the loop overwrites this very entry.
		const FVector Centre = GeneratedSpawnLocations[Begin + Size / 2];
		for (int32 Index = Begin; Index < Begin + Size; ++Index)
		{
			const double Rho = 2.0 * R + 10.0 * Uniform();
			// Index does not restart at each cluster, but that just turns the ring: Size
			// consecutive indices still spread over the full circle.
			const double Phi = Index * 2.0 * PI / Size;
			GeneratedSpawnLocations[Index] = FVector(Centre.X + Rho * FMath::Cos(Phi), Centre.Y + Rho * FMath::Sin(Phi), Centre.Z);
		}
		Begin += Size;
		Size = DrawSize();
		if (Size == 0)
		{
			return;
		}
	}
	// The loop leaves Begin below Total, so this is met just when there are no locations to
	// arrange.
	if (Begin >= Total)
	{
		return;
	}
	// The first remaining location stays where it is and the others are set round it.
	const FVector Anchor = GeneratedSpawnLocations[Begin];
	for (int32 Index = Begin + 1; Index < Total; ++Index)
	{
		const double Rho = 2.0 * R + 10.0 * Uniform();
		const double Phi = Index * 2.0 * PI / (Total - Begin);
		GeneratedSpawnLocations[Index] = Anchor + FVector(Rho * FMath::Cos(Phi), Rho * FMath::Sin(Phi), 0.0);
	}
}

// Returns 0 when a pawn was spawned and 1 when none was and the request has ended. Ending through
// a missing location or a failed spawn does not raise OnSpawnCompleted.
uint8 USpawnGroupComponent::ExecuteSpawnStep()
{
	if (SpawnedActorsCount >= NumberOfActorsRequestedToSpawn || NextSpawnIndex < 0)
	{
		bSpawnRequestPending = false;
		return 1;
	}
	FVector Location;
	FRotator Rotation;
	// After 3 pawns have spawned and been despawned, NextSpawnIndex is back at 0 and the next 3
	// steps reuse the stored transforms.
	if (NextSpawnIndex < DespawnLocations.Num() && NextSpawnIndex < DespawnRotations.Num())
	{
		Location = DespawnLocations[NextSpawnIndex];
		Rotation = DespawnRotations[NextSpawnIndex];
	}
	else if (NextSpawnIndex < GeneratedSpawnLocations.Num())
	{
		Location = GeneratedSpawnLocations[NextSpawnIndex];
		Location.Z += CapsuleHalfHeight;
		const AActor* Owner = GetOwner();
		const FRotator OwnerRotation = Owner && Owner->GetRootComponent() ? Owner->GetActorRotation() : FRotator::ZeroRotator;
		// Generated locations have no rotation of their own: the pawn takes the owner's pitch, its
		// yaw plus 90 degrees and no roll.
		Rotation = FRotator(OwnerRotation.Pitch, OwnerRotation.Yaw + 90.0, 0.0);
	}
	else
	{
		bSpawnRequestPending = false;
		return 1;
	}
	AActor* Actor = SpawnActorAtTransform(Location, Rotation);
	if (!Actor)
	{
		bSpawnRequestPending = false;
		return 1;
	}
	SpawnedGroupActors.Add(Actor);
	// Both counters move before the broadcast, so listeners see the new pawn counted.
	++NextSpawnIndex;
	++SpawnedActorsCount;
	OnActorSpawned.Broadcast(this, Actor);
	if (SpawnedActorsCount >= NumberOfActorsRequestedToSpawn)
	{
		bSpawnRequestPending = false;
		OnSpawnCompleted.Broadcast(this);
	}
	return 0;
}

AActor* USpawnGroupComponent::SpawnActorAtTransform(const FVector& Location, const FRotator& Rotation)
{
	using namespace SpawnGroupComponentPrivate;
	UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	const FTransform Transform(Rotation, Location, FVector::OneVector);
	UClass* Class = nullptr;
	if (!bDifferentActorClassForUnits)
	{
		Class = GetPawnClass(SpawnActorClass);
	}
	else if (bSpecifyActorClassForEveryUnit)
	{
		// A list shorter than the count has no class for this unit: no spawn.
		Class = UnitClassesToSpawn.IsValidIndex(SpawnedActorsCount) ? UnitClassesToSpawn[SpawnedActorsCount].Get() : nullptr;
	}
	else if (!UnitClassesToSpawn.IsEmpty())
	{
		const int32 Count = UnitClassesToSpawn.Num();
		// With 3 classes a draw of 0.5 gives entry 1; a draw of 1 gives 3, clamped to the last
		// entry, 2.
		const int32 Index = FMath::Min(static_cast<int32>(FMath::FloorToDouble(Uniform() * Count)), Count - 1);
		Class = UnitClassesToSpawn[Index].Get();
	}
	if (!Class)
	{
		return nullptr;
	}
	APawn* Pawn = World->SpawnActorDeferred<APawn>(Class, Transform);
	if (!Pawn)
	{
		return nullptr;
	}
	// Done between the deferred spawn and FinishSpawning, so the group tag is in place before the
	// pawn's construction script and BeginPlay run.
	SetupSpawnedActor(Pawn);
	Pawn->FinishSpawning(Transform);
	// The pawn may destroy itself while it finishes spawning; that counts as a failed spawn.
	return IsValid(Pawn) ? Pawn : nullptr;
}

void USpawnGroupComponent::SetupSpawnedActor(AActor* Actor)
{
	using namespace SpawnGroupComponentPrivate;
	Super::SetupSpawnedActor(Actor);
	if (!Actor || !bGroupAgents)
	{
		return;
	}
	if (bAreAllAgentsInOneGroup)
	{
		SpawnGroupTag = GroupTag(GroupTagPrefix);
	}
	else if (SubgroupFill == SubgroupSize)
	{
		const int32 Deviance = SingleGroupdAgentsAmountDeviance;
		const int32 Choices = 2 * Deviance + 1;
		const int32 Drawn = Choices > 0 ? FMath::Min(static_cast<int32>(FMath::FloorToDouble(Uniform() * Choices)), 2 * Deviance) : 0;
		// Amount 4 with deviance 1 has 3 choices: draws of 0, 0.5 and 1 give sizes 3, 4 and 5.
		SubgroupSize = SingleGroupdAgentsAmount + Drawn - Deviance;
		SpawnGroupTag = GroupTag(GroupTagPrefix, FString::FromInt(SubgroupCounter));
		// Not reset by despawning, so pawns spawned again open sub-groups with new numbers.
		++SubgroupCounter;
		// Starts at 1, as the pawn that opens the sub-group belongs to it.
		SubgroupFill = 1;
	}
	else
	{
		++SubgroupFill;
	}
	if (UAIComponent* AI = Actor->FindComponentByClass<UAIComponent>())
	{
		AI->AIParams.GroupTag = SpawnGroupTag;
	}
	Actor->Tags.Add(SpawnGroupTag);
}

bool USpawnGroupComponent::ExecuteDespawnStep()
{
	if (SpawnedGroupActors.IsEmpty())
	{
		bDespawnRequestPending = false;
		return false;
	}
	// A pawn that is already gone stores no transform, but its entry is still removed and counted
	// below.
	if (AActor* Actor = SpawnedGroupActors[0].Get())
	{
		FVector Location;
		FRotator Rotation;
		DespawnActor(Actor, Location, Rotation);
		DespawnLocations.Add(Location);
		DespawnRotations.Add(Rotation);
	}
	SpawnedGroupActors.RemoveAt(0);
	--NextSpawnIndex;
	--SpawnedActorsCount;
	// Lowered before the broadcast, so a listener to OnDespawnCompleted can make a new spawn
	// request at once.
	bDespawnRequestPending = false;
	if (SpawnedActorsCount < 1)
	{
		OnDespawnCompleted.Broadcast(this);
	}
	else if (!bSpawnRequestPending && SpawningManager)
	{
		// Raised again before the manager is asked, which keeps CanSpawn false until the next pawn
		// is handled.
		bDespawnRequestPending = true;
		SpawningManager->RequestDespawn(this);
	}
	return true;
}
