/*
 * Sets up the world classes, actors and death strategy that the shock-wave tests run on. The game
 * mode names the player pawn, so a world started with that mode spawns it with its hidden light,
 * while tests spawn enemies and walls themselves. A death strategy adds itself to one static list
 * when a death starts; tests take it from there and finish it when they choose. That list outlives
 * a world, so it has to be reset between tests.
 */
#include "ShockWaveTestTypes.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/PointLightComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "GameFramework/Character.h"
#include "TestAnimationAssets.h"
#include "Weapons/FPPWeaponComponent.h"

AShockWaveTestGameMode::AShockWaveTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AShockWaveTestPlayer::StaticClass();
}

AShockWaveTestPlayer::AShockWaveTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	if (WeaponComponent)
	{
		WeaponComponent->NoWeaponClass = AShockWaveTestWeapon::StaticClass();
	}
	ShockWaveLight = CreateDefaultSubobject<UPointLightComponent>(TEXT("ShockWaveLight"));
	ShockWaveLight->SetupAttachment(GetRootComponent());
	ShockWaveLight->SetVisibility(false);
}

// The movement class has to be swapped in the initializer passed to Super, because the base
// constructor creates that component; in the body it would be too late.
AShockWaveTestEnemy::AShockWaveTestEnemy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UAIMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	HealthComponent = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	// The death runs through strategies only: no ragdoll to wait for.
	HealthComponent->bActivateRagdoll = false;
	// The body has no physics bodies: the capsule stands for it against sight traces.
	GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
	GetMesh()->SetSkeletalMeshAsset(MakeTestOneBoneMesh());
	GetMesh()->SetAnimInstanceClass(UFriendlyAiAnimInstance::StaticClass());
	AIControllerClass = ABaseAIController::StaticClass();
}

AShockWaveTestWall::AShockWaveTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	SetRootComponent(Box);
}

void UShockWaveTestDeathStrategy::StartDeathProcedure(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo)
{
	Super::StartDeathProcedure(Pawn, HealthComponent, DamageInfo);
	// Entries are added in the order deaths start and are never removed here, so finished
	// strategies stay listed. The pointers are weak and don't keep a strategy alive: check them
	// before use.
	Running().Add(this);
}

TArray<TWeakObjectPtr<UShockWaveTestDeathStrategy>>& UShockWaveTestDeathStrategy::Running()
{
	static TArray<TWeakObjectPtr<UShockWaveTestDeathStrategy>> List;
	return List;
}
