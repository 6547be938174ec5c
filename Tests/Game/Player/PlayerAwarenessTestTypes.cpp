/*
 * Builds actors that the controller's look-at trace can hit. The pawn and the prop share a box
 * root made by one helper, while the friendly character opens its inherited capsule to the same
 * channel.
 */
#include "PlayerAwarenessTestTypes.h"

#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/Markers/Marker3DComponent.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "HUD/PlayerDetectionComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/FPPCharacter.h"

namespace PlayerAwarenessTestTypesPrivate
{
// Game trace channels are numbered by the project's collision settings, so this must stay the slot
// the weapon trace uses.
constexpr ECollisionChannel WeaponTrace = ECC_GameTraceChannel3;

// Call it only from the owner's constructor, because default subobjects cannot be created later.
UBoxComponent* MakeTraceBox(AActor& Owner)
{
	UBoxComponent* Box = Owner.CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Half sizes: spawned unrotated 300 ahead, the box has its near face at 280.
	Box->SetBoxExtent(FVector(20.0, 100.0, 200.0), false);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// Ignoring every channel must come first, or it would wipe out the block set next.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Box->SetCollisionResponseToChannel(WeaponTrace, ECR_Block);
	Owner.SetRootComponent(Box);
	return Box;
}
}

AAwarenessTestPawn::AAwarenessTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Tests that need a controller spawn one and possess the pawn themselves.
	AutoPossessAI = EAutoPossessAI::Disabled;
	Box = PlayerAwarenessTestTypesPrivate::MakeTraceBox(*this);
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
	// Below the 500 damage the tests deal to kill it.
	Health->MaxHealth = 100.f;
	AI = CreateDefaultSubobject<UAIComponent>(TEXT("AI"));
	Gameplay = CreateDefaultSubobject<UGameplayComponent>(TEXT("Gameplay"));
	MapIcon = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("MapIcon"));
	MapIcon->SetupAttachment(Box);
	Marker = CreateDefaultSubobject<UMarker3DComponent>(TEXT("Marker3DComponent"));
	Marker->SetupAttachment(Box);
	Detection = CreateDefaultSubobject<UPlayerDetectionComponent>(TEXT("PlayerDetectionComponent"));
	Detection->SetupAttachment(Box);
}

AAwarenessTestAIController::AAwarenessTestAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AAwarenessTestFriendly::AAwarenessTestFriendly(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AutoPossessAI = EAutoPossessAI::Disabled;
	GetCapsuleComponent()->SetCollisionResponseToChannel(PlayerAwarenessTestTypesPrivate::WeaponTrace, ECR_Block);
}

AAwarenessTestProp::AAwarenessTestProp(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = PlayerAwarenessTestTypesPrivate::MakeTraceBox(*this);
}
