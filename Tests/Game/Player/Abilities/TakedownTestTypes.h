#pragma once

// What the takedown suite builds its world from: the game's mode with a player of the player's
// team carrying the thrower its blueprint adds, enemies with AI health, a weapon holder, a
// grabbable receiver and a part that falls off, a takedown place (a trigger box with a dynamic
// sequence and a cutscene trigger), the actor that plays the player's part, and a floor.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "GenericTeamAgentInterface.h"
#include "Player/Abilities/GameplayAbilityTakedown.h"
#include "Player/FPPCharacter.h"

#include "TakedownTestTypes.generated.h"

class UAIThrowingMechanicReceiverComponent;
class UAiHealthComponent;
class UBoxComponent;
class UCutsceneTrigger;
class UDynamicLevelSequenceComponent;
class UFPPThrowerComponent;
class USkeletalMeshComponent;
class UWeaponComponent;

namespace TakedownTestTeams
{
constexpr uint8 Player = 0;
constexpr uint8 Enemy = 2;
}

UCLASS()
class ATakedownTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ATakedownTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ATakedownTestPlayer : public AFPPCharacter, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	ATakedownTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetGenericTeamId(const FGenericTeamId& NewTeamID) override { TeamID = NewTeamID; }
	FGenericTeamId GetGenericTeamId() const override { return TeamID; }

	FGenericTeamId TeamID = FGenericTeamId(TakedownTestTeams::Player);

	UPROPERTY()
	TObjectPtr<UFPPThrowerComponent> Thrower;
};

// An enemy; its team is its controller's.
UCLASS()
class ATakedownTestEnemy : public AAICharacter
{
	GENERATED_BODY()

public:
	ATakedownTestEnemy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> HealthComponent;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> WeaponComponent;

	UPROPERTY()
	TObjectPtr<UAIThrowingMechanicReceiverComponent> Receiver;

	// Tagged to fall off at a takedown.
	UPROPERTY()
	TObjectPtr<UBoxComponent> Helmet;
};

// A takedown place: its trigger box marks the sequence's area; the sequence is the fixture's
// takedown, whose "Player" binding possesses the actor tagged "TakedownStand".
UCLASS()
class ATakedownTestPlace : public AActor
{
	GENERATED_BODY()

public:
	ATakedownTestPlace(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Trigger;

	UPROPERTY()
	TObjectPtr<UDynamicLevelSequenceComponent> Sequence;

	UPROPERTY()
	TObjectPtr<UCutsceneTrigger> Cutscene;
};

// The actor that plays the player's part in the sequence.
UCLASS()
class ATakedownTestStand : public AActor
{
	GENERATED_BODY()

public:
	ATakedownTestStand(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Mesh;
};

UCLASS()
class ATakedownTestFloor : public AActor
{
	GENERATED_BODY()

public:
	ATakedownTestFloor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// The takedown with the bindings of the test place and the player placed at the stand's "Hand".
UCLASS()
class UTakedownTestAbility : public UGameplayAbilityTakedown
{
	GENERATED_BODY()

public:
	UTakedownTestAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
