#pragma once

// What the tank suite builds its world from: the game's mode without a default pawn (the tests
// spawn and possess the tank), a tank of known size and drive with a camera, a rocket marker and
// a one-bone body that plays the pod montage, guns for its holders, a HUD widget and boxes for
// the ground.
//
// The tank's body stands with its origin on the ground: the ground-trace pivots are 100 above
// it, 200 ahead, behind and 150 to either side; the track corners 50 above it at (±200, ±150).

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Player/Tank/SkarnTankPlayer.h"
#include "Weapons/Firearms/Rifle.h"

#include "SkarnTankTestTypes.generated.h"

class UBoxComponent;

namespace SkarnTankTest
{
// Each heavy round fired, by the name of the holder that fired it ("WeaponLeftHeavy", ...).
TArray<FString>& Rounds();

// The pod montage: "Default" opens it (1 s), "Close" shuts it (1 s).
UAnimMontage* PodMontage();
} // namespace SkarnTankTest

UCLASS()
class ASkarnTankTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ASkarnTankTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A light gun: the trigger only starts and stops it.
UCLASS()
class ASkarnTankTestLightGun : public ARifle
{
	GENERATED_BODY()

public:
	ASkarnTankTestLightGun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FRifleParameters& GetWeaponConfig() override { return Config; }
	const FRifleParameters& GetWeaponConfig() const override { return Config; }
	void StartShooting_Implementation() override;
	void StopShooting_Implementation(bool bImmediately) override;

	FRifleParameters Config;
};

// A heavy gun of 600 rounds a minute: a pull of the trigger fires one round on the gun's next tick
// when the clip is not empty (the clip is never drawn down; the tank rations the rounds), and the
// trigger lets go either way.
UCLASS()
class ASkarnTankTestHeavyGun : public ARifle
{
	GENERATED_BODY()

public:
	ASkarnTankTestHeavyGun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FRifleParameters& GetWeaponConfig() override { return Config; }
	const FRifleParameters& GetWeaponConfig() const override { return Config; }
	void StartShooting_Implementation() override;
	void StopShooting_Implementation(bool bImmediately) override;
	void Tick(float DeltaSeconds) override;

	FRifleParameters Config;
};

UCLASS()
class USkarnTankTestHUD : public UUserWidget
{
	GENERATED_BODY()
};

UCLASS()
class ASkarnTankTestTank : public ASkarnTankPlayer
{
	GENERATED_BODY()

public:
	ASkarnTankTestTank(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	using ASkarnTankPlayer::ForwardSpeed;
	using ASkarnTankPlayer::HeavyShotTimer;
	using ASkarnTankPlayer::bHeavyLeftNext;
	using ASkarnTankPlayer::RocketState;

	UPROPERTY()
	TObjectPtr<UCameraComponent> Camera;

	UPROPERTY()
	TObjectPtr<USceneComponent> RocketTarget;
};

UCLASS()
class ASkarnTankTestBlock : public AActor
{
	GENERATED_BODY()

public:
	ASkarnTankTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};
