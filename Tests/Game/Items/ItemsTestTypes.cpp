/*
 * Gives tests a game mode built on the game's own state, pawn and controller classes, a box-shaped
 * actor that logs the damage it takes, and a hit effect that records how it was last played.
 * Nothing here clears the logs, so a test that acts twice on one actor reads the sum of both.
 */
#include "ItemsTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"

AItemsTestGameMode::AItemsTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

AItemsTestVictim::AItemsTestVictim(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(20.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

void AItemsTestVictim::BeginPlay()
{
	Super::BeginPlay();
	// Bound at begin play, so damage dealt before that is not logged.
	OnTakeAnyDamage.AddDynamic(this, &AItemsTestVictim::OnAnyDamage);
}

void AItemsTestVictim::OnAnyDamage(AActor* /*DamagedActor*/, float InDamage, const UDamageType* /*DamageType*/, AController* /*InstigatedBy*/, AActor* DamageCauser)
{
	// Both arrays grow in the same call, so one index describes one hit in each of them.
	Damage.Add(InDamage);
	Causers.Add(DamageCauser);
}

AItemsTestHitEffect::AItemsTestHitEffect(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AItemsTestHitEffect::PlayHitEffect(bool bOutOfViewport)
{
	Super::PlayHitEffect(bOutOfViewport);
	++Plays;
	bLastOutOfViewport = bOutOfViewport;
	// Read after the parent call, so a move made there is included.
	PlayedAt = GetActorLocation();
	PlayedFacing = GetActorRotation();
}

AItemsTestCulledHitEffect::AItemsTestCulledHitEffect(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	OptimizationConfig.bCanBeFullyOptimized = true;
}

AItemsTestPlainItem::AItemsTestPlainItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AItemsTestAmmo::AItemsTestAmmo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoType = EAmmoType::Rifle;
	MaxItemsInSlot = 100;
}

AItemsTestDoubleExplosive::AItemsTestDoubleExplosive(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
