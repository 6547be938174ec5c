#pragma once

// USpawnGroupComponent: a spawn point that spawns a whole group round its owner. Its locations lie
// in a circle or a rectangle centred on the owner, out of any cutting volume, made at edit time
// (UpdateDebug, GroupUpIntoSmallerGroups) or at begin play when none are stored. Every pawn gets an
// AI group tag ("GROUP_" + prefix, or one per sub-group), so the pawns act as one group or as
// several. Requests go through the spawning manager like a point's, several pawns per turn.

#include "CoreMinimal.h"
#include "LevelFlow/SpawnPointComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SpawnGroupComponent.generated.h"

class APawn;

UENUM(BlueprintType)
enum class ESpawnerAreaType : uint8
{
	CIRCLE = 0,
	RECTANGLE = 1,
};

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class USpawnGroupComponent : public USpawnPointComponent
{
	GENERATED_BODY()

public:
	USpawnGroupComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	AActor* SpawnActorAtTransform(const FVector& Location, const FRotator& Rotation) override;
	void SetupSpawnedActor(AActor* Actor) override;
	void SpawnRequest() override;
	bool HasSpawnedActor() const override { return !SpawnedGroupActors.IsEmpty(); }
	uint8 ExecuteSpawnStep() override;
	bool ExecuteDespawnStep() override;
	bool CanSpawn() const override;

	void BeginPlay() override;

	// The largest scaled capsule of the classes to spawn.
	UFUNCTION()
	void UpdateCapsuleParameters();
	// Counts what the area holds, resizes it to the requested count (or warns that it cannot
	// hold them) and makes the locations again.
	UFUNCTION()
	void UpdateDebug();
	// Arranges the locations into small clusters.
	UFUNCTION()
	void GroupUpIntoSmallerGroups();

	// Fills GeneratedSpawnLocations for the area, leaving out cutting volumes.
	void GenerateSpawnLocations();

	int32 GetMaxActorsInArea() const { return MaxActorsInArea; }
	float GetCapsuleRadius() const { return CapsuleRadius; }
	float GetCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	int32 GetSpawnedActorsCount() const { return SpawnedActorsCount; }
	const TArray<TWeakObjectPtr<AActor>>& GetSpawnedGroupActors() const { return SpawnedGroupActors; }
	const TArray<FVector>& GetDespawnLocations() const { return DespawnLocations; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Group")
	int32 NumberOfActorsRequestedToSpawn = 2;

	// Spawn steps per spawning manager turn.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Group")
	int32 NumberOfSpawnsPerSpawnStep = 5;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Area")
	bool bFillEntireAreaWithPoints = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Area")
	bool bAdjustSpawnArea = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Area")
	bool bUseCoordRandomizer = false;

	// Gap between neighbours in a ring or a row; also the x jitter range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Area")
	float SpaceBetweenSpawnedActors = 0.f;

	// Gap between rings or rows; also the y jitter range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Area")
	float SpaceBetweenAnotherSpawningRow = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Area")
	ESpawnerAreaType AreaType = ESpawnerAreaType::CIRCLE;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Area")
	float SpawnRadius = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Area")
	float XSideHalfLength = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Area")
	float YSideHalfLength = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Clusters")
	uint8 MinGroupSize = 3;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Clusters")
	uint8 MaxGroupSize = 7;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Group")
	bool bGroupAgents = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Group")
	bool bAreAllAgentsInOneGroup = true;

	// Put after "GROUP_" in the tags.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Group")
	FName GroupTagPrefix;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Group")
	int32 SingleGroupdAgentsAmount = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Group")
	int32 SingleGroupdAgentsAmountDeviance = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Units")
	bool bDifferentActorClassForUnits = false;

	// Unit i takes entry i; otherwise a random entry.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Units")
	bool bSpecifyActorClassForEveryUnit = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Units")
	TArray<TSubclassOf<APawn>> UnitClassesToSpawn;

	// World space; stored with the placed component.
	UPROPERTY(VisibleInstanceOnly, Category = "Spawning|Area")
	TArray<FVector> GeneratedSpawnLocations;

	// Shown when the area cannot hold the requested count.
	static const TCHAR* TooManyActorsMessage;

protected:
	int32 SpawnedActorsCount = 0;
	TArray<TWeakObjectPtr<AActor>> SpawnedGroupActors;

private:
	int32 MaxActorsInArea = 0;
	float CapsuleRadius = 0.f;
	float CapsuleHalfHeight = 0.f;
	int32 NextSpawnIndex = 0;
	FName SpawnGroupTag;
	int32 SubgroupSize = 0;
	int32 SubgroupFill = 0;
	int32 SubgroupCounter = 0;
	TArray<FVector> DespawnLocations;
	TArray<FRotator> DespawnRotations;
};
