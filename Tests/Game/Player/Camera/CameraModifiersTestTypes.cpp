#include "CameraModifiersTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"
#include "Player/FPPCharacter.h"

ACameraModifiersTestGameMode::ACameraModifiersTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	HudWidgetClass = UHUDWidget::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

UCameraModifiersTestShake::UCameraModifiersTestShake()
{
	OscillationDuration = 0.5f;
	OscillationBlendInTime = 0.0f;
	OscillationBlendOutTime = 0.0f;
}

void UCameraModifiersTestShake::DoUpdateShake(float /*DeltaTime*/, FVector& OutLocationOffset, FRotator& OutRotationOffset, float& OutFOVOffset)
{
	OutLocationOffset = FVector::ZeroVector;
	OutRotationOffset = FRotator(PitchOffset, 0.0, 0.0);
	OutFOVOffset = 0.0f;
}

ACameraModifiersSnapTarget::ACameraModifiersSnapTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SnapSphere = CreateDefaultSubobject<UCursorSnapSphereComponent>(TEXT("SnapSphere"));
	SnapSphere->SetSphereRadius(60.0f, false);
	// The tests place the target by the sphere's own radius: no growth with distance.
	SnapSphere->MinDistScale = SnapSphere->MaxDistScale = 1.0e6f;
	// The actor has no body of its own: the sphere is what gets drawn, so it counts as seen.
	SnapSphere->SetHiddenInGame(false);
	SetRootComponent(SnapSphere);
}
