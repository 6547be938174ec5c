#pragma once

// The AI pawn suite's world: the game's game mode with the player, AI pawns of a few bones whose
// eyes, aim point and throwing hand are bones of their mesh, AI controllers with a grenade-throw
// control, a friendly controller, a held placeholder weapon, pawns and actors of other classes,
// and a listener that records what the AI component and the pawn announce.

#include "CoreMinimal.h"
#include "AI/AIGrenadeThrowControlComponent.h"
#include "AI/BaseAIController.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Core/Framework/MyGameMode.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/Pawn.h"
#include "GenericTeamAgentInterface.h"
#include "Weapons/Damage/MyDamageType.h"
#include "Weapons/Firearms/AIRifle.h"
#include "Weapons/Projectiles/Grenade.h"
#include "Weapons/Weapon.h"

#include "AIPawnTestTypes.generated.h"

class UAIComponent;
class UAIGrenadeThrowControlComponent;
class UAiHealthComponent;
class UCoverComponent;
class UDodgeComponent;
class UBoxComponent;
class ULookAtComponent;
class UTargetPointComponent;
class USkeletalMesh;
class UWeaponComponent;

// The bones of the test body: "head" (eyes) at 160, "chest" (aimed at) at 120, "hand_r" (throws)
// at (30, 40, 100), all in the mesh's space; the mesh sits 90 below the actor.
namespace AIPawnTestBody
{
USkeletalMesh* Mesh();
const FVector MeshOffset(0.0, 0.0, -90.0);
const FVector Head(0.0, 0.0, 160.0);
const FVector Chest(0.0, 0.0, 120.0);
const FVector Hand(30.0, 40.0, 100.0);
}

UCLASS()
class AAIPawnTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AAIPawnTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AAIPawnTestWeapon : public AWeapon
{
	GENERATED_BODY()
};

// An AI rifle of 3000 units' range without spread or meshes: its muzzle is the carrier's.
UCLASS()
class AAIPawnTestRifle : public AAIRifle
{
	GENERATED_BODY()

public:
	AAIPawnTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The same rifle as another class, for overrides by class.
UCLASS()
class AAIPawnTestOtherRifle : public AAIPawnTestRifle
{
	GENERATED_BODY()
};

// An AI pawn with the AI health, two weapon components holding the placeholder weapon and a main
// look-at (its eyes in the head, others aim at its chest). Tests possess it themselves.
UCLASS()
class AAIPawnTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AAIPawnTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> SecondWeapons;

	UPROPERTY()
	TObjectPtr<ULookAtComponent> LookAt;
};

// The same pawn whose look-at may not turn the body: it has no main look-at.
UCLASS()
class AAIPawnTestPlainCharacter : public AAIPawnTestCharacter
{
	GENERATED_BODY()

public:
	AAIPawnTestPlainCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The pawn as a target whose points attackers share: humanoids aim at its head or chest (one of
// them at random), everybody else at its right hand.
UCLASS()
class AAIPawnTestTargetCharacter : public AAIPawnTestCharacter
{
	GENERATED_BODY()

public:
	AAIPawnTestTargetCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UTargetPointComponent> TargetPoints;
};

// An AI pawn that takes covers.
UCLASS()
class AAIPawnTestCoverCharacter : public AAIPawnTestCharacter
{
	GENERATED_BODY()

public:
	AAIPawnTestCoverCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCoverComponent> Cover;
};

// The game's AI controller with a grenade-throw control.
UCLASS()
class AAIPawnTestController : public ABaseAIController
{
	GENERATED_BODY()

public:
	AAIPawnTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The pawn tests say what the AI perceives: its senses other than damage are off.
	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UAIGrenadeThrowControlComponent> GrenadeThrowControl;
};

// The test controller that also dodges.
UCLASS()
class AAIPawnTestDodgeController : public AAIPawnTestController
{
	GENERATED_BODY()

public:
	AAIPawnTestDodgeController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UDodgeComponent> Dodge;
};

// Radial damage that reaches pawns.
UCLASS()
class UAIPawnTestDamageType : public UMyDamageType
{
	GENERATED_BODY()

public:
	UAIPawnTestDamageType() { RadialDamageChannel = ECC_Pawn; }
};

// A grenade of 200 units' damage radius on that damage type.
UCLASS()
class AAIPawnTestGrenade : public AGrenade
{
	GENERATED_BODY()

public:
	AAIPawnTestGrenade(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A pawn of no game class that speaks for its own team.
UCLASS()
class AAIPawnTestTeamPawn : public APawn, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	void SetGenericTeamId(const FGenericTeamId& NewTeamID) override { TeamID = NewTeamID; }
	FGenericTeamId GetGenericTeamId() const override { return TeamID; }

	FGenericTeamId TeamID;
};

// An actor with a box for trees of attached actors and for path boxes.
UCLASS()
class AAIPawnTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AAIPawnTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Destroyed() override;

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	// Names of the blocks destroyed, in order, across the program (tests reset it).
	static TArray<FString> DestroyedNames;
};

UCLASS()
class UAIPawnTestListener : public UObject
{
	GENERATED_BODY()

public:
	// The AI component whose stance is read when a stance change is heard.
	UPROPERTY()
	TObjectPtr<UAIComponent> Watched;

	UFUNCTION()
	void OnAttitude(EAIAttitude Attitude) { Attitudes.Add(Attitude); }

	UFUNCTION()
	void OnStance(EStance OldStance, EStance NewStance);

	UFUNCTION()
	void OnTeam(APawn* Pawn) { TeamChanges.Add(Pawn); }

	UFUNCTION()
	void OnLeave() { ++Leaves; }

	UFUNCTION()
	void OnMemberAdded(AAIController* /*Controller*/) { ++MembersAdded; }

	UFUNCTION()
	void OnMemberRemoved(AAIController* /*Controller*/) { ++MembersRemoved; }

	int32 MembersAdded = 0;
	int32 MembersRemoved = 0;

	UFUNCTION()
	void OnRadial(const FRadialDamageEvent& Event)
	{
		RadialOrigins.Add(Event.Origin);
		DamageOrder.Add(TEXT("radial"));
	}

	UFUNCTION()
	void OnAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

	UFUNCTION()
	void OnBattle(bool bInBattle) { Battles.Add(bInBattle); }

	UFUNCTION()
	void OnGrenadeThrown(UAIGrenadeThrowControlComponent* Component);

	UFUNCTION()
	void OnRocketsStarted() { ++RocketsStarted; }

	UFUNCTION()
	void OnRocketsStopped() { ++RocketsStopped; }

	int32 RocketsStarted = 0;
	int32 RocketsStopped = 0;

	TArray<EAIAttitude> Attitudes;
	// (old, new, the stance stored while the change was announced)
	TArray<TTuple<EStance, EStance, EStance>> Stances;
	TArray<APawn*> TeamChanges;
	int32 Leaves = 0;
	TArray<FVector> RadialOrigins;
	TArray<FString> DamageOrder;
	TArray<bool> Battles;
	int32 GrenadesThrown = 0;
};
