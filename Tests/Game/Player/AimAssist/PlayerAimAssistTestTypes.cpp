#include "PlayerAimAssistTestTypes.h"

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"

namespace PlayerAimAssistTestTypesPrivate
{
constexpr ECollisionChannel WeaponTrace = ECC_GameTraceChannel3;
}

AAimAssistTestTarget::AAimAssistTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	using namespace PlayerAimAssistTestTypesPrivate;
	AutoPossessAI = EAutoPossessAI::Disabled;
	// The capsule stops the weapon trace (it is what the crosshair rests on); sight passes.
	GetCapsuleComponent()->SetCollisionResponseToChannel(WeaponTrace, ECR_Block);
	GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Visibility, ECR_Ignore);
	if (USkeletalMeshComponent* Body = GetMesh())
	{
		Body->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}
	SnapSphere = CreateDefaultSubobject<UCursorSnapSphereComponent>(TEXT("SnapSphere"));
	SnapSphere->SetupAttachment(GetCapsuleComponent());
	SnapSphere->SetSphereRadius(120.0f, false);
	// The sphere keeps its own radius at any distance.
	SnapSphere->MinDistScale = SnapSphere->MaxDistScale = 1.0e6f;
}
