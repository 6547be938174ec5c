/*
 * Builds obstacles that the weapon trace stops at. The wall and the slab differ only in the
 * extents they pass to one shared helper, which makes a query-only root box that ignores the other
 * channels; the friendly opens its inherited capsule to the same channel.
 */
#include "PlayerObstaclesTestTypes.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"

namespace PlayerObstaclesTestTypesPrivate
{
constexpr ECollisionChannel WeaponTrace = ECC_GameTraceChannel3;

// Must run inside Owner's constructor, because CreateDefaultSubobject works only there. Extent
// holds half sizes: (20, 100, 200) gives a 40 x 200 x 400 box.
UBoxComponent* MakeBox(AActor& Owner, const FVector& Extent)
{
	UBoxComponent* Box = Owner.CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetBoxExtent(Extent, false);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Box->SetCollisionResponseToChannel(WeaponTrace, ECR_Block);
	Owner.SetRootComponent(Box);
	return Box;
}
}

AObstacleTestWall::AObstacleTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = PlayerObstaclesTestTypesPrivate::MakeBox(*this, FVector(20.0, 100.0, 200.0));
}

AObstacleTestSlab::AObstacleTestSlab(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = PlayerObstaclesTestTypesPrivate::MakeBox(*this, FVector(200.0, 200.0, 20.0));
}

AObstacleTestFriendly::AObstacleTestFriendly(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AutoPossessAI = EAutoPossessAI::Disabled;
	GetCapsuleComponent()->SetCollisionResponseToChannel(PlayerObstaclesTestTypesPrivate::WeaponTrace, ECR_Block);
}
