#pragma once

// ADevLookAtReport: the report of the look-at development map. It sets the map's AI character
// looking at the player and reads its aim each frame as the animation graph would; it logs the aim
// offsets and the body's yaw twice a second and every rotate-in-place montage as it starts and
// ends. It binds the mounted gun's gunner, aims the gun at the player, logs the gunner's turns and
// ends each turn after TurnSeconds as the gunner's animation would.

#include "CoreMinimal.h"
#include "Characters/Components/AI/LookAtTypes.h"
#include "Enemies/FriendlyAiAnimTypes.h"
#include "GameFramework/Actor.h"

#include "DevLookAtReport.generated.h"

class AAICharacter;
class ULookAtComponent;
class ULookAtWithGunnerComponent;

UCLASS()
class ADevLookAtReport : public AActor
{
	GENERATED_BODY()

public:
	ADevLookAtReport(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	// Seconds between two aim lines.
	UPROPERTY(EditAnywhere, Category = "Dev")
	float ReportInterval = 0.5f;

	// How long a gunner's turn animation lasts.
	UPROPERTY(EditAnywhere, Category = "Dev")
	float TurnSeconds = 0.5f;

	// Actor tags of the mounted gun and of its gunner.
	UPROPERTY(EditAnywhere, Category = "Dev")
	FName GunTag = TEXT("MountedGun");

	UPROPERTY(EditAnywhere, Category = "Dev")
	FName GunnerTag = TEXT("Gunner");

	UFUNCTION()
	void OnRotatingInPlace(bool bRotating);

private:
	void Bind();

	TWeakObjectPtr<AAICharacter> Watcher;
	TWeakObjectPtr<ULookAtComponent> WatcherLookAt;
	TWeakObjectPtr<ULookAtWithGunnerComponent> GunLookAt;
	bool bBound = false;
	float SinceReport = 0.f;
	float TurnPlayed = 0.f;
	ETurretTurningState LastTurn = ETurretTurningState::Idle;
};
