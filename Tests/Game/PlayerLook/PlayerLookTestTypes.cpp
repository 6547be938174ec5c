/*
 * Supplies the game mode, boxes and snap spheres for the look tests, told apart mainly by which of
 * two trace channels they stop. The box actors share one builder and differ in type or responses;
 * the snap targets carry equal spheres, one attached to a character's capsule, the other as an
 * actor's root.
 */
#include "PlayerLookTestTypes.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/MyPlayerController.h"
#include "Player/CursorSnapSphereComponent.h"
#include "Player/FPPCharacter.h"

namespace PlayerLookTestTypesPrivate
{
constexpr ECollisionChannel WeaponTrace = ECC_GameTraceChannel3;
constexpr float SnapRadius = 60.0f;

// Call only from the owner's constructor, the one place CreateDefaultSubobject works.
UBoxComponent* MakeBox(AActor& Owner, ECollisionResponse WeaponTraceResponse, ECollisionResponse VisibilityResponse)
{
	UBoxComponent* Box = Owner.CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Extents are half sizes: the box measures 40 by 200 by 400 units.
	Box->SetBoxExtent(FVector(20.0, 100.0, 200.0), false);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// Must come before the two channel responses, which it would otherwise overwrite.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Box->SetCollisionResponseToChannel(WeaponTrace, WeaponTraceResponse);
	Box->SetCollisionResponseToChannel(ECC_Visibility, VisibilityResponse);
	Owner.SetRootComponent(Box);
	return Box;
}
}

APlayerLookTestGameMode::APlayerLookTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultPawnClass = AFPPCharacter::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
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
	// A weapon trace passes through to whatever stands behind, while a visibility trace stops
	// here.
	Box = PlayerLookTestTypesPrivate::MakeBox(*this, ECR_Ignore, ECR_Block);
}

ASnapTargetCharacter::ASnapTargetCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	using namespace PlayerLookTestTypesPrivate;
	AutoPossessAI = EAutoPossessAI::Disabled;
	// Keeps the capsule from answering either trace in place of the snap sphere.
	GetCapsuleComponent()->SetCollisionResponseToChannel(WeaponTrace, ECR_Ignore);
	GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Visibility, ECR_Ignore);
	// The mesh is an optional subobject of a character, so it can be null.
	if (USkeletalMeshComponent* Body = GetMesh())
	{
		Body->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}
	SnapSphere = CreateDefaultSubobject<UCursorSnapSphereComponent>(TEXT("SnapSphere"));
	SnapSphere->SetupAttachment(GetCapsuleComponent());
	SnapSphere->SetSphereRadius(SnapRadius, false);
}

ASnapTargetActor::ASnapTargetActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SnapSphere = CreateDefaultSubobject<UCursorSnapSphereComponent>(TEXT("SnapSphere"));
	SnapSphere->SetSphereRadius(PlayerLookTestTypesPrivate::SnapRadius, false);
	SetRootComponent(SnapSphere);
}
