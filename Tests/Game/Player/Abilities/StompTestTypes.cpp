/*
 * Builds the stomp suite's actors entirely in constructors, so a spawned instance already has its
 * components, collision profiles and default classes without any blueprint. The game mode names
 * the robot as default pawn; the robot derives from the test player, whose constructor runs first,
 * so it also gets the placeholder weapon class. The target is the one type with behaviour at run
 * time: it keeps a running record of damage that nothing here resets, so a fresh count needs a
 * fresh actor.
 */
#include "StompTestTypes.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/StompComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Player/GameNativeTags.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/FPPWeaponsSyncComponent.h"

AStompTestGameMode::AStompTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AStompTestRobot::StaticClass();
	HUDClass = AMyHUD::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

AStompTestPlayer::AStompTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The component is inherited; when it is null the placeholder class is simply not set.
	if (WeaponComponent)
	{
		WeaponComponent->NoWeaponClass = AStompTestPlaceholder::StaticClass();
	}
}

AStompTestRobot::AStompTestRobot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponsSync = CreateDefaultSubobject<UFPPWeaponsSyncComponent>(TEXT("WeaponsSync"));
	LeftWeapon = CreateDefaultSubobject<UWeaponComponent>(TEXT("LeftWeapon"));
	// Set on the default subobject, so a spawned robot's holder has its weapon class before play
	// begins.
	LeftWeapon->InitialWeaponClass = AStompTestRifle::StaticClass();
	RightWeapon = CreateDefaultSubobject<UWeaponComponent>(TEXT("RightWeapon"));
	RightWeapon->InitialWeaponClass = AStompTestRifle::StaticClass();
	Fullbody = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("FullbodyComponent"));
	Fullbody->SetupAttachment(GetRootComponent());
	Fullbody->SetCollisionProfileName(FName(TEXT("NoCollision")));
	Fullbody->SetHiddenInGame(true);
}

AStompTestEnemy::AStompTestEnemy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	HealthComponent = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	Body = CreateDefaultSubobject<UBoxComponent>(TEXT("Body"));
	Body->SetupAttachment(GetRootComponent());
	// The extent is half the size: this body is 60 by 60 wide and 160 high.
	Body->SetBoxExtent(FVector(30.0, 30.0, 80.0));
	Body->SetCollisionProfileName(FName(TEXT("CharacterMesh")));
	AIControllerClass = ABaseAIController::StaticClass();
}

AStompTestStomper::AStompTestStomper(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Stomp = CreateDefaultSubobject<UStompComponent>(TEXT("StompComponent"));
	// Character movement skips its physics for a character without a controller unless this is
	// set, so an unpossessed stomper would not fall or land.
	GetCharacterMovement()->bRunPhysicsWithNoController = true;
}

AStompTestTarget::AStompTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Stands, falls and can be launched without anyone controlling it.
	GetCharacterMovement()->bRunPhysicsWithNoController = true;
}

float AStompTestTarget::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// Super goes first because its result can differ from DamageAmount, and the record sums that
	// result. Results of 40 and 25 give DamageTaken 65 and Hits 2; a result of 0 still counts as a
	// hit and replaces the last causer and instigator.
	const float Taken = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	DamageTaken += Taken;
	++Hits;
	LastCauser = DamageCauser;
	LastInstigator = EventInstigator;
	return Taken;
}

AStompTestBlock::AStompTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	// As root, the box takes the spawn transform directly, which places the block.
	SetRootComponent(Box);
}

UStompTestAbility::UStompTestAbility(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Added in the constructor, so the class defaults carry it; activation by tag matches against
	// those.
	AbilityTags.AddTag(TAG_Ability_Stomp_Ability);
}
