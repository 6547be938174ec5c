#pragma once

// What the targeting-mode suite builds worlds from: the game's classes with a player that carries
// the thrower and creates the targeting frame, targets with an aim component and a drawn box whose
// outline goes through a material override component, a wall, and a weapon with a scope.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Weapon.h"

#include "TargetingModeTestTypes.generated.h"

class UBoxComponent;
class USkeletalMeshComponent;
class UGameplayActivationComponent;
class UMaterialOverrideComponent;
class UScopeComponent;
class UStaticMeshComponent;
class UTargetingAimComponent;

UCLASS()
class ATargetingTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ATargetingTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ATargetingTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	ATargetingTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ATargetingTestTarget : public AActor
{
	GENERATED_BODY()

public:
	ATargetingTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	// What the outline draws.
	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Mesh;

	UPROPERTY()
	TObjectPtr<UTargetingAimComponent> Aim;

	UPROPERTY()
	TObjectPtr<UMaterialOverrideComponent> MaterialOverride;
};

// Blocks the visibility channel.
// The target switched on and off by a gameplay activation component.
UCLASS()
class ATargetingTestActivatedTarget : public ATargetingTestTarget
{
	GENERATED_BODY()

public:
	ATargetingTestActivatedTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UGameplayActivationComponent> Activation;
};

// A target whose skeletal body stands for it, with the bones "inner" and "outer" off its side.
UCLASS()
class ATargetingTestSocketTarget : public ATargetingTestTarget
{
	GENERATED_BODY()

public:
	ATargetingTestSocketTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Body;
};

UCLASS()
class ATargetingTestWall : public AActor
{
	GENERATED_BODY()

public:
	ATargetingTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

UCLASS()
class ATargetingTestScopeWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	ATargetingTestScopeWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UScopeComponent> Scope;
};
