/*
 * Builds the test actors and has the rifle append one word to Log for each aiming notification, so
 * that a test can compare the whole sequence in order. None of the three overrides calls Super, so
 * whatever the base rifle does at those moments does not run here.
 */
#include "AimingTestTypes.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"
#include "Weapons/AimingComponent.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"

AAimNotedRifle::AAimNotedRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AAimNotedRifle::OnAimingStarted(UAimingComponent* /*AimingComponent*/)
{
	Log.Add(TEXT("started"));
}

void AAimNotedRifle::OnAimingStopped(UAimingComponent* /*AimingComponent*/)
{
	Log.Add(TEXT("stopped"));
}

void AAimNotedRifle::OnAimInHalf(UAimingComponent* AimingComponent)
{
	Log.Add(TEXT("half"));
	// Without a component this stores -1, the field's initial value, which then reads the same as
	// no notification at all.
	ProgressAtHalf = AimingComponent ? AimingComponent->GetAimProgress() : -1.0f;
}

ASnapTarget::ASnapTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
	SnapSphere = CreateDefaultSubobject<UCursorSnapSphereComponent>(TEXT("SnapSphere"));
	SnapSphere->SetupAttachment(GetCapsuleComponent());
}
