#pragma once

// ADevSaveableActor: a development-map actor whose saved state changes every frame, so each save of
// the map differs from the one before. Its payload gives the saves a size worth compressing.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Save/SaveLoadObjectInterface.h"

#include "DevSaveableActor.generated.h"

UCLASS(Blueprintable)
class ADevSaveableActor : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	ADevSaveableActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;
	void OnAfterLoad() override;

	// How many numbers the payload holds; filled at the start of play unless a load brought them.
	UPROPERTY(EditAnywhere, Category = "Save")
	int32 PayloadSize = 0;

	UPROPERTY(SaveGame, VisibleAnywhere, Category = "Save")
	int32 FramesSeen = 0;
	UPROPERTY(SaveGame, VisibleAnywhere, Category = "Save")
	float SecondsPlayed = 0.0f;
	UPROPERTY(SaveGame, VisibleAnywhere, Category = "Save")
	int32 LoadCount = 0;
	UPROPERTY(SaveGame)
	TArray<int32> Payload;

protected:
	void BeginPlay() override;
};
