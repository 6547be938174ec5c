/*
 * Builds the sandbox pawns' components in their constructors; the cover pawn adds its cover to
 * what the base constructor has already made.
 */
#include "SandboxTestTypes.h"

#include "AI/Covers/CoverComponent.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SkeletalMeshComponent.h"

ASandboxTestPawn::ASandboxTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("CameraComponent"));
	Camera->SetupAttachment(GetMesh());
	Camera->SetRelativeLocation(FVector(-300.0, 0.0, 150.0));
	OtherCamera = CreateDefaultSubobject<UCameraComponent>(TEXT("FirstPersonCamera"));
	OtherCamera->SetupAttachment(GetMesh());
	// The tests expect exactly two look-at components and two stored locations, so another one
	// here changes those expectations.
	HeadLookAt = CreateDefaultSubobject<ULookAtComponent>(TEXT("HeadLookAt"));
	BodyLookAt = CreateDefaultSubobject<ULookAtComponent>(TEXT("BodyLookAt"));
}

ASandboxCoverPawn::ASandboxCoverPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Cover = CreateDefaultSubobject<UCoverComponent>(TEXT("Cover"));
}
