#pragma once

// ADevSpawningReport: the level script and the log of the spawning development map. It starts its
// spawn group when the player walks into StartTrigger, and logs every spawn and despawn of the
// map's spawners with the frame, the spawner and the pawn's tags.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DevSpawningReport.generated.h"

class APawn;
class ASpawnGroup;
class ASpawnPoint;
class ATriggerBox;
class USpawnPointComponent;

UCLASS()
class ADevSpawningReport : public AActor
{
	GENERATED_BODY()

public:
	ADevSpawningReport(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<ATriggerBox> StartTrigger;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<ASpawnGroup> Group;

	UFUNCTION()
	void OnTriggerEntered(AActor* OverlappedActor, AActor* OtherActor);
	UFUNCTION()
	void OnComponentSpawned(USpawnPointComponent* SpawnPointComponent, AActor* Actor);
	UFUNCTION()
	void OnComponentDespawned(USpawnPointComponent* SpawnPointComponent, AActor* Actor);
	UFUNCTION()
	void OnPawnGone(AActor* Actor);

private:
	void OnPointSpawned(ASpawnPoint* Point, APawn* Pawn);
	void Log(const TCHAR* What, const UObject* Spawner, const AActor* Actor) const;
	void Log(const TCHAR* What, const FString& Spawner, const AActor* Actor) const;

	int32 Frame = 0;
	// Which spawn point actor each pawn came from.
	TMap<TWeakObjectPtr<AActor>, FString> PointPawns;
};
