/*
 * Builds a camera attached under a plain scene root and, at begin play, can make itself the view
 * target of one chosen player.
 */
#include "Camera/CameraActor.h"

#include "Camera/CameraComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"

ACameraActor::ACameraActor()
{
	SceneComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
	SetRootComponent(SceneComponent);

	CameraComponent = CreateDefaultSubobject<UCameraComponent>(TEXT("CameraComponent"));
	CameraComponent->SetupAttachment(SceneComponent);
}

int32 ACameraActor::GetAutoActivatePlayerIndex() const
{
	// The enum counts players from 1 after Disabled, so Player0 (1) gives index 0.
	return (AutoActivateForPlayer == EAutoReceiveInput::Disabled) ? INDEX_NONE : int32(AutoActivateForPlayer.GetValue()) - 1;
}

void ACameraActor::BeginPlay()
{
	Super::BeginPlay();

	const int32 PlayerIndex = GetAutoActivatePlayerIndex();
	if (PlayerIndex != INDEX_NONE)
	{
		// Without a controller for that index, no view target changes.
		if (APlayerController* PC = UGameplayStatics::GetPlayerController(this, PlayerIndex))
		{
			PC->SetViewTarget(this);
		}
	}
}
