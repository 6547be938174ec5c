/*
 * Builds the collision setups that decide what the look trace hits and what merely blocks sight.
 * The three box actors share one helper and differ in their responses to the weapon trace and
 * visibility channels. The two snap targets carry a sphere of the same radius, one attached to a
 * character's capsule, the other as an actor's root. Everything is set in constructors, so a
 * spawned target needs no further collision setup.
 */
#include "PlayerLookTestTypes.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"
#include "Player/FPPCharacter.h"

namespace PlayerLookTestTypesPrivate
{
constexpr ECollisionChannel WeaponTrace = ECC_GameTraceChannel3;
// Tests put targets 40 and 55 units beside the view line and expect the trace to pass their
// spheres, so this must stay above 55. ExpectedFactor in the tests repeats the 60 as a literal.
constexpr float SnapRadius = 60.0f;

UBoxComponent* MakeBox(AActor& Owner, ECollisionResponse WeaponTraceResponse, ECollisionResponse VisibilityResponse)
{
	UBoxComponent* Box = Owner.CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Half sizes: an unrotated box centred 800 ahead along X has its near face at 780.
	Box->SetBoxExtent(FVector(20.0, 100.0, 200.0), false);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// Must come before the two channel responses, since it overwrites every channel.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Box->SetCollisionResponseToChannel(WeaponTrace, WeaponTraceResponse);
	Box->SetCollisionResponseToChannel(ECC_Visibility, VisibilityResponse);
	Owner.SetRootComponent(Box);
	return Box;
}
}

ALookTargetBox::ALookTargetBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = PlayerLookTestTypesPrivate::MakeBox(*this, ECR_Block, ECR_Block);
}

APlainLookBlocker::APlainLookBlocker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = PlayerLookTestTypesPrivate::MakeBox(*this, ECR_Block, ECR_Block);
}

ASightWall::ASightWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = PlayerLookTestTypesPrivate::MakeBox(*this, ECR_Ignore, ECR_Block);
}

ASnapTargetCharacter::ASnapTargetCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	using namespace PlayerLookTestTypesPrivate;
	AutoPossessAI = EAutoPossessAI::Disabled;
	GetCapsuleComponent()->SetCollisionResponseToChannel(WeaponTrace, ECR_Ignore);
	GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Visibility, ECR_Ignore);
	if (USkeletalMeshComponent* Body = GetMesh())
	{
		Body->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}
	SnapSphere = CreateDefaultSubobject<UCursorSnapSphereComponent>(TEXT("SnapSphere"));
	SnapSphere->SetupAttachment(GetCapsuleComponent());
	SnapSphere->SetSphereRadius(SnapRadius, false);
	// These tests place targets by the sphere's own radius: no growth with distance.
	SnapSphere->MinDistScale = SnapSphere->MaxDistScale = 1.0e6f;
}

ASnapTargetActor::ASnapTargetActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SnapSphere = CreateDefaultSubobject<UCursorSnapSphereComponent>(TEXT("SnapSphere"));
	SnapSphere->SetSphereRadius(PlayerLookTestTypesPrivate::SnapRadius, false);
	SnapSphere->MinDistScale = SnapSphere->MaxDistScale = 1.0e6f;
	// The actor has no body of its own: the sphere is what gets drawn, so it counts as seen.
	SnapSphere->SetHiddenInGame(false);
	// As root, the sphere's centre is the actor's location, which tests compare with the aim
	// assist location.
	SetRootComponent(SnapSphere);
}
