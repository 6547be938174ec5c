#pragma once

// The robot soldier as the robot suites spawn it: the real character under the game's AI
// controller, with what a content robot gives it set before it begins play (materials in its eye
// and LOD slots, the anim classes of its crippled states), and counts of the crippling events it
// receives.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Enemies/OblivaxAICharacter.h"

#include "RobotHealthTestTypes.generated.h"

class APawn;
class UMaterialInterface;

// The robot's health, able to take up hit animations given after its start.
UCLASS()
class URobotHealthTestHealth : public UOblivaxHealthComponent
{
	GENERATED_BODY()

public:
	void RebuildHitAnimations() { BuildHitAnimationsByBone(); }
};

UCLASS()
class ARobotHealthTestRobot : public AOblivaxAICharacter
{
	GENERATED_BODY()

public:
	ARobotHealthTestRobot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The spawn's settings go in once the components exist and before they begin play.
	void PostInitializeComponents() override;

	void OnBecomeZombie_Implementation() override { ++ZombieEvents; }
	void OnBecomeCrawler_Implementation() override { ++CrawlerEvents; }

	int32 ZombieEvents = 0;
	int32 CrawlerEvents = 0;

	// Given to the next robots spawned (none: the slot stays empty).
	static TObjectPtr<UMaterialInterface> EyeMaterial;
	static TObjectPtr<UMaterialInterface> LodSlotMaterial;
	static bool bCanBeCrippled;
};

// The anim classes of the crippled states.
UCLASS()
class URobotHealthTestZombieAnim : public UAnimInstance
{
	GENERATED_BODY()
};

UCLASS()
class URobotHealthTestCrawlerAnim : public UAnimInstance
{
	GENERATED_BODY()
};

// Counts the robot health's own events.
UCLASS()
class URobotHealthTestEvents : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UOblivaxHealthComponent& Health);

	UFUNCTION()
	void OnFainted(APawn* Pawn);
	UFUNCTION()
	void OnAriseStart() { ++AriseStarts; }
	UFUNCTION()
	void OnArise() { ++Arisen; }

	int32 Fainted = 0;
	APawn* FaintedPawn = nullptr;
	int32 AriseStarts = 0;
	int32 Arisen = 0;
};
