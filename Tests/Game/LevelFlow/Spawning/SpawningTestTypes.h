#pragma once

// Types of the spawning suites: an AI character with a known capsule (radius 30, half height
// 90) under the game's AI controller, actors carrying a spawn point or spawn group component, and
// a listener that records the spawners' events with the frame they came in.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "GameFramework/Actor.h"

#include "HUD/QuickInfo.h"
#include "HUD/SignalTracker.h"
#include "SpawningTestTypes.generated.h"

class APawn;
class ASpawnPoint;
class UAiHealthComponent;
class USpawnGroupComponent;
class USpawnPointComponent;

UCLASS()
class ASpawningTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	ASpawningTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> Health;
};

// The same with another class, for selections by type.
UCLASS()
class ASpawningTestOtherCharacter : public ASpawningTestCharacter
{
	GENERATED_BODY()
};

UCLASS()
class ASpawningTestPointHolder : public AActor
{
	GENERATED_BODY()

public:
	ASpawningTestPointHolder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USpawnPointComponent> SpawnPoint;
};

UCLASS()
class ASpawningTestGroupHolder : public AActor
{
	GENERATED_BODY()

public:
	ASpawningTestGroupHolder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USpawnGroupComponent> SpawnGroup;
};

// A box that blocks every trace.
UCLASS()
class ASpawningTestWall : public AActor
{
	GENERATED_BODY()

public:
	ASpawningTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

class FTestWorld;

struct FSpawningTestEvent
{
	FString Name;
	AActor* Actor = nullptr;
	int32 Index = -1;
	int32 Frame = 0;
	double Time = 0.0;
};

UCLASS()
class USpawningTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnSpawned(USpawnPointComponent* SpawnPointComponent, AActor* Actor);
	UFUNCTION()
	void OnDespawned(USpawnPointComponent* SpawnPointComponent, AActor* Actor);
	UFUNCTION()
	void OnDestroyed(USpawnPointComponent* SpawnPointComponent, AActor* Actor);
	UFUNCTION()
	void OnSpawnCompleted(USpawnPointComponent* SpawnPointComponent);
	UFUNCTION()
	void OnDespawnCompleted(USpawnPointComponent* SpawnPointComponent);

	UFUNCTION()
	void OnPointPawnSpawned(APawn* Pawn, int32 SpawnGroupIndex);
	UFUNCTION()
	void OnPointFinished() { Record(TEXT("point finished"), nullptr); }
	UFUNCTION()
	void OnAllObjectsSpawned() { Record(TEXT("all spawned"), nullptr); }
	UFUNCTION()
	void OnGroupPawnSpawned(APawn* Pawn, ASpawnPoint* SpawnPoint, int32 Index);
	UFUNCTION()
	void OnAllDead() { Record(TEXT("all dead"), nullptr); }
	UFUNCTION()
	void OnAllDeadWithIndex(int32 Index);

	void BindComponent(USpawnPointComponent* Component);
	void BindPoint(ASpawnPoint* Point);

	void Record(const TCHAR* Name, AActor* Actor, int32 Index = -1);
	int32 Count(const TCHAR* Name) const;
	TArray<AActor*> Actors(const TCHAR* Name) const;
	TArray<FString> Names() const;

	TArray<FSpawningTestEvent> Events;
	// Frames and times come from here.
	const FTestWorld* TestWorld = nullptr;
};

class UAIBackupComponent;
class UIconWidgetComponent;

// An AI that can radio for backup, with a role icon.
UCLASS()
class ABackupTestCaller : public ASpawningTestCharacter
{
	GENERATED_BODY()

public:
	ABackupTestCaller(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAIBackupComponent> Backup;

	UPROPERTY()
	TObjectPtr<UIconWidgetComponent> Icon;
};

// A quick message that writes what it is asked to show (and its hiding) into a shared log.
UCLASS()
class UBackupTestInfo : public UQuickInfo
{
	GENERATED_BODY()

public:
	void ShowMessage_Implementation(FName Message, const FText& LocalizedMessage, UWidget* Parent, bool bAutomaticallyHide) override;
	void ManuallyHideWidget_Implementation() override;

	// The messages of every instance, with the world time they came at.
	static TArray<FString>& Log();
	static TArray<double>& Times();
};

UCLASS()
class UBackupTestTracker : public USignalTracker
{
	GENERATED_BODY()
};

// Listens to a backup call's three events.
UCLASS()
class UBackupTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnTrying() { Events.Add(TEXT("trying")); }
	UFUNCTION()
	void OnCalled() { Events.Add(TEXT("called")); }
	UFUNCTION()
	void OnFailed() { Events.Add(TEXT("failed")); }

	TArray<FString> Events;
};
