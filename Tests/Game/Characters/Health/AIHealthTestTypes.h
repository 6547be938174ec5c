#pragma once

// The AI health suites' world: the game's framework classes with a player on team 0, AI
// characters of a few bones (the test skeletal mesh) possessed by the game's AI controller, test
// death strategies, a recorder of the health events and a HUD whose blueprint events are counted.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Core/Framework/MyGameMode.h"
#include "Enemies/Machines/BaseEnemyTurret.h"
#include "Enemies/FriendlyAICharacter.h"
#include "GenericTeamAgentInterface.h"
#include "Player/FPPCharacter.h"
#include "TestWorld.h"

#include "AIHealthTestTypes.generated.h"

class ABaseAIController;
class AMyPlayerController;
class UAiHealthComponent;
class UAnimMontage;
class UAnimSequence;
class UGameStatistics;
class UHUDWidget;
class UPawnInteractionComponent;
class UPlayerProgressionManager;
class UWeaponComponent;

// Teams of the game's rule: 0 is the player's side, 2 the enemies'.
namespace AIHealthTestTeams
{
constexpr uint8 Player = 0;
constexpr uint8 Enemy = 2;
}

UCLASS()
class AAIHealthTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AAIHealthTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The player character with the player's team.
UCLASS()
class AAIHealthTestPlayer : public AFPPCharacter, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	AAIHealthTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetGenericTeamId(const FGenericTeamId& NewTeamID) override { TeamID = NewTeamID; }
	FGenericTeamId GetGenericTeamId() const override { return TeamID; }

	FGenericTeamId TeamID = FGenericTeamId(AIHealthTestTeams::Player);
};

// An AI character with the AI health (another class through the object initializer), a weapon
// component and a pawn interaction component. Its team is its controller's.
UCLASS()
class AAIHealthTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AAIHealthTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> HealthComponent;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> WeaponComponent;

	UPROPERTY()
	TObjectPtr<UPawnInteractionComponent> PawnInteraction;
};

UCLASS()
class AAIHealthTestRobot : public AAIHealthTestCharacter
{
	GENERATED_BODY()

public:
	AAIHealthTestRobot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AAIHealthTestQuadruped : public AAIHealthTestCharacter
{
	GENERATED_BODY()

public:
	AAIHealthTestQuadruped(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An ally with a weapon component.
UCLASS()
class AAIHealthTestAlly : public AFriendlyAICharacter
{
	GENERATED_BODY()

public:
	AAIHealthTestAlly(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UWeaponComponent> WeaponComponent;
};

UCLASS()
class AAIHealthTestTurret : public ABaseEnemyTurret
{
	GENERATED_BODY()

public:
	AAIHealthTestTurret(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A death strategy that runs for FinishAfterTicks ticks (0: finishes at once) and counts what
// happens to it, in every instance of the process.
UCLASS()
class UAIHealthTestStrategy : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	UAIHealthTestStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool CheckIfCanExecuteDeathStrategy_Implementation(APawn* Pawn, const FDamageInfo& DamageInfo) override;
	void StartDeathProcedure(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo) override;
	void TickStrategy(float DeltaTime) override;

	static void ResetCounts();
	static int32 Checks;
	static int32 Starts;
	static int32 Ticks;
	// The answer of the check (the chance roll is not used).
	bool bAccepts = true;
	int32 FinishAfterTicks = 3;
};

// A strategy whose check always refuses.
UCLASS()
class UAIHealthTestRefusingStrategy : public UAIHealthTestStrategy
{
	GENERATED_BODY()

public:
	UAIHealthTestRefusingStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A strategy that needs no ticks and lets the body's after-dead actions run as it starts.
UCLASS()
class UAIHealthTestReleasingStrategy : public UAIHealthTestStrategy
{
	GENERATED_BODY()

public:
	UAIHealthTestReleasingStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Hears the AI health's events by UFUNCTION.
UCLASS()
class UAIHealthTestRecorder : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UAiHealthComponent& Health);

	UFUNCTION()
	void OnDeath(APawn* Pawn);
	UFUNCTION()
	void OnDamageReceived(const FDamageInfo& DamageInfo);
	UFUNCTION()
	void OnFaintStart();
	UFUNCTION()
	void OnStartRagdoll();
	UFUNCTION()
	void OnEnterDyingState();
	UFUNCTION()
	void OnMakeHimDead();
	UFUNCTION()
	void OnDeathStrategyBegin();

	int32 Deaths = 0;
	int32 Faints = 0;
	int32 Ragdolls = 0;
	int32 DyingStates = 0;
	int32 MadeDead = 0;
	int32 StrategiesBegun = 0;
	int32 AfterDeadActions = 0;
	TArray<FDamageInfo> Received;
};

// A world of the game's framework classes with a player, and what the AI health suites spawn in it.
class FAIHealthScene
{
public:
	FAIHealthScene();

	UWorld* GetWorld() const { return World.GetWorld(); }
	AMyPlayerController* GetPlayer() const;
	APawn* GetPlayerPawn() const;
	UGameStatistics* GetStatistics() const;
	UPlayerProgressionManager* GetProgression() const;

	// An AI of Class at Location on Team, possessed by the game's AI controller, its mesh the test
	// skeleton (root, pelvis, spine, head, hand_r; bodies on pelvis, spine, head).
	template<class T = AAIHealthTestCharacter>
	T* SpawnAI(const FVector& Location, uint8 Team = AIHealthTestTeams::Enemy, UClass* Class = T::StaticClass())
	{
		return Cast<T>(SpawnAIOfClass(Class, Location, Team));
	}
	APawn* SpawnAIOfClass(UClass* Class, const FVector& Location, uint8 Team);

	// A point hit through the engine's damage: shot along +X, landing at the victim's location on
	// Bone.
	static float PointHit(AActor* Victim, float Damage, AController* Instigator, AActor* Causer, FName Bone = FName(TEXT("spine")));

	// A montage of one sequence of Length seconds in DefaultSlot.
	UAnimMontage* MakeMontage(float Length, float BlendOut = 0.f);

	// Gives the player controller a HUD whose blueprint events are counted in HudEvents.
	UHUDWidget* InstallCountingHUD();
	static TMap<FName, int32> HudEvents;

	void Step(int32 Frames = 1) { World.Step(Frames); }
	void AdvanceSeconds(double Seconds) { World.AdvanceSeconds(Seconds); }

	FTestWorld World;
};
