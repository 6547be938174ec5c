/*
 * Builds the pieces that aim tests place in a world. The game mode makes the trigger-logging
 * controller and the player character the defaults, so a world started with it comes with both.
 * The second wall runs the first wall's constructor and then reopens one channel.
 */
#include "WeaponAimTestTypes.h"

#include "Components/BoxComponent.h"
#include "Engine/World.h"
#include "Player/FPPCharacter.h"

namespace WeaponAimTestTypesPrivate
{
// The look-at trace's channel.
constexpr ECollisionChannel WeaponTrace = ECC_GameTraceChannel3;
}

ATriggerKeepingController::ATriggerKeepingController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ATriggerKeepingController::SetGamepadTriggerThreshold(bool bEnable, bool bCustomValues, float TriggerThresholdStart, float TriggerThresholdEnd, int32 Strength)
{
	Super::SetGamepadTriggerThreshold(bEnable, bCustomValues, TriggerThresholdStart, TriggerThresholdEnd, Strength);
	const UWorld* World = GetWorld();
	// The braces fill FTriggerSetting in member order, so the struct's fields must keep that
	// order. Without a world the time is 0.
	TriggerSettings.Add({bEnable, bCustomValues, TriggerThresholdStart, TriggerThresholdEnd, Strength, World ? World->GetTimeSeconds() : 0.0});
}

AWeaponAimTestGameMode::AWeaponAimTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultPawnClass = AFPPCharacter::StaticClass();
	PlayerControllerClass = ATriggerKeepingController::StaticClass();
}

AAimWall::AAimWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// These are half sizes: a wall placed at X 100 has its faces at 80 and 120.
	Box->SetBoxExtent(FVector(20.0, 200.0, 200.0), false);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// Must come before the two blocks below, which it would otherwise wipe out.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Box->SetCollisionResponseToChannel(WeaponAimTestTypesPrivate::WeaponTrace, ECR_Block);
	Box->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
	SetRootComponent(Box);
}

AAimSightWall::AAimSightWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The parent constructor has already set this channel to block; ECC_Visibility keeps blocking.
	Box->SetCollisionResponseToChannel(WeaponAimTestTypesPrivate::WeaponTrace, ECR_Ignore);
}
