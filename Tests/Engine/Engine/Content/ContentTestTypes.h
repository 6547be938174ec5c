/*
 * Gives the content tests reflected types to fill: table rows, data assets, config settings,
 * components, an actor and world settings. The loader finds UPROPERTY fields by name, and a field
 * that a file leaves out or gives a bad value keeps the initializer written here. Defaults such as
 * Durability 100 are therefore part of what the tests expect, and renaming a field means changing
 * the fixtures too.
 */
#pragma once

// Row structs, assets, settings and actors the content tests load and build.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/DataAsset.h"
#include "Engine/DataTable.h"
#include "Engine/DeveloperSettings.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/SoftObjectPtr.h"

#include "ContentTestTypes.generated.h"

// Files give these by name; a name not listed here is reported and the property keeps its default.
UENUM()
enum class ETestDamageKind : uint8
{
	Blunt,
	Sharp,
	Fire,
};

USTRUCT()
struct FTestWeaponStats
{
	GENERATED_BODY()

	UPROPERTY()
	float Weight = 1.0f;

	UPROPERTY()
	int32 Durability = 100;
};

USTRUCT()
struct FTestWeaponRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Damage = 0;

	UPROPERTY()
	float Speed = 1.0f;

	UPROPERTY()
	FText DisplayName;

	UPROPERTY()
	ETestDamageKind Kind = ETestDamageKind::Blunt;

	UPROPERTY()
	TArray<FName> Tags;

	UPROPERTY()
	FTestWeaponStats Stats;

	UPROPERTY()
	FVector GripOffset = FVector::ZeroVector;

	UPROPERTY()
	FLinearColor Tint = FLinearColor::White;

	UPROPERTY()
	TMap<FName, int32> Bonuses;

	// A hard reference: loading the row loads the curve too.
	UPROPERTY()
	TObjectPtr<UCurveFloat> DamageCurve;

	// A soft reference: it holds the path, and Get stays null until something loads the curve.
	UPROPERTY()
	TSoftObjectPtr<UCurveFloat> SoftCurve;
};

USTRUCT()
struct FTestRifleRow : public FTestWeaponRow
{
	GENERATED_BODY()

	UPROPERTY()
	int32 MagazineSize = 30;
};

USTRUCT()
struct FTestOtherRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY()
	FString Note;
};

UCLASS()
class UTestLevelData : public UPrimaryDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TArray<FString> LevelNames;

	UPROPERTY()
	int32 StartingLevel = 0;

	UPROPERTY()
	TObjectPtr<UDataTable> Weapons;

	UPROPERTY()
	TSubclassOf<AActor> SpawnClass;

	// Not a UPROPERTY, so no file can set it and only PostLoad changes it.
	int32 PostLoadCalls = 0;
	void PostLoad() override;
};

// Whole numbers of every width: story ids above 2^53, checksums above int64's range.
UCLASS()
class UTestWholeNumberData : public UDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int64 StoryId = 0;

	UPROPERTY()
	int64 OtherStoryId = 0;

	UPROPERTY()
	int64 LowestId = 0;

	UPROPERTY()
	uint64 Checksum = 0;

	UPROPERTY()
	TArray<int64> LinkedIds;

	// From here to Beyond, the fixture gives numbers outside each type's range, so the tests
	// expect these fields to stay 0.
	UPROPERTY()
	int32 Count = 0;

	UPROPERTY()
	uint8 Small = 0;

	UPROPERTY()
	uint64 Unsigned = 0;

	UPROPERTY()
	int64 Huge = 0;

	UPROPERTY()
	uint64 Beyond = 0;

	UPROPERTY()
	double Ratio = 0.0;
};

// Fields marked Config take their values from the Game ini files; the initializers stand where
// those give none.
UCLASS(Config = Game, DefaultConfig)
class UTestContentSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	UPROPERTY(Config)
	int32 MaxEnemies = 8;

	UPROPERTY(Config)
	FString StartMap = TEXT("/Game/Maps/Default");

	UPROPERTY(Config)
	TArray<FName> Difficulties;

	UPROPERTY(Config)
	float Gravity = -980.0f;
};

UCLASS()
class UTestSensorComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPROPERTY()
	float Range = 500.0f;

	UPROPERTY()
	FName Channel = TEXT("Sight");
};

UCLASS()
class UTestLampComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPROPERTY()
	float Brightness = 1.0f;

	UPROPERTY()
	FLinearColor Color = FLinearColor::White;
};

UCLASS()
class AContentTestActor : public AActor
{
	GENERATED_BODY()

public:
	AContentTestActor();

	UPROPERTY()
	TObjectPtr<USceneComponent> Body;

	UPROPERTY()
	TObjectPtr<UTestSensorComponent> Sensor;

	UPROPERTY()
	int32 Health = 100;

	UPROPERTY()
	FString Title;

	UPROPERTY()
	TObjectPtr<AActor> Partner;

	bool bPostLoadCalled = false;
	void PostLoad() override;
};

UCLASS()
class ATestMapWorldSettings : public AWorldSettings
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FString AmbientTrack;
};
